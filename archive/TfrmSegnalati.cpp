#include "archive/TfrmSegnalati.h"

#include "archive/ArchiveFile.h"
#include "archive/RecordList.h"
#include "archive/RecordListCard.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ResultListPanel.h"
#include "platform/Widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <exception>

QString TfrmSegnalati::s_lastFind;

TfrmSegnalati::TfrmSegnalati(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("frmSegnalati"));
    setWindowTitle(QStringLiteral(" Riepilogo record segnalati"));
    FormCreate();
}

void TfrmSegnalati::FormCreate()
{
    Formats::setItalian();
    ResultListPanel::frameWindow(this);

    m_panContainer = new ResultListPanel(this, false);
    m_panContainer->connectTo(this);
}

void TfrmSegnalati::FormShow()
{
    s_lastFind.clear();
    m_panContainer->txtTrova->clear();
    ResultLines found;
    try {
        RecordFile file = subApriDatabase();
        m_panContainer->clear();
        RecordList::flaggedLines(file, found);
        file.close();
    } catch (const std::exception&) {
        // Silent: the list shows the lines found before the failure.
    }
    m_panContainer->showLines(std::move(found));
    m_panContainer->txtTrova->setFocus();
}

void TfrmSegnalati::FormClose()
{
    m_panContainer->clear();
}

void TfrmSegnalati::btnTrovaClick()
{
    m_panContainer->findInList(s_lastFind);
}

void TfrmSegnalati::lstRecordsDblClick()
{
    RecordListCard::load(m_panContainer->selectedRecord());
    close();
}

void TfrmSegnalati::btnStampaClick()
{
    m_panContainer->printList(QStringLiteral("Riepilogo record segnalati"));
}

void TfrmSegnalati::btnChiudiClick()
{
    close();
}
