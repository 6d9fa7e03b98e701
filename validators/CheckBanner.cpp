/*
 * Draws the banner picture of each check dialog. Each of four painter routines draws one icon in a
 * given rectangle, sizing every shape as a fraction of that rectangle so the icon scales with it.
 * picture picks one routine by the row's icon value and passes it, with the heading and size, to
 * Artwork::heading, which returns the pixmap. Each routine sets its own pen and brush before
 * drawing.
 */
#include "validators/CheckBanner.h"

#include "platform/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The card has a diagonal gradient from a lighter to a darker shade of the colour and an outline
// in a still darker shade. The corner radius is 12% of the height, so a 40-pixel-high card gets
// 4.8-pixel corners.
void card(QPainter& p, const QRectF& r, const QColor& colour)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(120));
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() * 0.12, r.height() * 0.12);
}

void drawTaxCode(QPainter& p, const QRectF& r)
{
    // The card keeps the full width but loses 15% of the height at top and bottom.
    const QRectF c = r.adjusted(0, r.height() * 0.15, 0, -r.height() * 0.15);
    card(p, c, QColor(120, 170, 230));
    const QRectF face(c.left() + c.width() * 0.08, c.top() + c.height() * 0.18, c.width() * 0.32,
                      c.height() * 0.64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(
        QRectF(face.center().x() - face.width() * 0.25, face.top(), face.width() * 0.5, face.width() * 0.5));
    // Qt angles count sixteenths of a degree, so 0 to 180*16 is the upper half of an ellipse
    // starting 55% down the face area, under the round head.
    p.drawChord(QRectF(face.left(), face.top() + face.height() * 0.55, face.width(), face.height() * 0.9), 0,
                180 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 230), c.height() * 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = c.top() + c.height() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(c.left() + c.width() * 0.5, y), QPointF(c.right() - c.width() * 0.1, y));
    }
}

void drawEmblem(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(180, 140, 30), r.width() * 0.06));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(40, 150, 80));
    g.setColorAt(1, QColor(15, 90, 45));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    QPainterPath star;
    const QPointF c = r.center();
    const qreal outer = r.width() * 0.34;
    // The ten points alternate between the outer radius, 34% of the width, and 42% of it. They
    // step 36 degrees, starting straight up because y points down. For a 60-pixel width that is
    // 20.4 and about 8.6 pixels.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : outer * 0.42;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(star);
}

void drawCards(QPainter& p, const QRectF& r)
{
    const QSizeF size(r.width() * 0.8, r.height() * 0.5);
    const QColor colours[] = {QColor(40, 110, 200), QColor(240, 150, 30), QColor(60, 160, 90)};
    for (int i = 0; i < 3; ++i) {
        // Each card sits 10% of the width right and 22% of the height below the previous one, so
        // later cards overlap earlier ones.
        const QRectF c(QPointF(r.left() + i * r.width() * 0.1, r.top() + i * r.height() * 0.22), size);
        card(p, c, colours[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 40, 200));
        p.drawRect(QRectF(c.left(), c.top() + c.height() * 0.2, c.width(), c.height() * 0.15));
    }
    // This is the same corner as the third card (i = 2 gives 0.2 and 0.44), so the chip lands on
    // the topmost card. The pen is still NoPen from the loop.
    const QRectF last(QPointF(r.left() + 0.2 * r.width(), r.top() + 0.44 * r.height()), size);
    p.setBrush(QColor(230, 195, 80));
    p.drawRoundedRect(QRectF(last.left() + last.width() * 0.1, last.top() + last.height() * 0.5,
                             last.width() * 0.2, last.height() * 0.3),
                      2, 2);
}

void drawBank(QPainter& p, const QRectF& r)
{
    const QColor stone(70, 95, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    QPainterPath roof;
    roof.moveTo(r.left(), r.top() + r.height() * 0.32);
    roof.lineTo(r.center().x(), r.top() + r.height() * 0.05);
    roof.lineTo(r.right(), r.top() + r.height() * 0.32);
    roof.closeSubpath();
    p.drawPath(roof);
    const qreal colTop = r.top() + r.height() * 0.38;
    const qreal colBottom = r.top() + r.height() * 0.8;
    for (int i = 0; i < 4; ++i) {
        // The four columns start at 10%, 33%, 56% and 79% of the width and are 11% wide, so the
        // last ends at 90%, mirroring the first one's 10% margin.
        const qreal x = r.left() + r.width() * (0.1 + 0.23 * i);
        p.drawRect(QRectF(x, colTop, r.width() * 0.11, colBottom - colTop));
    }
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.84, r.width(), r.height() * 0.1));
}

} // namespace

QPixmap CheckBanner::picture(CheckDialogRow::Picture icon, const QString& heading, const QSize& size)
{
    const auto painted = [icon](QPainter& p, const QRectF& square) {
        // The switch has no default, so a value outside the four pictures draws no icon.
        switch (icon) {
        case CheckDialogRow::Picture::TaxCode:
            drawTaxCode(p, square);
            break;
        case CheckDialogRow::Picture::Emblem:
            drawEmblem(p, square);
            break;
        case CheckDialogRow::Picture::Cards:
            drawCards(p, square);
            break;
        case CheckDialogRow::Picture::Bank:
            drawBank(p, square);
            break;
        }
    };
    return Artwork::heading(heading, painted, size, Artwork::HeadingStyle::Plain);
}
