#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QRectF;

// The program's pictures, drawn rather than shipped: title artwork, picture commands, icons
// and the default pictures.
namespace Artwork {

enum class Icon {
    Info,
    Help,
    Exit,
    Copyright,
    Globe,
    Pdf,
    Envelope,
    Padlock,
    Key,
    Logo,
    Folder,
    Zoom,
    Attach,
    Print,
    Preview,
    Excel,
    Search,
    Flag,
    New,
    First,
    Previous,
    Next,
    Last,
    Save,
    Duplicate,
    Close,
    Customer,
    Database,
    Settings,
    Eraser,
    Restore,
    Import,
    Check
};

QPixmap icon(Icon icon, int size = 48);
// Title artwork: the words on a glossy band.
QPixmap banner(const QString& text, const QSize& size = {520, 64});
// Heading artwork: the words with an icon at their left. On a band: light words centred on the
// glossy band; plain: dark words left-aligned on a clear ground. The words shrink to fit the room
// right of the icon. The icon is painted into the square the height leaves for it.
enum class HeadingStyle { Band, Plain };
using IconPainter = std::function<void(QPainter& painter, const QRectF& square)>;
QPixmap heading(const QString& text, const IconPainter& icon, const QSize& size,
                HeadingStyle style = HeadingStyle::Band);
QPixmap heading(const QString& text, Icon icon, const QSize& size, HeadingStyle style = HeadingStyle::Band);
// A large picture command: icon and caption on a rounded button face.
QPixmap commandPicture(const QString& caption, Icon icon, const QSize& size = {220, 90});
// A small toolbar command: icon above its caption.
QPixmap toolPicture(const QString& caption, Icon icon, const QSize& size = {72, 64});

// The built-in start picture (912 x 409), with its caption saying it can be customised.
QPixmap defaultStartPicture();
// A white picture of the given size (2 x 2 for the eraser, 230 x 307 for the card photo).
QPixmap white(const QSize& size);
// The default picture: a silhouette, 230 x 307, wherever a photo is missing or cannot be read.
QPixmap defaultPhoto();
// The silhouette drawn at any size; defaultPhoto() is it at 230 x 307.
QPixmap samplePhoto(const QSize& size = {230, 307});
// The maker's picture of the about window (625 x 380).
QPixmap makerPicture();
// The web-link picture of the start screen.
QPixmap webLinkPicture(const QString& address);

} // namespace Artwork
