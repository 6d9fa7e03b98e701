#pragma once

#include "archive/ExportWindow.h"

// The spreadsheet export of the record archive: every record of Database.pro in the grid,
// written to Database.xls as the worksheet "Riepilogo Schede Database".
class TfrmExpDatabase : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpDatabase(QWidget* owner = nullptr);

    // The grid's 24 columns and the file's header row.
    static const ExportTable& table();
};
