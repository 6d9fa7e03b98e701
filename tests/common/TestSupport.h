#pragma once

#include "platform/Messages.h"
#include "platform/TForm.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <sys/resource.h>

class FittingLabel;
class QLineEdit;
class ResultListView;
class SearchForm;

// The message every archive window gives when its file cannot be opened or written.
extern const QString kAccess;
// The stored "yes" of a flag field.
extern const QString kSi;
// What both cards say on their file's commands: no records, a card inserted, a card saved, a card
// duplicated.
extern const QString kNoCards;
extern const QString kInserted;
extern const QString kSaved;
extern const QString kDuplicated;

// A temporary program folder for one test: every data file the program touches lives in it.
class ProgramFolderFixture
{
public:
    ProgramFolderFixture();
    QString path(const QString& name = {}) const;
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // A plain red picture of the given size saved as name (its format from the name); its path.
    QString writePicture(const QString& name, const QSize& size) const;
    // Makes the folder unusable for writes: the program folder is pointed at a folder that does
    // not exist (tests run as root, so permissions cannot stop a write).
    void makeMissing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

// Runs modal windows through a callback instead of a nested event loop for as long as it lives.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QDialog&)> drive);
    ~ModalDriver();
};

// Fixture bytes from tests/<area>/data.
QByteArray fixture(const QString& dataDir, const QString& name);

// A picture as a drawing program leaves it (48 x 64, ARGB): an opaque blue ground, a fully
// transparent top-left corner and a half-transparent red band across it, each part on whole
// 16-pixel blocks so that a JPEG keeps its colour.
QImage transparentPicture();
// A picture of noise, the same at every call, that no picture format can compress: in colour
// (RGB32) or in shades of grey (Grayscale8).
QImage noisePicture(const QSize& size, bool grey = false);
// The largest picture read, in pixels, for as long as it lives (PictureBox::setLargestPicture).
class LargestPicture
{
public:
    explicit LargestPicture(qint64 pixels);
    ~LargestPicture();
    LargestPicture(const LargestPicture&) = delete;
    LargestPicture& operator=(const LargestPicture&) = delete;
};
// What differs, beyond tolerance per channel (a JPEG's loss), between picture and
// transparentPicture() laid on white: empty when nothing does, else the parts and their colours.
QString differenceFromTransparentOnWhite(const QImage& picture, int tolerance);
// The picture as a 32-bit bitmap that keeps its alpha (a version 4 header with an alpha mask),
// as drawing programs write it; Qt's own writer drops the alpha.
QByteArray bitmapWithAlpha(const QImage& picture);
// The picture as a JPEG carrying a camera's orientation tag (Exif 0x0112) with the given value:
// 6 for a phone's portrait shot (shown turned a quarter clockwise), 8 the other way.
QByteArray jpegWithOrientation(const QImage& picture, int orientation);

// What a window test starts from: a fresh program folder, a message recorder and every window of
// the program hidden. When it ends, every window is hidden again.
struct WindowTestFixture
{
    WindowTestFixture();
    ~WindowTestFixture();
    WindowTestFixture(const WindowTestFixture&) = delete;
    WindowTestFixture& operator=(const WindowTestFixture&) = delete;

    ProgramFolderFixture folder;
    Msg::Recorder messages;
};

// Records what the opener hands to the desktop while it lives.
struct OpenedUrls
{
    OpenedUrls();
    ~OpenedUrls();
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;
    QList<QUrl> urls;
};

// Every write beyond the given size fails while it lives (the file size limit of the process,
// with its signal ignored so the write returns an error instead).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Whether the limit could be read and set.
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_read = false;
    bool m_active = false;
    void (*m_oldHandler)(int) = nullptr;
};

// The child control of parent with the given objectName; a missing one ends the test program.
template <class T = QWidget> T* child(const QObject* parent, const QString& name)
{
    auto* w = parent->findChild<T*>(name);
    if (!w)
        qFatal("missing control %s", qPrintable(name));
    return w;
}

// A box of a card by name: a line edit, or the edit box of an editable combo box.
QLineEdit* editBox(const QObject* parent, const QString& name);

// Clicks a command by name: a button, or a picture command.
void press(const QObject* parent, const QString& name);

// A mouse move delivered to w and, while nobody takes it, to the widgets behind it.
void mouseMove(QWidget* w);

// A turn of the mouse wheel over w at pos (angle in eighths of a degree, negative towards the
// user), delivered as the window system delivers it: a spontaneous event to the top-level window,
// which hands it to the widget under the pointer. Unlike an event sent to the widget, it goes
// through the application's wheel-focus rule. A scrolled window is first scrolled so that w is in
// view; false when the point still does not lie on w (the wheel would reach something else).
[[nodiscard]] bool wheelFromWindowSystem(QWidget* w, const QPoint& pos, int angle);

// Shows the window and waits until it is the active one.
void showActive(QWidget* window);

// The ways text reaches a box from the clipboard, as a user pastes it: Ctrl+V, Shift+Insert and
// the context menu's "Incolla"; a drop of the clipboard's text at the box's cursor (what a drag
// from another program brings); and Qt's own paste(), the route of anything the program does not
// handle itself. The middle button's selection cannot be had on the offscreen platform.
enum class PasteRoute { CtrlV, ShiftInsert, Menu, Drop, QtPaste };
// Pastes the clipboard's text into the box (which must have the focus for the keys) by route.
void pasteInto(QLineEdit* box, PasteRoute route);

// The standard output of a command-line tool; a tool that fails ends the test program.
QString runTool(const QString& program, const QStringList& args);

// The text of a PDF, laid out as on the page.
QString pdfLayoutText(const QString& path);

// The pictures of a PDF (not counting their transparency masks).
int pdfImages(const QString& path);

// The help window a command opens (driven, not shown modal): its title and its paragraphs, the
// text split at its empty lines with the carriage returns dropped.
struct HelpShown
{
    QString title;
    QStringList paragraphs;
};
HelpShown helpOpenedBy(const std::function<void()>& command);

// The result list of a search or list window.
ResultListView* resultList(QWidget* window);

// The record numbers of the window's list, in list order, and sorted.
QList<int> listedRecords(QWidget* window);
QList<int> sortedRecords(QWidget* window);

// Types text into the window's find box and presses "Trova" the given number of times: the row
// selected after each press.
QList<int> findPresses(QWidget* window, const QString& text, int presses);

// Selects a line of the window's list with the mouse and double-clicks it.
void doubleClickRow(QWidget* window, int row);

// A result list window, shown: the fixed list List, or the search window Search with its mode word
// (a null one leaves it as it is), shown and then searched by search.
template <class List, class Search>
std::unique_ptr<TForm> shownList(bool fixedList, QWidget* owner, const QString& mode,
                                 const std::function<void(Search&)>& search)
{
    if (fixedList) {
        auto list = std::make_unique<List>(owner);
        list->show();
        return list;
    }
    auto form = std::make_unique<Search>(owner);
    if (!mode.isNull())
        form->lblMemory()->setText(mode);
    form->show();
    search(*form);
    return form;
}

// Gives the search window its mode word, shows it, presses "Cerca" with the mouse, selects the first
// line when asked and calls the list's double-click handler; whether the window closed.
bool doubleClickHandlerCloses(SearchForm& form, const QString& mode, bool selectFirst);

// A search whose file could not be opened: one plain message, the access one; the criteria still
// shown with the waiting notice; the folder standing where the file should be left as it was.
void verifySearchRefused(QWidget* form, const Msg::Recorder& messages, const QString& path);

// What a command that opens a result list window modal led to: the window's class, its owner, its
// mode word ("(none)" for a window without one, read before it is shown), the records it listed
// and whether the double-click closed it.
struct OpenedList
{
    QString className;
    QWidget* owner = nullptr;
    QString mode = QStringLiteral("(none)");
    QList<int> listed;
    bool closed = false;
};
// Runs command; the list window it opens is shown, searched with no criteria when it is a search
// window (one with "Cerca", pressed with the mouse), and its line row selected and double-clicked.
OpenedList openListAndDoubleClick(const std::function<void()>& command, int row);

// The text of a PDF, in reading order.
QString pdfText(const QString& path);

// What the window system does with the window manager's close request (close box, Alt+F4): a
// spontaneous close event, the window hidden when the event is accepted; then the command it
// started has its turn.
void closeFromWindowManager(QWidget* window);

// What is wrong with a text fitted into its label: a line wider than the label, more lines than its
// height holds, type smaller than leastPoints, or a text shown neither whole nor cut short with "…"
// and the text in the tooltip (toolTipOf). Empty when nothing is.
QStringList fittedTextFaults(const FittingLabel* label, qreal leastPoints);
// The tooltip of a text cut short: the text itself, or of a text longer than 1,024 characters its
// first 1,024 (1,023 where the 1,024th begins a surrogate pair) and "…".
QString toolTipOf(const QString& text);
