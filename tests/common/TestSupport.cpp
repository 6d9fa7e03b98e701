/*
 * Test helpers for the program's widgets, files and PDF output. Scope guards (ModalDriver,
 * LargestPicture, OpenedUrls, FileSizeLimit) install a program hook or process limit in their
 * constructor and undo it in their destructor, so each must outlive the code under test. Builders
 * make fixed test pictures and hand-assembled BMP and JPEG bytes, and event drivers deliver wheel,
 * close, paste and drag input the way the window system would. Widgets are located by object name
 * through child, and the QVERIFY/QCOMPARE helpers only work inside a running test function, where
 * a failure returns from the helper rather than from the test.
 */
#include "tests/common/TestSupport.h"

#include "platform/FittingLabel.h"
#include "platform/Platform.h"
#include "platform/ResultList.h"
#include "platform/SearchForm.h"
#include "platform/TForm.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"
#include "shell/Globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>
#include <csignal>

// Expected message texts, compared character for character with what the program records, so the
// "\n\r" pairs are part of the match.
const QString kAccess = QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                       "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                       "installazione del programma.");
const QString kSi = QStringLiteral("Sì");
const QString kNoCards = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                   "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.");

// The fixture owns the temporary directory, so the program folder and everything written into it
// is removed with the fixture; the trailing slash lets path() simply append a name.
ProgramFolderFixture::ProgramFolderFixture() : m_dir(std::make_unique<QTemporaryDir>())
{
    m_folder = m_dir->path() + QLatin1Char('/');
    Platform::setProgramFolder(m_folder);
}

QString ProgramFolderFixture::path(const QString& name) const
{
    return m_folder + name;
}

QByteArray ProgramFolderFixture::read(const QString& name) const
{
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // look the same here.
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ProgramFolderFixture::write(const QString& name, const QByteArray& bytes) const
{
    // Opening for writing truncates an existing file; when opening fails nothing is written and
    // nothing is reported.
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QString ProgramFolderFixture::writePicture(const QString& name, const QSize& size) const
{
    // An opaque solid picture whose file format QImage::save picks from the name's suffix; the
    // path is returned even if saving failed.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    image.save(path(name));
    return path(name);
}

void ProgramFolderFixture::makeMissing()
{
    // The subfolders are never created, so the program is pointed at a folder that does not exist
    // while the temporary directory is still cleaned up.
    m_folder = m_dir->path() + QStringLiteral("/missing/folder/");
    Platform::setProgramFolder(m_folder);
}

ModalDriver::ModalDriver(std::function<void(QDialog&)> drive)
{
    // For the driver's lifetime the callback is TForm's modal interceptor; the destructor clears
    // it with an empty function rather than restoring an earlier one.
    TForm::setModalInterceptor(std::move(drive));
}

ModalDriver::~ModalDriver()
{
    TForm::setModalInterceptor({});
}

QByteArray fixture(const QString& dataDir, const QString& name)
{
    QFile f(dataDir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

namespace {

// The 48 x 64 test picture: an opaque blue ground, a fully transparent 16 x 16 top-left corner,
// and a half-transparent red band over rows 32 to 47 across the full width.
const QColor kGround(30, 90, 200);
const QColor kBand(200, 30, 30);
constexpr int kBandAlpha = 128;
const QRect kClearCorner(0, 0, 16, 16);
const QRect kBandRows(0, 32, 48, 16);

} // namespace

QImage transparentPicture()
{
    // Pixels outside the corner and the band keep the opaque ground from fill().
    QImage picture(48, 64, QImage::Format_ARGB32);
    picture.fill(kGround);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (kClearCorner.contains(x, y))
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            else if (kBandRows.contains(x, y))
                picture.setPixel(x, y, qRgba(kBand.red(), kBand.green(), kBand.blue(), kBandAlpha));
        }
    return picture;
}

QImage noisePicture(const QSize& size, bool grey)
{
    QImage picture(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    // A linear congruential generator with a fixed seed, so a given size always yields the same
    // pixels. The first step gives 7 * 1664525 + 1013904223 = 1025555898, whose bytes from the top
    // give the colour (61, 32, 189); later steps wrap modulo 2^32.
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            picture.setPixel(x, y, grey ? seed >> 24 : qRgb(seed >> 24, seed >> 16, seed >> 8));
        }
    return picture;
}

LargestPicture::LargestPicture(qint64 pixels)
{
    // The destructor sets the limit back to 0, not to whatever it was before.
    PictureBox::setLargestPicture(pixels);
}
LargestPicture::~LargestPicture()
{
    PictureBox::setLargestPicture(0);
}

QString differenceFromTransparentOnWhite(const QImage& picture, int tolerance)
{
    const auto onWhite = [](int channel) {
        // Blends a band channel over white with alpha 128: red 200 gives 100.39 + 127 = 227, green
        // and blue 30 give 15.06 + 127 = 142, so the expected band colour is (227, 142, 142).
        return qRound(channel * kBandAlpha / 255.0 + 255 * (255 - kBandAlpha) / 255.0);
    };
    const QColor blended(onWhite(kBand.red()), onWhite(kBand.green()), onWhite(kBand.blue()));
    const struct
    {
        const char* part;
        QPoint at; // the middle of the part, away from a JPEG's ringing at its edges
        QColor expected;
    } samples[] = {
        {"transparent corner", kClearCorner.center(), Qt::white},
        {"half-transparent band", kBandRows.center(), blended},
        {"ground beside the corner", QPoint(40, 8), kGround},
        {"ground below the band", QPoint(24, 56), kGround},
    };
    // A wrong size is reported alone, before any pixel is sampled.
    if (picture.size() != QSize(48, 64))
        return QStringLiteral("size %1 x %2").arg(picture.width()).arg(picture.height());
    QStringList differences;
    for (const auto& sample : samples) {
        const QColor shown = picture.pixelColor(sample.at);
        // A sample must be fully opaque as well as within tolerance per channel, so a picture that
        // still carries alpha fails even with the right colour.
        if (shown.alpha() != 255 || qAbs(shown.red() - sample.expected.red()) > tolerance ||
            qAbs(shown.green() - sample.expected.green()) > tolerance ||
            qAbs(shown.blue() - sample.expected.blue()) > tolerance)
            differences << QStringLiteral("%1: %2 instead of %3")
                               .arg(QLatin1String(sample.part), shown.name(QColor::HexArgb),
                                    sample.expected.name());
    }
    // An empty string means every sample matched.
    return differences.join(QStringLiteral("; "));
}

QByteArray bitmapWithAlpha(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // A 14-byte file header plus a 108-byte BITMAPV4HEADER; for a 48 x 64 picture the pixels take
    // 12288 bytes and the file 12410.
    constexpr int kHeaderSize = 14 + 108;
    const int pixelBytes = argb.width() * argb.height() * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The file size, two reserved 16-bit fields written as one zero, and the offset of the pixel
    // data.
    out << quint32(kHeaderSize + pixelBytes) << quint32(0) << quint32(kHeaderSize);
    // Compression 3 (bit fields) makes the masks on the next line apply, so the fourth mask
    // declares an alpha channel; 2835 pixels per metre is about 72 dpi.
    out << quint32(108) << qint32(argb.width()) << qint32(-argb.height()) // rows top down
        << quint16(1) << quint16(32) << quint32(3)                        // planes, bits, bit fields
        << quint32(pixelBytes) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000);
    out.writeRawData("BGRs", 4);                                      // sRGB
    out.writeRawData(QByteArray(36 + 12, '\0').constData(), 36 + 12); // end points and gamma unused
    // Each QRgb 0xAARRGGBB is written little-endian as the bytes B, G, R, A, which matches the
    // four masks.
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            out << quint32(argb.pixel(x, y));
    return bytes;
}

QByteArray jpegWithOrientation(const QImage& picture, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // If Qt cannot encode the picture, an empty array is returned instead of a JPEG without Exif.
    if (!QImageWriter(&buffer, "jpeg").write(picture))
        return {};
    // Exif: a big-endian TIFF header and one directory of one entry, the orientation as a SHORT.
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08", 14);
    // Entry count 1, then tag 0x0112 of type 3 (SHORT) with a count of 1.
    exif += QByteArray("\0\x01"
                       "\x01\x12\0\x03\0\0\0\x01",
                       10);
    exif += char(orientation >> 8);
    exif += char(orientation & 0xFF);
    exif += QByteArray(2 + 4, '\0'); // the value's unused half; no next directory
    // The segment length counts its own two bytes: 32 bytes of Exif data give 34.
    const int length = int(exif.size()) + 2;
    const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + exif;
    // Qt's output starts with the two-byte FF D8 marker, so APP1 lands before every segment Qt
    // wrote.
    return jpeg.left(2) + app1 + jpeg.mid(2); // right after the start-of-image marker
}

WindowTestFixture::WindowTestFixture()
{
    // Hiding every program window at both ends keeps one test's windows from being visible or
    // active during the next.
    for (QWidget* w : Program::windows())
        w->hide();
}

WindowTestFixture::~WindowTestFixture()
{
    for (QWidget* w : Program::windows())
        w->hide();
}

OpenedUrls::OpenedUrls()
{
    // The lambda keeps this, so the object must stay in place while the opener is set; the
    // destructor removes it before the list goes away.
    TMisc::setOpener([this](const QUrl& url) { urls << url; });
}

OpenedUrls::~OpenedUrls()
{
    TMisc::setOpener({});
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // When the current limit cannot be read, nothing is changed, and the destructor changes
    // nothing either.
    m_read = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
    if (!m_read)
        return;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = m_saved;
    tiny.rlim_cur = bytes;
    // Only the soft limit is lowered; setting it above the hard limit fails and leaves m_active
    // false.
    m_active = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_read)
        return;
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
}

QLineEdit* editBox(const QObject* parent, const QString& name)
{
    // A combo box of that name wins over a line edit of that name, and its line edit is returned.
    if (auto* combo = parent->findChild<QComboBox*>(name))
        return combo->lineEdit();
    return child<QLineEdit>(parent, name);
}

void press(const QObject* parent, const QString& name)
{
    QWidget* w = child(parent, name);
    // Any other widget is taken as a PictureCommand, whose clicked signal is emitted directly
    // rather than through a mouse press.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        emit qobject_cast<PictureCommand*>(w)->clicked();
}

void mouseMove(QWidget* w)
{
    // A buttonless move at (3, 3), delivered synchronously to the widget itself.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

bool wheelFromWindowSystem(QWidget* w, const QPoint& pos, int angle)
{
    QWidget* top = w->window();
    // Every enclosing scroll area scrolls the point into view first, since a point scrolled out of
    // sight would hit another widget.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            QCoreApplication::sendPostedEvents(); // a pending layout first
            const QPoint at = w->mapTo(area->widget(), pos);
            area->ensureVisible(at.x(), at.y(), 4, 4);
        }
    }
    QWidget* under = top->childAt(w->mapTo(top, pos));
    // False when a different widget covers the point, as a real wheel would reach that one
    // instead.
    if (under != w && !w->isAncestorOf(under))
        return false;
    // The angle uses Qt's angle-delta units, eighths of a degree, so 120 is one usual notch; the
    // event goes to the top window's QWindow, and Qt routes it to the widget under the position.
    QWheelEvent event(w->mapTo(top, QPointF(pos)), w->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(top->windowHandle(), &event); // sendEvent: not spontaneous
    return true;
}

void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    // A failure here returns only from this helper, so the caller's test carries on unless it
    // checks for a failure itself.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void pasteInto(QLineEdit* box, PasteRoute route)
{
    switch (route) {
    case PasteRoute::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteRoute::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteRoute::Menu: {
        const QPoint at = box->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &request);
        // The standard context menu is the line edit's child; matching an Italian or English
        // "Paste" text covers both translations, and the last match wins.
        auto* menu = box->findChild<QMenu*>();
        QVERIFY(menu);
        QAction* incolla = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Incolla")) ||
                action->text().startsWith(QLatin1String("&Paste")))
                incolla = action;
        QVERIFY(incolla);
        incolla->trigger();
        // Closing and deleting the menu keeps it from being found by the next Menu paste on the
        // same box.
        menu->close();
        delete menu;
        break;
    }
    case PasteRoute::Drop: {
        // As a drag brings it: the box is entered first, which makes it the drop's target.
        QMimeData data;
        // Taking the text from the clipboard makes every route insert the same text.
        data.setText(QGuiApplication::clipboard()->text());
        // Dropping at the cursor rectangle places the text where the cursor stands, as the
        // keyboard routes do.
        const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case PasteRoute::QtPaste:
        box->paste();
        break;
    }
}

QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to two minutes; a timeout or a nonzero exit code aborts the whole test run, not
    // just the current test. Standard error is not read.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfLayoutText(const QString& path)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int pdfImages(const QString& path)
{
    int images = 0;
    // Counts rows of "pdfimages -list" whose third column is "image"; the two header lines and
    // smask or mask rows do not count.
    for (const QString& line :
         runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n'))
        if (line.simplified().split(' ').value(2) == QLatin1String("image"))
            ++images;
    return images;
}

HelpShown helpOpenedBy(const std::function<void()>& command)
{
    QString title, text;
    {
        // The braces end the driver before returning, so the interceptor is only set while the
        // command runs.
        ModalDriver driver([&](QDialog& d) {
            title = child<QLabel>(&d, QStringLiteral("lblTitolo"))->text();
            text = child<QPlainTextEdit>(&d, QStringLiteral("txtGuida"))->toPlainText();
        });
        command();
    }
    // Carriage returns are removed before splitting at blank lines, so "a\r\n\r\nb" becomes the
    // paragraphs "a" and "b".
    return {title, text.remove(QLatin1Char('\r')).split(QStringLiteral("\n\n"))};
}

ResultListView* resultList(QWidget* window)
{
    return child<ResultListView>(window, QStringLiteral("lstRecords"));
}

QList<int> findPresses(QWidget* window, const QString& text, int presses)
{
    // The text is set once, so each further press repeats the same search and the list shows where
    // the selection moves.
    child<QLineEdit>(window, QStringLiteral("txtTrova"))->setText(text);
    QList<int> selected;
    for (int press = 0; press < presses; ++press) {
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("btnTrova")), Qt::LeftButton);
        selected << resultList(window)->selectedRow();
    }
    return selected;
}

QList<int> listedRecords(QWidget* window)
{
    QList<int> out;
    // Record numbers in the order the list shows them; sortedRecords suits comparisons where the
    // order does not matter.
    const ResultListModel* model = resultList(window)->lines();
    for (int row = 0; row < model->rowCount(); ++row)
        out.append(model->recordAt(row));
    return out;
}

QList<int> sortedRecords(QWidget* window)
{
    QList<int> out = listedRecords(window);
    std::sort(out.begin(), out.end());
    return out;
}

void doubleClickRow(QWidget* window, int row)
{
    ResultListView* view = resultList(window);
    const QRect rect = view->visualRect(view->lines()->index(row, 0));
    // The single click first selects the row, as a user's first click would, before the double
    // click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

bool doubleClickHandlerCloses(SearchForm& form, const QString& mode, bool selectFirst)
{
    form.lblMemory()->setText(mode);
    form.show();
    QTest::mouseClick(child<QPushButton>(&form, QStringLiteral("btnCerca")), Qt::LeftButton);
    if (selectFirst)
        resultList(&form)->selectRow(0);
    // The handler is called directly rather than through a double click, and the result is whether
    // it hid the form.
    form.lstRecordsDblClick();
    return !form.isVisible();
}

void verifySearchRefused(QWidget* form, const Msg::Recorder& messages, const QString& path)
{
    // Exactly one plain message with the access text, while the startup panel and its wait label
    // stay visible and the path is still a directory.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages.first().kind, Msg::Kind::Plain);
    QCOMPARE(messages.lastText(), kAccess);
    QVERIFY(child(form, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(child(form, QStringLiteral("lblAttendere"))->isVisible());
    QVERIFY(QFileInfo(path).isDir());
}

OpenedList openListAndDoubleClick(const std::function<void()>& command, int row)
{
    OpenedList out;
    // All of the dialog is handled inside the interceptor while the command runs; the owner, mode
    // and class are taken before showing, and the Cerca button is pressed only where it exists.
    ModalDriver driver([&](QDialog& dialog) {
        out.className = QString::fromLatin1(dialog.metaObject()->className());
        out.owner = dialog.parentWidget();
        if (auto* memory = dialog.findChild<QLabel*>(QStringLiteral("lblMemory")))
            out.mode = memory->text();
        dialog.show();
        if (auto* cerca = dialog.findChild<QPushButton*>(QStringLiteral("btnCerca")))
            QTest::mouseClick(cerca, Qt::LeftButton);
        out.listed = listedRecords(&dialog);
        resultList(&dialog)->selectRow(row);
        doubleClickRow(&dialog, row);
        out.closed = !dialog.isVisible();
    });
    command();
    return out;
}

QString pdfText(const QString& path)
{
    return runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

void closeFromWindowManager(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Only a spontaneous close event lets the window tell a window-manager close apart from
    // close(); hiding on acceptance does what the window system would.
    QCoreApplication::instance()->notify(window, &event); // sendEvent would make it non-spontaneous
    if (event.isAccepted())
        window->hide();
    QCoreApplication::processEvents();
}

QStringList fittedTextFaults(const FittingLabel* label, qreal leastPoints)
{
    QStringList found;
    const QStringList lines = label->shownLines();
    const QFontMetricsF metrics(label->shownFont());
    const QRect room = label->contentsRect();
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            found << QStringLiteral("the line \"%1\" is wider than the label").arg(line);
    // n lines take n line spacings less one leading, since none follows the last line; for
    // example, 3 lines at 16 spacing with 1 leading need 47 pixels.
    if (lines.size() * metrics.lineSpacing() - metrics.leading() > room.height())
        found << QStringLiteral("%1 lines do not fit its height").arg(lines.size());
    if (label->shownFont().pointSizeF() < leastPoints)
        found << QStringLiteral("drawn in %1 points").arg(label->shownFont().pointSizeF());

    // Lines are broken at blanks or inside a word: the blanks do not count.
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    const QString text = QString(label->text()).remove(blanks);
    const QString shown = lines.join(QString()).remove(blanks);
    const bool whole = shown == text;
    // Elided means the lines end in an ellipsis, the text begins with what was shown before it,
    // and the tooltip is exactly toolTipOf of the full text.
    const bool elided = shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1)) &&
                        label->toolTip() == toolTipOf(label->text());
    // A text of a megabyte is named by its beginning and its length.
    const auto named = [](const QString& t) {
        return t.size() <= 300 ? t : QStringLiteral("%1… (%2 characters)").arg(t.left(300)).arg(t.size());
    };
    if (!whole && !elided)
        found << QStringLiteral("shows \"%1\" of \"%2\" (tooltip \"%3\")")
                     .arg(named(lines.join(QLatin1Char('|'))), named(label->text()), named(label->toolTip()));
    // Text shown whole must have no tooltip.
    if (whole && !label->toolTip().isEmpty())
        found << QStringLiteral("shown whole, with the tooltip \"%1\"").arg(named(label->toolTip()));
    return found;
}

QString toolTipOf(const QString& text)
{
    if (text.size() <= 1024)
        return text;
    // Longer text is cut to 1024 characters plus an ellipsis, or to 1023 when the 1024th is a high
    // surrogate so a surrogate pair is never split; a 2000-character text gives 1025 characters.
    return text.left(text.at(1023).isHighSurrogate() ? 1023 : 1024) + QChar(0x2026);
}
