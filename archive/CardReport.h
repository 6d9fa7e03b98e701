#pragma once

#include "platform/Report.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QWidget;

// The one-page card documents of both cards: an A4 portrait page of fixed objects (folder picture,
// title bar, rows of a title cell beside a value cell, rules and a footer bar). The record card
// prints with its photo (22 rows) or without (24 rows); the customer card uses the 24-row page with
// its own name for the folder picture.
namespace CardReport {

// repScheda: 24 rows. pictureName names the folder picture ("frxPictureView1" on the record card's
// document, "imgLogo" on the customer card's).
Report::Template makeScheda(const QString& pictureName = QStringLiteral("frxPictureView1"));
// repFoto: the photo (imgFoto, 3:4 in its frame Shape1) top left, rows 1-6 beside it as narrow
// title strips over their values, rows 7-22 below it.
Report::Template makeFoto();

struct Row
{
    QString title;
    QString value;
};

// The footer: "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString footer(const QDateTime& when);

// Sets the page to portrait, the title bar, row n (1-based) of the rows given and the footer, then
// prepares the page. Texts go in as they are, each on one line.
void fill(Report::Template& report, const QString& title, const QList<Row>& rows, const QDateTime& when);

// The text a card control shows: an edit box, a combo edit box, a label or a plain-text box,
// looked up by objectName under card. A missing control is a failure (RuntimeError).
QString controlText(const QWidget* card, const QString& name);

} // namespace CardReport
