#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class FittingLabel;
class QLineEdit;
class QFrame;
class QPushButton;
class QHBoxLayout;

// The wait cursor for as long as it lives: while a long list or document is made or sent.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A label that reports a left-button press, its release, and a click when released over it.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture that reacts to a click and shows the hand cursor.
class PictureCommand : public ClickableLabel
{
    Q_OBJECT
public:
    explicit PictureCommand(QWidget* parent = nullptr, const QString& objectName = {});
    explicit PictureCommand(const QPixmap& picture, QWidget* parent = nullptr,
                            const QString& objectName = {});
};

// A text link: dark blue at rest, orange while the mouse button is held on it or its picture, on
// a light ground of its own.
class TextLink : public ClickableLabel
{
    Q_OBJECT
public:
    TextLink(const QString& text, QWidget* parent = nullptr, const QString& objectName = {});
    void setPressedLook(bool pressed);
};

namespace Ui {

// How a named control made below looks. Every field left at its default keeps Qt's own choice.
struct Look
{
    QRect geometry{};    // fixed placement; a null rectangle leaves the control to a layout
    QSize minimumSize{}; // none when not valid
    QString family{};    // the font's family; empty keeps the control's own
    int pointSize = 0;   // 0 keeps the font's size
    bool bold = false;
    QColor colour{};           // text colour; the palette's own when not valid
    Qt::Alignment alignment{}; // labels and pictures
    bool wordWrap = false;     // labels
    bool handCursor = false;   // buttons
};

// A push button with its objectName and caption.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const Look& look = {});
// A text label with its objectName.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const Look& look = {});
// The same for a text of any length, fitted into the label's rectangle in type no smaller than
// leastPointSize (0: the look's own size); see FittingLabel.
FittingLabel* fittingLabel(QWidget* parent, const QString& name, const QString& text, const Look& look = {},
                           qreal leastPointSize = 0);
// A label showing a picture at its own size; name may be empty for a decoration.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, const Look& look = {});
// The heading row of the password windows: the program's logo (imgLogo) at the left and the
// title on a banner (imgTitolo) centred in the rest.
QHBoxLayout* logoHeading(QWidget* parent, const QString& title);
// A panel with a rounded one-pixel border over a background, drawn by a style rule on its name.
QFrame* roundedPanel(QWidget* parent, const QString& name, const QString& background, const QString& border,
                     int radius);
// The information band at the foot of a window: light text on dark blue, one line high.
QLabel* infoBand(QWidget* parent, const QString& name, const QString& text);

// A yellow frame slightly larger than the box, behind it, visible only while the box has the focus.
// margin is how far the frame reaches beyond the box on every side.
QFrame* highlightFrame(QWidget* box, const QString& objectName, int margin = 3);

// Return (or Enter) in a box moves the focus to its target. The key is not consumed.
void returnChain(const QList<QPair<QWidget*, QWidget*>>& chain);
// Runs action when Return or Enter is pressed in the widget.
void onReturn(QWidget* widget, std::function<void()> action);
// Runs action after every key release in the widget.
void onKeyRelease(QWidget* widget, std::function<void()> action);
// Handlers of an edit box's key and focus events, each run behind the handler guard; the events
// go on to the box. A handler left empty is not called.
struct BoxHandlers
{
    std::function<void(int key)> keyDown{};
    std::function<void()> keyUp{};
    std::function<void()> enter{};
    std::function<void()> exit{};
};
void onBoxEvents(QWidget* box, BoxHandlers handlers);
// Key-release normalisation that keeps the cursor where it was.
void normaliseOnKeyRelease(QLineEdit* box, std::function<QString(const QString&)> normalise);
// Writes a box's text from the program, whole (setWholeText): a text longer than the box shows its
// beginning, also when the window is shown afterwards with the focus in the box (TForm).
void setBoxText(QLineEdit* box, const QString& text);
bool showsBeginning(const QLineEdit* box);
// Sets a box's text, keeping the cursor position when the text changes only in case.
void setTextKeepingCursor(QLineEdit* box, const QString& text);
// The hint line of a window: hints appear in the status label while the mouse is over a
// command and are cleared over the background widgets.
class HintLine : public QObject
{
public:
    HintLine(QLabel* status, QObject* parent);
    void add(QWidget* widget, const QString& hint);
    void clearOver(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_status;
    QHash<QObject*, QString> m_hints;
};

// Gradient background (top to bottom) of a window or panel, drawn by a style rule on its name.
void gradientBackground(QWidget* widget, const QColor& top, const QColor& bottom);
// A coloured title band label: large bold centred light text, of any length, fitted into the
// band (see FittingLabel) in type no smaller than 12 points: larger than the body text of the
// windows, and small enough for two lines of it to fit in a band one line of its type high.
FittingLabel* titleBand(const QString& objectName, QWidget* parent, int pointSize, bool italic = false);
// A picture scaled into a frame, keeping the frame's size.
void showScaled(QLabel* frame, const QPixmap& picture);

} // namespace Ui

// The picture without an alpha channel, its transparent parts laid on white: what a page shows
// under it, and what a picture file without alpha (JPEG, the start picture's bitmap) must hold.
// A picture without alpha comes back as it is.
QImage opaqueOnWhite(const QPixmap& picture);

// A picture control: holds the picture at its own size and shows it scaled into its frame.
// Loading reports failure, so callers can fall back to their default picture.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& objectName = {});

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    // Loads by content (a renamed or damaged file fails); false leaves the picture unchanged.
    // Only a regular file is read (never a FIFO or device), and neither a picture larger than
    // the largest one (setLargestPicture) nor a file larger than any the program writes of such a
    // picture: those fail at once. A camera's orientation tag is applied, so the picture is held the
    // right way up. The file's bytes are kept with the picture until another picture replaces it.
    bool loadFromFile(const QString& path);
    // The largest picture read, in pixels (128 Mi, about 11,585 x 11,585); every picture file the
    // program writes of a picture it has read reads back. Tests make it small; 0 restores it.
    static void setLargestPicture(qint64 pixels);
    // Writes the picture through SafeFile in the format the file's extension names (".jpg",
    // ".bmp"): the bytes it was loaded from when they are in that format, so that saving never
    // recompresses a photo; otherwise the picture encoded in memory (JPEG at quality 95), laid
    // on white first, as neither format keeps transparency. False when encoding or writing
    // fails, and the old file then stays whole.
    bool saveToFile(const QString& path) const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void refresh();
    QPixmap m_picture;
    QByteArray m_file;       // the file the picture was loaded from, empty when set otherwise
    QByteArray m_fileFormat; // its format as read from its content ("jpeg", "bmp", ...)
};
