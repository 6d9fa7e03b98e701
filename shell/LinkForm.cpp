/*
 * Base for the link windows. buildLink creates the text link and the close button, then routes
 * both the link and a given picture to one set of press, release and click handlers. Either
 * control therefore gives the same pressed look and opens linkTarget().
 */
#include "shell/LinkForm.h"

#include "platform/Guard.h"
#include "platform/TMisc.h"
#include "platform/Widgets.h"

#include <QPushButton>

namespace {

void wireToLink(LinkForm* form, ClickableLabel* source)
{
    QObject::connect(source, &ClickableLabel::pressed, form, guarded(form, &LinkForm::lnkWebMouseDown));
    QObject::connect(source, &ClickableLabel::released, form, guarded(form, &LinkForm::lnkWebMouseUp));
    QObject::connect(source, &ClickableLabel::clicked, form, guarded(form, &LinkForm::lnkWebClick));
}

} // namespace

LinkForm::LinkForm(QWidget* owner) : TForm(owner) {}

void LinkForm::buildLink(const QString& text, PictureCommand* picture)
{
    lnkWeb = new TextLink(text, this, QStringLiteral("lnkWeb"));
    btnChiudi =
        Ui::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {.minimumSize = {110, 34}});
    connect(btnChiudi, &QPushButton::clicked, this, guarded(this, &LinkForm::btnChiudiClick));
    wireToLink(this, lnkWeb);
    wireToLink(this, picture);
}

void LinkForm::btnChiudiClick()
{
    close();
}

// Also reached from the picture, so pressing the picture changes the text link's look too.
void LinkForm::lnkWebMouseDown()
{
    lnkWeb->setPressedLook(true);
}

void LinkForm::lnkWebMouseUp()
{
    lnkWeb->setPressedLook(false);
}

void LinkForm::lnkWebClick()
{
    lnkWeb->setPressedLook(false);
    TMisc::Open(linkTarget());
}
