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
