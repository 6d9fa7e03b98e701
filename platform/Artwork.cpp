/*
 * Draws the program's pictures at run time with QPainter. Icons share one recipe: styleFor picks
 * two gradient colours and a glyph, glossyRoundRect paints the shiny face, and either a shape
 * routine or the glyph text fills the middle. Banners, headings, command and tool pictures reuse
 * glossyRoundRect or icon(). The start, maker and photo pictures are free-standing scenes.
 * defaultPhoto keeps one silhouette built on its first call.
 */
#include "platform/Artwork.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Look of one icon: the gradient colours from the top to the bottom of its face, and the text
// drawn in its middle; an empty glyph marks the icons that icon() draws as shapes.
struct Style
{
    QColor top;
    QColor bottom;
    QString glyph;
};

// The return after the switch covers a value outside the enumeration, giving a grey face with no
// glyph.
Style styleFor(Artwork::Icon icon)
{
    using I = Artwork::Icon;
    switch (icon) {
    case I::Info:
        return {QColor(80, 150, 240), QColor(20, 70, 170), QStringLiteral("i")};
    case I::Help:
        return {QColor(90, 200, 120), QColor(20, 120, 60), QStringLiteral("?")};
    case I::Exit:
        // This glyph is never drawn: icon() paints Exit with drawPower.
        return {QColor(240, 90, 80), QColor(160, 20, 20), QStringLiteral("⏻")};
    case I::Copyright:
        return {QColor(160, 160, 170), QColor(70, 70, 90), QStringLiteral("©")};
    case I::Globe:
        return {QColor(90, 180, 240), QColor(20, 90, 160), QString()};
    case I::Pdf:
        return {QColor(235, 70, 60), QColor(150, 20, 20), QStringLiteral("PDF")};
    case I::Envelope:
        return {QColor(250, 210, 90), QColor(200, 140, 20), QStringLiteral("✉")};
    case I::Padlock:
        return {QColor(250, 200, 60), QColor(180, 120, 10), QString()};
    case I::Key:
        return {QColor(250, 200, 60), QColor(180, 120, 10), QStringLiteral("⚷")};
    case I::Logo:
        return {QColor(60, 110, 200), QColor(20, 40, 110), QStringLiteral("F")};
    case I::Folder:
        return {QColor(250, 200, 90), QColor(210, 140, 30), QString()};
    case I::Zoom:
        return {QColor(120, 180, 230), QColor(40, 90, 160), QStringLiteral("⚲")};
    case I::Attach:
        return {QColor(170, 170, 190), QColor(80, 80, 110), QStringLiteral("✎")};
    case I::Print:
        return {QColor(130, 140, 160), QColor(50, 60, 80), QStringLiteral("▤")};
    case I::Preview:
        return {QColor(120, 180, 230), QColor(40, 90, 160), QStringLiteral("◉")};
    case I::Excel:
        return {QColor(80, 190, 110), QColor(20, 110, 50), QStringLiteral("X")};
    case I::Search:
        return {QColor(120, 180, 230), QColor(40, 90, 160), QStringLiteral("⚲")};
    case I::Flag:
        return {QColor(240, 120, 80), QColor(180, 50, 20), QStringLiteral("⚑")};
    case I::New:
        return {QColor(110, 200, 120), QColor(30, 130, 50), QStringLiteral("+")};
    case I::First:
        return {QColor(90, 150, 230), QColor(30, 70, 160), QStringLiteral("|◀")};
    case I::Previous:
        return {QColor(90, 150, 230), QColor(30, 70, 160), QStringLiteral("◀")};
    case I::Next:
        return {QColor(90, 150, 230), QColor(30, 70, 160), QStringLiteral("▶")};
    case I::Last:
        return {QColor(90, 150, 230), QColor(30, 70, 160), QStringLiteral("▶|")};
    case I::Save:
        return {QColor(90, 130, 220), QColor(20, 50, 140), QStringLiteral("✔")};
    case I::Duplicate:
        return {QColor(160, 130, 220), QColor(80, 50, 150), QStringLiteral("◫")};
    case I::Close:
        return {QColor(240, 90, 80), QColor(160, 20, 20), QStringLiteral("✖")};
    case I::Customer:
        return {QColor(240, 160, 70), QColor(180, 90, 10), QStringLiteral("☺")};
    case I::Database:
        return {QColor(70, 130, 220), QColor(20, 50, 140), QStringLiteral("☰")};
    case I::Settings:
        return {QColor(150, 150, 170), QColor(60, 60, 90), QStringLiteral("⚙")};
    case I::Eraser:
        return {QColor(240, 150, 160), QColor(180, 60, 80), QStringLiteral("⌫")};
    case I::Restore:
        return {QColor(110, 200, 200), QColor(20, 120, 130), QStringLiteral("↺")};
    case I::Import:
        return {QColor(235, 60, 50), QColor(150, 10, 10), QStringLiteral("➜")};
    case I::Check:
        return {QColor(110, 200, 120), QColor(30, 130, 50), QStringLiteral("✓")};
    }
    return {Qt::gray, Qt::darkGray, QString()};
}

// Paints a rounded face with a vertical gradient and a darker outline, then a translucent white
// highlight. The highlight is inset 8% at each side and 5% at the top and ends 52% above the
// bottom, so on a 46 x 46 face it is about 38.6 x 19.8 pixels, with 70% of the face's radius.
void glossyRoundRect(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    QRectF shine = r.adjusted(r.width() * 0.08, r.height() * 0.05, -r.width() * 0.08, -r.height() * 0.52);
    QLinearGradient s(shine.topLeft(), shine.bottomLeft());
    s.setColorAt(0, QColor(255, 255, 255, 150));
    s.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(s);
    p.drawRoundedRect(shine, radius * 0.7, radius * 0.7);
}

void drawGlobe(QPainter& p, const QRectF& r)
{
    // The pen width scales with the square, about 1.6 pixels for the 24.9-pixel inner square of a
    // 48-pixel icon. An outline, a narrower ellipse for the meridians and the equator line make
    // the globe.
    p.setPen(QPen(Qt::white, r.width() / 16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    p.drawEllipse(r.adjusted(r.width() * 0.3, 0, -r.width() * 0.3, 0));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

// The power symbol: the fonts on the machine lack its character.
void drawPower(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Qt::white, r.width() / 8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at 120° and runs 300° anticlockwise to
    // 60°, leaving a 60° gap centred at the top. The vertical stroke drawn next passes through
    // that gap, from just above the square to its centre.
    p.drawArc(r.adjusted(r.width() * 0.05, r.height() * 0.1, -r.width() * 0.05, 0), 120 * 16, 300 * 16);
    p.drawLine(QPointF(r.center().x(), r.top() - r.height() * 0.05), QPointF(r.center().x(), r.center().y()));
}

void drawPadlock(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Qt::white, r.width() / 10));
    p.setBrush(Qt::NoBrush);
    // The shackle is the upper half of an ellipse over the top 70% of the square, widest at 35%;
    // the filled body drawn next starts at 40% and covers the lower 60%.
    p.drawArc(QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.56, r.height() * 0.7), 0, 180 * 16);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.6), 3, 3);
}

void drawFolder(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(140, 90, 10), 1));
    p.setBrush(QColor(255, 235, 160));
    QPainterPath path;
    // The outline rises to a tab along the left 40% at 20% height, steps down to 32% by half the
    // width, then runs to the right edge and down to the bottom.
    path.moveTo(r.left(), r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.32);
    path.lineTo(r.right(), r.top() + r.height() * 0.32);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}

} // namespace

QPixmap Artwork::icon(Icon which, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Style st = styleFor(which);
    // The face is inset one pixel on each side so its outline stays inside the pixmap; for the
    // default 48 it is 46 x 46 with a corner radius of 10.56.
    const QRectF face(1, 1, size - 2, size - 2);
    glossyRoundRect(p, face, st.top, st.bottom, size * 0.22);
    // The inner square is 22% of the size in from each side of the face, about 24.9 pixels for
    // size 48; the shape routines draw in it.
    const QRectF inner = face.adjusted(size * 0.22, size * 0.22, -size * 0.22, -size * 0.22);
    if (which == Icon::Globe) {
        drawGlobe(p, inner);
    } else if (which == Icon::Exit) {
        drawPower(p, inner);
    } else if (which == Icon::Padlock) {
        drawPadlock(p, inner);
    } else if (which == Icon::Folder) {
        drawFolder(p, inner);
    } else {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // Glyphs of more than one character get the smaller share: at size 48, "PDF" or "|◀" are
        // set at 14 pixels, a single character at 26.
        f.setPixelSize(int(size * (st.glyph.size() > 1 ? 0.3 : 0.55)));
        p.setFont(f);
        // A dark translucent copy, one pixel down and right, is drawn first so the white glyph on
        // top seems to cast a shadow.
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(face.translated(1, 1), Qt::AlignCenter, st.glyph);
        p.setPen(Qt::white);
        p.drawText(face, Qt::AlignCenter, st.glyph);
    }
    return pm;
}

QPixmap Artwork::banner(const QString& text, const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Corner radius is 30% of the height, 19.2 pixels for the default 64.
    glossyRoundRect(p, QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(70, 120, 210),
                    QColor(18, 45, 110), size.height() * 0.3);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(size.height() * 0.42));
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QRectF(2, 2, size.width(), size.height()), Qt::AlignCenter, text);
    p.setPen(QColor(250, 250, 255));
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, text);
    return pm;
}

namespace {

// How the two heading styles differ.
struct HeadingLook
{
    bool band;       // on the glossy banner, or on a clear ground
    int inset;       // icon's distance from the top and bottom edges
    int left;        // icon's distance from the left edge
    int gap;         // from the icon to the words' room
    int rightMargin; // right of the words' room
    qreal fontShare; // font pixel size as a share of the height
    QColor shadow;
    qreal shadowOffset;
    QColor ink;
    Qt::Alignment alignment;
};

const HeadingLook kHeadingLooks[] = {
    {true, 7, 10, 10, 12, 0.42, QColor(0, 0, 0, 110), 2, QColor(250, 250, 255), Qt::AlignCenter},
    {false, 4, 8, 16, 4, 0.4, QColor(0, 0, 0, 60), 1.5, QColor(24, 52, 110),
     Qt::AlignVCenter | Qt::AlignLeft},
};

} // namespace

QPixmap Artwork::heading(const QString& text, const IconPainter& icon, const QSize& size, HeadingStyle style)
{
    const HeadingLook& look = kHeadingLooks[style == HeadingStyle::Band ? 0 : 1];
    // The band style starts from a banner with no words, so only its glossy face is kept and the
    // words are drawn afterwards with this look's alignment.
    QPixmap pm = look.band ? banner(QString(), size) : QPixmap(size);
    if (!look.band)
        pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The icon's square takes the height less both insets: for a 520 x 64 band it is 50. The
    // words' room then starts at 10 + 50 + 10 = 70 and is 520 - 70 - 12 = 438 wide.
    const int side = size.height() - 2 * look.inset;
    icon(p, QRectF(look.left, look.inset, side, side));
    const int roomLeft = look.left + side + look.gap;
    const QRectF room(roomLeft, 0, size.width() - roomLeft - look.rightMargin, size.height());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    int pixels = int(size.height() * look.fontShare);
    f.setPixelSize(pixels);
    // Starting from the height share, 26 pixels for a 64-high band, the font loses one pixel at a
    // time until the text fits the room. It never goes below 10, so text still too wide at 10 is
    // drawn at 10.
    while (pixels > 10 && QFontMetrics(f).horizontalAdvance(text) > room.width())
        f.setPixelSize(--pixels);
    p.setFont(f);
    p.setPen(look.shadow);
    p.drawText(room.translated(look.shadowOffset, look.shadowOffset), look.alignment, text);
    p.setPen(look.ink);
    p.drawText(room, look.alignment, text);
    return pm;
}

QPixmap Artwork::heading(const QString& text, Icon which, const QSize& size, HeadingStyle style)
{
    // The stock icon is drawn at the square's width, truncated to whole pixels, with its top-left
    // at the square's corner.
    const auto painted = [which](QPainter& p, const QRectF& square) {
        p.drawPixmap(square.topLeft(), icon(which, int(square.width())));
    };
    return heading(text, painted, size, style);
}

QPixmap Artwork::commandPicture(const QString& caption, Icon which, const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    glossyRoundRect(p, QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(250, 252, 255),
                    QColor(190, 205, 230), 14);
    // The icon takes the height less 12-pixel margins above and below: 66 pixels for the default
    // 220 x 90. That leaves the caption a room from x = 84 that is 130 wide.
    const int is = size.height() - 24;
    p.drawPixmap(12, 12, icon(which, is));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The caption is a fifth of the picture's height but at least 12 pixels: 18 for the default.
    f.setPixelSize(qMax(12, size.height() / 5));
    p.setFont(f);
    p.setPen(QColor(20, 45, 100));
    p.drawText(QRectF(is + 18, 0, size.width() - is - 24, size.height()), Qt::AlignCenter | Qt::TextWordWrap,
               caption);
    return pm;
}

QPixmap Artwork::toolPicture(const QString& caption, Icon which, const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon is the height less 20 pixels, 44 for the default 72 x 64, centred across at x = 14;
    // the caption fills the 18 pixels below it.
    const int is = size.height() - 20;
    p.drawPixmap((size.width() - is) / 2, 1, icon(which, is));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 40, 80));
    p.drawText(QRectF(0, is + 2, size.width(), size.height() - is - 2), Qt::AlignHCenter | Qt::AlignTop,
               caption);
    return pm;
}

QPixmap Artwork::defaultStartPicture()
{
    const QSize size(912, 409);
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(0.6, QColor(190, 220, 245));
    sky.setColorAt(1, QColor(240, 230, 200));
    p.fillRect(pm.rect(), sky);
    QRadialGradient sun(QPointF(720, 110), 70);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 220, 120, 0));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(720, 110), 70, 70);
    const QColor hills[] = {QColor(110, 150, 110), QColor(70, 120, 70), QColor(40, 90, 50)};
    // Three hill layers with bases at 250, 300 and 350, each darker; later layers are painted over
    // earlier ones.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath path;
        const int base = 250 + layer * 50;
        path.moveTo(0, size.height());
        // Points are placed every 16 pixels; 912 is a multiple of 16, so the last one lies on the
        // right edge. Each y mixes waves of up to 40 and 20 pixels around the base, with phase and
        // wavelength shifted per layer.
        for (int x = 0; x <= size.width(); x += 16) {
            const double y =
                base - 40 * std::sin((x + layer * 170) / (120.0 + layer * 40)) - 20 * std::cos(x / 57.0);
            path.lineTo(x, y);
        }
        path.lineTo(size.width(), size.height());
        path.closeSubpath();
        p.setBrush(hills[layer]);
        p.drawPath(path);
    }
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(QRectF(16, 16, 470, 64), 10, 10);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(28, 20, 450, 56), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Questa immagine può essere personalizzata dal menu Impostazioni."));
    return pm;
}

QPixmap Artwork::white(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    return pm;
}

QPixmap Artwork::samplePhoto(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(200, 215, 235));
    g.setColorAt(1, QColor(120, 140, 170));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 250));
    const double w = size.width();
    // The head is an ellipse at 36% of the height, 40% of the width across. The shoulders are
    // centred at 95% of the height, so their lower part runs past the bottom edge and is cut off
    // by the pixmap.
    p.drawEllipse(QPointF(w / 2, size.height() * 0.36), w * 0.2, w * 0.22);
    p.drawEllipse(QPointF(w / 2, size.height() * 0.95), w * 0.42, size.height() * 0.32);
    return pm;
}

QPixmap Artwork::makerPicture()
{
    QPixmap pm(625, 380);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 625, 380);
    g.setColorAt(0, QColor(20, 35, 70));
    g.setColorAt(1, QColor(70, 110, 180));
    p.fillRect(pm.rect(), g);
    p.drawPixmap(40, 120, icon(Icon::Logo, 140));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(56);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(210, 120, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Faldoria"));
    f.setPixelSize(20);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(212, 200, 400, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Il tuo archivio personale, su misura."));
    return pm;
}

QPixmap Artwork::webLinkPicture(const QString& address)
{
    return commandPicture(address, Icon::Globe, {300, 40});
}

QPixmap Artwork::defaultPhoto()
{
    // Built on the first call only and kept for the program's life; each call returns a QPixmap
    // sharing that one picture's data.
    static const QPixmap picture = samplePhoto(QSize(230, 307));
    return picture;
}
