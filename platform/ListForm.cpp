/*
 * Drives a list window: creation sets the Italian formats and builds the result panel, each
 * showing clears the last search and refills the panel through the subclass's fillFromFile, and a
 * double-click loads the selected record through load and closes the window.
 */
#include "platform/ListForm.h"

#include "platform/Platform.h"
#include "platform/ResultListPanel.h"

#include <QLineEdit>
#include <exception>

ListForm::ListForm(QWidget* owner, const Setup& setup) : TForm(owner), m_setup(setup)
{
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(QString::fromUtf8(setup.caption));
    FormCreate();
}

void ListForm::FormCreate()
{
    Formats::setItalian();
    ResultListPanel::frameWindow(this);

    m_panContainer = new ResultListPanel(this, false);
    m_panContainer->connectTo(this);
}

void ListForm::FormShow()
{
    // The search text kept across openings is cleared along with the box, so each showing starts a
    // fresh search.
    m_setup.lastFind->clear();
    m_panContainer->txtTrova->clear();
    ResultLines found;
    try {
        m_panContainer->clear();
        fillFromFile(found);
    } catch (const std::exception&) {
        // Silent: the list shows the lines found before the failure.
    }
    // Reached whether or not fillFromFile threw, because found lives outside the try block; the
    // collected lines are moved into the panel.
    m_panContainer->showLines(std::move(found));
    m_panContainer->txtTrova->setFocus();
}

void ListForm::FormClose()
{
    m_panContainer->clear();
}

void ListForm::btnTrovaClick()
{
    m_panContainer->findInList(*m_setup.lastFind);
}

void ListForm::lstRecordsDblClick()
{
    // Each line carries its record number: exactly the clicked record is loaded.
    if (const qint32 number = m_panContainer->selectedRecord(); number > 0)
        load(number);
    // The window closes even when no line is selected, that is when selectedRecord is not
    // positive.
    close();
}

void ListForm::btnStampaClick()
{
    m_panContainer->printList(QString::fromUtf8(m_setup.printTitle));
}

void ListForm::btnChiudiClick()
{
    close();
}
