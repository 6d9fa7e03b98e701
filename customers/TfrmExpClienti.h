#pragma once

#include "archive/ExportWindow.h"

// The spreadsheet export of the customer register: every customer of Clienti.pro in the grid,
// written to Clienti.xls as the worksheet "Riepilogo Clienti".
class TfrmExpClienti : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* owner = nullptr);

    // The grid's 26 columns and the file's header row.
    static const ExportTable& table();
};
