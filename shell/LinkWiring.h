#pragma once

#include "platform/Guard.h"
#include "platform/Widgets.h"

// The link of the help, information and about windows: the text link and the picture beside it
// share the window's lnkWebMouseDown / lnkWebMouseUp / lnkWebClick handlers.
template <class Form> void wireLink(Form* form, TextLink* link, PictureCommand* picture)
{
    QObject::connect(link, &TextLink::pressed, form, guarded(form, &Form::lnkWebMouseDown));
    QObject::connect(link, &TextLink::released, form, guarded(form, &Form::lnkWebMouseUp));
    QObject::connect(link, &TextLink::clicked, form, guarded(form, &Form::lnkWebClick));
    QObject::connect(picture, &PictureCommand::pressed, form, guarded(form, &Form::lnkWebMouseDown));
    QObject::connect(picture, &PictureCommand::released, form, guarded(form, &Form::lnkWebMouseUp));
    QObject::connect(picture, &PictureCommand::clicked, form, guarded(form, &Form::lnkWebClick));
}

// Heading artwork: the words on a glossy band with an icon at its left end; the words shrink
// to fit the room right of the icon.
#include "platform/Artwork.h"
#include <QFontMetrics>
#include <QPainter>

inline QPixmap headingArtwork(const QString& text, Artwork::Icon icon, const QSize& size)
{
    QPixmap pm = Artwork::banner(QString(), size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int side = size.height() - 14;
    p.drawPixmap(10, 7, Artwork::icon(icon, side));
    const QRect room(side + 20, 0, size.width() - side - 32, size.height());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    int pixels = int(size.height() * 0.42);
    f.setPixelSize(pixels);
    while (pixels > 10 && QFontMetrics(f).horizontalAdvance(text) > room.width())
        f.setPixelSize(--pixels);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(room.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(QColor(250, 250, 255));
    p.drawText(room, Qt::AlignCenter, text);
    return pm;
}
