#pragma once

#include "platform/ExportGrid.h"
#include "platform/TForm.h"
#include "shell/HelpTexts.h"

class QLabel;
class QFrame;
class PictureCommand;

// The spreadsheet export window shared by the record archive and the customer register: a grid
// of every record of the file, filled when the window is shown, and the command that writes the
// grid as a worksheet file in the program's folder and offers to open it. Each export is a
// column table, a help topic, the window's name and its caption.
class ExportWindow : public TForm
{
    Q_OBJECT
public:
    ExportWindow(QWidget* owner, const ExportTable& table, HelpTexts::Topic help, const QString& name,
                 const QString& caption);

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // The export file: the program's folder followed by the table's file name.
    QString exportPath() const;
    ExportGridModel* grid() const { return m_model; }

    // The texts the export shows.
    static QString askExport();
    static QString askOpen();
    static QString failureMessage();

protected:
    void FormShow() override;

private:
    void buildWindow();

    const ExportTable& m_table;
    HelpTexts::Topic m_help;
    ExportGridModel* m_model = nullptr;
    ExportGridView* grdRecords = nullptr;
    QLabel* panInfo = nullptr;
};
