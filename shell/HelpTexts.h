#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program's help texts: each help window shows one topic, and the help document Guida.pdf
// is laid out from all of them. Each text is defined beside the window that shows it.
namespace HelpTexts {

struct Topic
{
    QString title;
    QStringList paragraphs;
};

// Paragraphs joined by CR LF CR LF: an empty line between them, none after the last.
QString join(const QStringList& paragraphs);

Topic avvio();        // start screen
Topic impostazioni(); // settings menu
Topic expDatabase();  // spreadsheet export of the record archive
Topic expClienti();   // spreadsheet export of the customer register
Topic database();     // record card
Topic clienti();      // customer card
// Further topics (record card, exports, customer card) are added by their windows.

// Every topic, in the order of the help document.
QList<Topic> all();

} // namespace HelpTexts
