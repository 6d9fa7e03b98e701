#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <functional>

class QLineEdit;
class QFrame;

// A picture that reacts to a click and shows the hand cursor.
class PictureCommand : public QLabel
{
    Q_OBJECT
public:
    explicit PictureCommand(QWidget* parent = nullptr, const QString& objectName = {});
    explicit PictureCommand(const QPixmap& picture, QWidget* parent = nullptr, const QString& objectName = {});

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text link: dark blue at rest, orange while the mouse button is held on it or its picture.
class TextLink : public QLabel
{
    Q_OBJECT
public:
    TextLink(const QString& text, QWidget* parent = nullptr, const QString& objectName = {});
    void setPressedLook(bool pressed);

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

namespace Ui {

// A yellow frame slightly larger than the box, behind it, visible only while the box has the focus.
QFrame* highlightFrame(QWidget* box, const QString& objectName);

// Return (or Enter) in a box moves the focus to its target. The key is not consumed.
void returnChain(const QList<QPair<QWidget*, QWidget*>>& chain);
// Runs action when Return or Enter is pressed in the widget.
void onReturn(QWidget* widget, std::function<void()> action);
// Runs action after every key release in the widget.
void onKeyRelease(QWidget* widget, std::function<void()> action);
// Lets through the digits 0-9, Backspace, Delete, the left and right arrows, Return and Enter.
void digitsOnly(QWidget* widget);
// Key-release normalisation that keeps the cursor where it was.
void normaliseOnKeyRelease(QLineEdit* box, std::function<QString(const QString&)> normalise);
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
// A coloured title band label: large bold centred light text.
QLabel* titleBand(const QString& objectName, QWidget* parent, int pointSize = 26, bool italic = false);
// A picture scaled into a frame, keeping the frame's size.
void showScaled(QLabel* frame, const QPixmap& picture);

} // namespace Ui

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
    bool loadFromFile(const QString& path);
    // Encodes by the file's extension (".jpg", ".bmp"); false when encoding or writing fails.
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
};
