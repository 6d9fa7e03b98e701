#include "platform/Widgets.h"

#include "platform/Artwork.h"
#include "platform/FittingLabel.h"
#include "platform/Guard.h"
#include "platform/PasteRules.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QtEndian>
#include <climits>

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

PictureCommand::PictureCommand(QWidget* parent, const QString& objectName) : ClickableLabel(parent)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

PictureCommand::PictureCommand(const QPixmap& picture, QWidget* parent, const QString& objectName)
    : PictureCommand(parent, objectName)
{
    setPixmap(picture);
    setFixedSize(picture.deviceIndependentSize().toSize());
}

TextLink::TextLink(const QString& text, QWidget* parent, const QString& objectName)
    : ClickableLabel(text, parent)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    QFont f(QStringLiteral("Tahoma"), 14);
    f.setUnderline(true);
    setFont(f);
    // A light ground of its own keeps the dark blue readable over any window background.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF4, 0xF7, 0xFF));
    setPalette(p);
    setContentsMargins(8, 3, 8, 3);
    setPressedLook(false);
}

void TextLink::setPressedLook(bool pressed)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, pressed ? QColor(255, 165, 0) : QColor(0, 0, 139));
    setPalette(p);
}

namespace {

// One event filter object per watched widget, owned by it.
class Filter : public QObject
{
public:
    using Fn = std::function<bool(QEvent*)>;
    Filter(QWidget* watched, Fn fn) : QObject(watched), m_fn(std::move(fn))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_fn(event); }

private:
    Fn m_fn;
};

bool isReturn(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QFrame* Ui::highlightFrame(QWidget* box, const QString& objectName, int margin)
{
    auto* frame = new QFrame(box->parentWidget());
    frame->setObjectName(objectName);
    frame->setStyleSheet(QStringLiteral("background-color: #FFD700; border-radius: 3px;"));
    frame->hide();
    // The frame is the box's sibling: while a window is destroyed it may go first, and the box
    // still loses the focus afterwards.
    QPointer<QFrame> guardedFrame = frame;
    auto place = [guardedFrame, box, margin] {
        guardedFrame->setGeometry(box->geometry().adjusted(-margin, -margin, margin, margin));
        guardedFrame->stackUnder(box);
    };
    new Filter(box, [frame = guardedFrame, place](QEvent* event) {
        if (!frame)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            place();
            frame->show();
            break;
        case QEvent::FocusOut:
            frame->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    });
    return frame;
}

void Ui::onBoxEvents(QWidget* box, BoxHandlers handlers)
{
    new Filter(box, [h = std::move(handlers)](QEvent* event) {
        const auto run = [](const std::function<void()>& handler) {
            if (handler)
                Guard::run(handler);
        };
        switch (event->type()) {
        case QEvent::KeyPress:
            if (h.keyDown) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                Guard::run([&] { h.keyDown(key); });
            }
            break;
        case QEvent::KeyRelease:
            run(h.keyUp);
            break;
        case QEvent::FocusIn:
            run(h.enter);
            break;
        case QEvent::FocusOut:
            run(h.exit);
            break;
        default:
            break;
        }
        return false;
    });
}

void Ui::returnChain(const QList<QPair<QWidget*, QWidget*>>& chain)
{
    for (const auto& [from, to] : chain) {
        QWidget* target = to;
        onReturn(from, [target] { target->setFocus(Qt::OtherFocusReason); });
    }
}

void Ui::onReturn(QWidget* widget, std::function<void()> action)
{
    new Filter(widget, [action = std::move(action)](QEvent* event) {
        if (isReturn(event))
            action();
        return false;
    });
}

void Ui::onKeyRelease(QWidget* widget, std::function<void()> action)
{
    new Filter(widget, [action = std::move(action)](QEvent* event) {
        if (event->type() == QEvent::KeyRelease)
            action();
        return false;
    });
}

namespace {
const char* const kShowsBeginning = "faldoriaShowsBeginning";
}

void Ui::setBoxText(QLineEdit* box, const QString& text)
{
    setWholeText(box, text);
    box->setCursorPosition(0);
    box->setProperty(kShowsBeginning, true);
}

bool Ui::showsBeginning(const QLineEdit* box)
{
    return box->property(kShowsBeginning).toBool();
}

void Ui::setTextKeepingCursor(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    const int pos = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(qMin(pos, int(text.size())));
}

void Ui::normaliseOnKeyRelease(QLineEdit* box, std::function<QString(const QString&)> normalise)
{
    onKeyRelease(
        box, [box, normalise = std::move(normalise)] { setTextKeepingCursor(box, normalise(box->text())); });
}

Ui::HintLine::HintLine(QLabel* status, QObject* parent) : QObject(parent), m_status(status) {}

void Ui::HintLine::add(QWidget* widget, const QString& hint)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_hints.insert(widget, hint);
}

void Ui::HintLine::clearOver(QWidget* widget)
{
    add(widget, QString());
}

bool Ui::HintLine::eventFilter(QObject* watched, QEvent* event)
{
    // Only a real move of the mouse: the pointer entering a window as it appears is no move, and
    // must leave the strip's design text in place.
    if (event->type() != QEvent::MouseMove)
        return false;
    auto it = m_hints.constFind(watched);
    if (it == m_hints.constEnd())
        return false;
    // A move that a command ignores travels on to its parents: a background must not clear the
    // hint that the command under the mouse has just shown, and boxes and fixed labels neither
    // set nor clear the hint.
    // A move that a control scrolled out of view passes on is no move over this widget.
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!widget->rect().contains(pos))
        return false;
    for (QWidget* child = widget->childAt(pos); child && child != widget; child = child->parentWidget())
        if (!m_hints.value(child).isEmpty() ||
            (it->isEmpty() && (qobject_cast<QLabel*>(child) || child->focusPolicy() != Qt::NoFocus)))
            return false;
    m_status->setText(*it);
    return false;
}

void Ui::gradientBackground(QWidget* widget, const QColor& top, const QColor& bottom)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("gradient%1").arg(quintptr(widget)));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                         "stop:0 %2, stop:1 %3); }")
                              .arg(widget->objectName(), top.name(), bottom.name()));
}

FittingLabel* Ui::titleBand(const QString& objectName, QWidget* parent, int pointSize, bool italic)
{
    auto* label = new FittingLabel(parent, objectName, 12);
    QFont f(QStringLiteral("Arial"), pointSize, QFont::Bold, italic);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_StyledBackground, true);
    label->setStyleSheet(
        QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4f8c, "
                       "stop:1 #16315e); color: #f4f7ff; padding: 6px; border-radius: 4px; }")
            .arg(objectName));
    return label;
}

namespace {

// The parts of a look every kind of control shares: placement, size and font.
void applyLook(QWidget* widget, const Ui::Look& look)
{
    if (!look.geometry.isNull())
        widget->setGeometry(look.geometry);
    if (look.minimumSize.isValid())
        widget->setMinimumSize(look.minimumSize);
    if (!look.family.isEmpty() || look.pointSize > 0 || look.bold) {
        QFont f = widget->font();
        if (!look.family.isEmpty())
            f.setFamily(look.family);
        if (look.pointSize > 0)
            f.setPointSize(look.pointSize);
        if (look.bold)
            f.setBold(true);
        widget->setFont(f);
    }
    if (look.colour.isValid()) {
        QPalette p = widget->palette();
        p.setColor(QPalette::WindowText, look.colour);
        widget->setPalette(p);
    }
}

template <class Label = QLabel> Label* namedLabel(QWidget* parent, const QString& name, const Ui::Look& look)
{
    auto* l = new Label(parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    applyLook(l, look);
    if (look.alignment)
        l->setAlignment(look.alignment);
    l->setWordWrap(look.wordWrap);
    return l;
}

} // namespace

QPushButton* Ui::button(QWidget* parent, const QString& name, const QString& caption, const Look& look)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    applyLook(b, look);
    b->setAutoDefault(false); // Return on the focused button presses it, in every window (TForm)
    if (look.handCursor)
        b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel* Ui::label(QWidget* parent, const QString& name, const QString& text, const Look& look)
{
    QLabel* l = namedLabel(parent, name, look);
    l->setText(text);
    return l;
}

FittingLabel* Ui::fittingLabel(QWidget* parent, const QString& name, const QString& text, const Look& look,
                               qreal leastPointSize)
{
    auto* l = namedLabel<FittingLabel>(parent, name, look);
    l->setLeastPointSize(leastPointSize);
    l->setText(text);
    return l;
}

QLabel* Ui::picture(QWidget* parent, const QString& name, const QPixmap& pixmap, const Look& look)
{
    QLabel* l = namedLabel(parent, name, look);
    l->setPixmap(pixmap);
    return l;
}

QHBoxLayout* Ui::logoHeading(QWidget* parent, const QString& title)
{
    auto* row = new QHBoxLayout;
    row->addWidget(picture(parent, QStringLiteral("imgLogo"), Artwork::icon(Artwork::Icon::Logo, 64)));
    row->addWidget(picture(parent, QStringLiteral("imgTitolo"), Artwork::banner(title, {420, 64})), 1,
                   Qt::AlignCenter);
    return row;
}

QFrame* Ui::roundedPanel(QWidget* parent, const QString& name, const QString& background,
                         const QString& border, int radius)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                             .arg(name, background, border)
                             .arg(radius));
    return panel;
}

QLabel* Ui::infoBand(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* band = label(parent, name, text, {.family = QStringLiteral("Arial"), .pointSize = 11});
    band->setFixedHeight(28);
    band->setStyleSheet(
        QStringLiteral("#%1 { background: #1f4e9c; color: #ffffff; padding-left: 10px; }").arg(name));
    return band;
}

void Ui::showScaled(QLabel* frame, const QPixmap& picture)
{
    frame->setPixmap(picture.scaled(frame->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

PictureBox::PictureBox(QWidget* parent, const QString& objectName) : QLabel(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(1, 1);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_file.clear(); // a picture set from the program has no file of its own
    m_fileFormat.clear();
    refresh();
}

namespace {

// The largest picture the program reads, in pixels: what 512 MiB hold at four bytes a pixel, as
// every picture is held once read (a 100-megapixel camera's photo fits). Larger pictures are not
// pictures the program can show: reading them would freeze the window.
constexpr qint64 kHeldBytesPerPixel = 4;
constexpr qint64 kDefaultLargestPicture = (qint64(512) << 20) / kHeldBytesPerPixel;
qint64 g_largestPicture = kDefaultLargestPicture;

// The largest picture file read: what the program itself writes of the largest picture it reads,
// so that every picture it writes reads back. A 24-bit bitmap takes at most four bytes a pixel
// (each row is padded to four bytes: one pixel a row takes four), a 32-bit one four, and a JPEG
// far less; the room beyond is for a bitmap's headers and colour table.
qint64 largestPictureFile()
{
    constexpr qint64 bitmapBytesPerPixel = 4;
    constexpr qint64 headerRoom = 2048;
    return bitmapBytesPerPixel * g_largestPicture + headerRoom;
}
// A picture that has no file of its own is written at a quality that keeps a photo's detail.
constexpr int kJpegQuality = 95;

// One name per format, whether it comes from the reader or from a file's extension.
QByteArray normalisedFormat(const QByteArray& format)
{
    return format == "jpg" ? QByteArrayLiteral("jpeg") : format;
}

// A bitmap whose pixel data is cut short: Qt's reader fills the missing rows instead of failing,
// so the file's size is measured against what its header promises.
bool truncatedBitmap(QByteArrayView head, qint64 fileSize)
{
    if (!head.startsWith("BM") || head.size() < 26)
        return false; // not a bitmap, or too short for the reader to accept anyway
    const auto* d = reinterpret_cast<const uchar*>(head.data());
    const qint64 offBits = qFromLittleEndian<quint32>(d + 10);
    const quint32 dibSize = qFromLittleEndian<quint32>(d + 14);
    qint64 width = 0, height = 0, bpp = 0;
    quint32 compression = 0, imageSize = 0;
    if (dibSize == 12) {
        width = qFromLittleEndian<quint16>(d + 18);
        height = qFromLittleEndian<qint16>(d + 20);
        bpp = qFromLittleEndian<quint16>(d + 24);
    } else {
        if (head.size() < 38)
            return false;
        width = qFromLittleEndian<qint32>(d + 18);
        height = qFromLittleEndian<qint32>(d + 22);
        bpp = qFromLittleEndian<quint16>(d + 28);
        compression = qFromLittleEndian<quint32>(d + 30);
        imageSize = qFromLittleEndian<quint32>(d + 34);
    }
    if (compression != 0 && compression != 3 && compression != 6) // run-length or embedded data
        return imageSize != 0 && fileSize < offBits + imageSize;
    if (fileSize < offBits)
        return true;
    // A crafted header may promise more rows than any file can hold: compare by division, so
    // that rows x stride is never computed.
    const qint64 stride = ((qAbs(width) * bpp + 31) / 32) * 4;
    return stride != 0 && qAbs(height) > (fileSize - offBits) / stride;
}

} // namespace

QImage opaqueOnWhite(const QPixmap& picture)
{
    QImage image = picture.toImage();
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(image.devicePixelRatio());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

void PictureBox::setLargestPicture(qint64 pixels)
{
    g_largestPicture = pixels > 0 ? pixels : kDefaultLargestPicture;
}

bool PictureBox::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!SafeFile::openForReading(file) || file.size() > largestPictureFile())
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() > largestPictureFile() ||
        truncatedBitmap(QByteArrayView(bytes).first(qMin(bytes.size(), 64)), bytes.size()))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true); // a portrait shot from a phone is stored sideways, with a tag
    const auto tooLarge = [](QSize size) { return qint64(size.width()) * size.height() > g_largestPicture; };
    // The decoder's own limit, in whole megabytes, lets through the largest picture as any
    // format decodes it; a picture of fewer bytes a pixel (grey, say) is held to the limit by
    // its size, before and after the read.
    reader.setAllocationLimit(
        int(qMin<qint64>((kHeldBytesPerPixel * g_largestPicture + (1 << 20) - 1) >> 20, INT_MAX)));
    if (reader.size().isValid() && tooLarge(reader.size()))
        return false;
    const QByteArray format = normalisedFormat(reader.format()); // known before the read only
    const QImage image = reader.read();
    if (image.isNull() || tooLarge(image.size()))
        return false;
    setPicture(QPixmap::fromImage(image));
    m_file = bytes;
    m_fileFormat = format;
    return true;
}

bool PictureBox::saveToFile(const QString& path) const
{
    if (m_picture.isNull())
        return false;
    const QByteArray format = normalisedFormat(QFileInfo(path).suffix().toLower().toLatin1());
    if (!m_file.isEmpty() && m_fileFormat == format)
        return SafeFile::tryWrite(path, m_file); // the very file the picture came from
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "jpeg")
        writer.setQuality(kJpegQuality);
    if (!writer.write(opaqueOnWhite(m_picture)))
        return false;
    return SafeFile::tryWrite(path, bytes);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PictureBox::refresh()
{
    if (m_picture.isNull()) {
        clear();
        return;
    }
    QLabel::setPixmap(m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
