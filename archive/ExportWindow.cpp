/*
 * Shows a fixed-size grey window whose grid is bound to an ExportGridModel built from the table's
 * columns. The model is filled from the record file when the window is shown. The export command
 * writes that model through ExportSheet::write to the table's file in the program's folder.
 * buildWindow runs in the constructor, so m_model exists before FormShow fills it. Read failures
 * are silent. Write failures show one message and stop before the offer to open the file.
 */
#include "archive/ExportWindow.h"

#include "platform/Artwork.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/TfrmGuida.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <exception>

namespace {

// Within a laptop's 1280 x 720 work area, with room for the window's title bar.
constexpr QSize kWindowSize(1120, 660);

} // namespace

// m_table keeps a reference, so the table given must outlive the window. The help topic is moved
// in.
ExportWindow::ExportWindow(QWidget* owner, const ExportTable& table, HelpTexts::Topic help,
                           const QString& name, const QString& caption)
    : TForm(owner), m_table(table), m_help(std::move(help))
{
    setObjectName(name);
    setWindowTitle(caption);
    Formats::setItalian(); // the creation handler of both exports
    setFixedDialogBorder(kWindowSize);
    setPlacement(Placement::CentredOnScreen);
    buildWindow();
}

QString ExportWindow::askExport()
{
    return QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
        "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString ExportWindow::askOpen()
{
    return QStringLiteral(
        "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
}

QString ExportWindow::failureMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

QString ExportWindow::exportPath() const
{
    return Platform::programFile(QString::fromUtf8(m_table.fileName));
}

void ExportWindow::buildWindow()
{
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xE4, 0xE4, 0xE4));
    setPalette(grey);

    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    const QSize container(1090, 636);
    // The container is centred in the window: ((1120 − 1090) / 2, (660 − 636) / 2) = (15, 12).
    panContainer->setGeometry(QRect(QPoint((kWindowSize.width() - container.width()) / 2,
                                           (kWindowSize.height() - container.height()) / 2),
                                    container));

    auto* shpSfondo = new QFrame(panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    // The white background ends at 584. The blue info bar starts at 594 and ends at 634, inside
    // the container's 636.
    shpSfondo->setGeometry(0, 0, container.width(), 584);
    shpSfondo->setAttribute(Qt::WA_StyledBackground, true);
    shpSfondo->setStyleSheet(
        QStringLiteral("#shpSfondo { background: white; border: 1px solid #b8c4d6; border-radius: 6px; }"));

    Ui::picture(
        panContainer, QStringLiteral("imgLogo"),
        Artwork::heading(QStringLiteral("Esporta in Microsoft Excel"), Artwork::Icon::Excel, QSize(560, 76)),
        {.geometry = QRect(14, 10, 560, 76)});

    Ui::label(panContainer, QStringLiteral("icoHand"), QStringLiteral("☞"),
              {.geometry = QRect(650, 18, 70, 64),
               .family = QStringLiteral("DejaVu Sans"),
               .pointSize = 40,
               .colour = QColor(20, 45, 100),
               .alignment = Qt::AlignCenter});

    auto* cmdEsporta = new PictureCommand(
        Artwork::commandPicture(QStringLiteral("Esporta archivio"), Artwork::Icon::Excel, QSize(210, 76)),
        panContainer, QStringLiteral("cmdEsporta"));
    cmdEsporta->move(724, 10);
    auto* cmdGuida = new PictureCommand(Artwork::toolPicture(QStringLiteral("Guida"), Artwork::Icon::Help),
                                        panContainer, QStringLiteral("cmdGuida"));
    cmdGuida->move(940, 16);
    auto* cmdEsci = new PictureCommand(Artwork::toolPicture(QStringLiteral("Esci"), Artwork::Icon::Exit),
                                       panContainer, QStringLiteral("cmdEsci"));
    cmdEsci->move(1014, 16);

    m_model = new ExportGridModel(m_table.columns, this);
    grdRecords = new ExportGridView(panContainer, QStringLiteral("grdRecords"));
    grdRecords->setModel(m_model);
    // The grid is 1090 − 24 = 1066 wide and spans 98 to 572, inside the white background.
    grdRecords->setGeometry(12, 98, container.width() - 24, 474);
    // Wide enough for its header, and for the longer texts of the wider fields.
    for (int c = 0; c < m_table.columns.size(); ++c)
        grdRecords->setColumnWidth(c, std::max(grdRecords->horizontalHeader()->sectionSizeHint(c) + 8,
                                               c == 0 ? 56 : m_table.columns[c].exportWidth * 3 / 5));

    auto* shpInfo = new QFrame(panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(0, 594, container.width(), 40);
    shpInfo->setAttribute(Qt::WA_StyledBackground, true);
    shpInfo->setStyleSheet(QStringLiteral("#shpInfo { background: #1f4e96; border-radius: 6px; }"));
    panInfo = Ui::label(shpInfo, QStringLiteral("panInfo"),
                        QStringLiteral("Esportazione archivio in Microsoft Excel."),
                        {.geometry = QRect(14, 0, container.width() - 28, 40),
                         .family = QStringLiteral("Arial"),
                         .pointSize = 11,
                         .colour = Qt::white,
                         .alignment = Qt::AlignVCenter | Qt::AlignLeft});

    // The hints of the three commands are written to panInfo. Every background widget listed is
    // passed to clearOver. The grid appears both as itself and as its viewport, because its cells
    // are drawn on the viewport.
    auto* hints = new Ui::HintLine(panInfo, this);
    hints->add(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    hints->add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    hints->add(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    for (QWidget* background :
         {static_cast<QWidget*>(this), panContainer, static_cast<QWidget*>(grdRecords),
          grdRecords->viewport(), static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(shpSfondo)})
        hints->clearOver(background);

    connect(cmdEsporta, &PictureCommand::clicked, this, guarded(this, &ExportWindow::cmdEsportaClick));
    connect(cmdGuida, &PictureCommand::clicked, this, guarded(this, &ExportWindow::cmdGuidaClick));
    connect(cmdEsci, &PictureCommand::clicked, this, guarded(this, &ExportWindow::cmdEsciClick));
}

void ExportWindow::FormShow()
{
    // The wait cursor stays on for the whole read and goes away when the function returns.
    WaitCursor wait;
    try {
        // The steps run open, fill, then close. If open or fill throws, close is skipped here and
        // the exception is dropped.
        RecordFile file = m_table.open();
        m_model->fill(file);
        file.close();
    } catch (const std::exception&) {
        // Silent: the rows filled so far stay, the rest stay empty.
    }
}

void ExportWindow::cmdEsportaClick()
{
    // Any open cell editor is committed before anything else, so the model holds what the grid
    // shows before it is written.
    grdRecords->commitOpenEditor();
    if (!Msg::confirm(askExport()))
        return;
    bool written = false;
    {
        // The inner block ends the wait cursor before any message box appears.
        WaitCursor wait;
        try {
            // A false return and a thrown exception both lead to the same failure message.
            written = ExportSheet::write(exportPath(), m_table.worksheet, *m_model);
        } catch (const std::exception&) {
            written = false; // out of memory
        }
    }
    if (!written) {
        Msg::plain(failureMessage());
        return;
    }
    // The offer to open the file comes only after a successful write. The path is passed to
    // TMisc::Open enclosed in double quotes.
    if (Msg::confirm(askOpen()))
        TMisc::Open(QLatin1Char('"') + exportPath() + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick()
{
    // The topic's paragraphs are joined into one text before the help is shown.
    TfrmGuida::showHelp(this, m_help.title, HelpTexts::join(m_help.paragraphs));
}

void ExportWindow::cmdEsciClick()
{
    close();
}
