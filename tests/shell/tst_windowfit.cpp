// Every window of the program fits a laptop's work area of 1280 x 720: its least size, with the
// window manager's frame around it, is no larger, and once it is shown at that size (a sizeable
// window filling the work area, a fixed window at its own size) no control is drawn over another,
// none is cut off by its window or a panel, none is squeezed below the room its text needs, a text
// of the user's fitted into its label is shown whole or elided with the text in its tooltip, a
// highlight frame covers nothing but its own box, and a window that can scroll its content does not
// need to. Run offscreen, the screen is made the size of the work area.
// Every edit box of those windows holds one line, whatever is pasted into it.
#include "archive/TfrmAllegaCartella.h"
#include "archive/TfrmAnteprimaPrev.h"
#include "archive/TfrmCartella.h"
#include "archive/TfrmDatabase.h"
#include "archive/TfrmExpDatabase.h"
#include "archive/TfrmSegnalati.h"
#include "archive/TfrmStampaDatabase.h"
#include "archive/TfrmTrovaDatabase.h"
#include "archive/TfrmZoom.h"
#include "customers/TfrmClienti.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/FittingLabel.h"
#include "platform/PasteRules.h"
#include "shell/Globals.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmGuida.h"
#include "shell/TfrmImpostaAvvio.h"
#include "shell/TfrmImpostaCampi.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmMenuImpostazioni.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"
#include "tests/common/TestSupport.h"
#include "validators/TfrmCarta.h"
#include "validators/TfrmCodFisc.h"
#include "validators/TfrmIban.h"
#include "validators/TfrmPartitaIva.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

namespace {

// A 1366 x 768 or 1280 x 800 laptop screen leaves about 720 to 770 pixels of height under a desktop
// panel: the windows fit the smaller of these.
constexpr QSize kWorkArea(1280, 720);
// What the window manager's frame takes from it: the borders, and a title bar as tall as a header
// bar of the larger desktops (openbox's is 18 pixels high, GNOME's 37).
constexpr QSize kFrame(10, 40);
// The client area a window may use.
constexpr QSize kRoom(kWorkArea.width() - kFrame.width(), kWorkArea.height() - kFrame.height());

TForm* mainWindow(const QString& name)
{
    for (QWidget* w : Program::windows())
        if (w->objectName() == name)
            return static_cast<TForm*>(w);
    qFatal("no main window %s", qPrintable(name));
}

// A secondary window, made fresh over the window that opens it.
std::unique_ptr<TForm> makeSecondary(const QString& kind)
{
    if (kind == QLatin1String("attachments"))
        return std::make_unique<TfrmAllegaCartella>(frmDatabase);
    if (kind == QLatin1String("folder"))
        return std::make_unique<TfrmCartella>(frmDatabase);
    if (kind == QLatin1String("zoom"))
        return std::make_unique<TfrmZoom>(frmDatabase);
    if (kind == QLatin1String("print"))
        return std::make_unique<TfrmStampaDatabase>(frmDatabase);
    if (kind == QLatin1String("preview"))
        return std::make_unique<TfrmAnteprimaPrev>(frmDatabase);
    if (kind == QLatin1String("record export"))
        return std::make_unique<TfrmExpDatabase>(frmDatabase);
    if (kind == QLatin1String("customer export"))
        return std::make_unique<TfrmExpClienti>(frmClienti);
    if (kind.startsWith(QLatin1String("record search")))
        return std::make_unique<TfrmTrovaDatabase>(frmDatabase);
    if (kind == QLatin1String("flagged list"))
        return std::make_unique<TfrmSegnalati>(frmDatabase);
    if (kind.startsWith(QLatin1String("customer search")))
        return std::make_unique<TfrmTrovaClienti>(frmClienti);
    if (kind == QLatin1String("recontact list"))
        return std::make_unique<TfrmRicontatta>(frmClienti);
    if (kind == QLatin1String("info"))
        return std::make_unique<TfrmInfo>(frmAvvio);
    if (kind == QLatin1String("about"))
        return std::make_unique<TfrmSplash>(frmAvvio);
    if (kind == QLatin1String("help"))
        return std::make_unique<TfrmGuida>(frmAvvio);
    if (kind == QLatin1String("tax code check"))
        return std::make_unique<TfrmCodFisc>(frmClienti);
    if (kind == QLatin1String("VAT number check"))
        return std::make_unique<TfrmPartitaIva>(frmClienti);
    if (kind == QLatin1String("payment card check"))
        return std::make_unique<TfrmCarta>(frmClienti);
    if (kind == QLatin1String("IBAN check"))
        return std::make_unique<TfrmIban>(frmClienti);
    qFatal("no secondary window %s", qPrintable(kind));
}

bool isHighlightFrame(const QWidget* w)
{
    return qobject_cast<const QFrame*>(w) && w->objectName().startsWith(QLatin1String("eff"));
}

// The controls a user reads or works: texts, pictures, boxes, buttons, lists, grids.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// The box a highlight frame surrounds: effX goes with txtX.
QString boxOfFrame(const QWidget* frame)
{
    return QStringLiteral("txt") + frame->objectName().mid(3);
}

QString describe(const QWidget* w, const QRect& r)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(w->metaObject()->className());
        if (auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
            name += QStringLiteral(" \"%1\"").arg(label->text().left(30));
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            name += QStringLiteral(" \"%1\"").arg(button->text());
        else if (w->parentWidget())
            name += QStringLiteral(" in ") + w->parentWidget()->objectName();
    }
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether w, or a widget between it and the window, is an inner part of a control (the line
// edit of a combo box, the viewport of a list): those parts are the control's business.
bool insideControl(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p) && !qobject_cast<const QLabel*>(p))
            return true;
    return false;
}

// The least size the widget can be given without cutting what it shows, as a layout sees it.
QSize leastSize(const QWidget* w)
{
    const QSizePolicy policy = w->sizePolicy();
    const QSize hint = w->minimumSizeHint().expandedTo({0, 0});
    const QSize preferred = w->sizeHint().expandedTo({0, 0});
    const auto least = [](QSizePolicy::Policy p, int minHint, int prefHint) {
        if (p == QSizePolicy::Ignored)
            return 0;
        return (p & QSizePolicy::ShrinkFlag) ? minHint : std::max(minHint, prefHint);
    };
    // A minimum set by the program can only add to it: a fixed size below what the text needs
    // cuts the text all the same.
    return QSize(least(policy.horizontalPolicy(), hint.width(), preferred.width()),
                 least(policy.verticalPolicy(), hint.height(), preferred.height()))
        .expandedTo(w->minimumSize());
}

// The smallest type a text of the user's may be shrunk to: the size of the program's body text.
constexpr qreal kLeastPoints = 10;

// Everything wrong with the window as it stands, one line per fault.
QStringList faults(QWidget* window)
{
    QStringList found;
    struct Item
    {
        QWidget* widget;
        QRect rect; // in window coordinates
    };
    QList<Item> controls;
    QList<Item> frames;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || insideControl(w, window))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (isHighlightFrame(w)) {
            // Hidden until its box has the focus: checked wherever its box is shown.
            auto* box = window->findChild<QWidget*>(boxOfFrame(w));
            if (box && box->isVisibleTo(window))
                frames.append({w, r});
            continue;
        }
        if (!isControl(w) || !w->isVisibleTo(window))
            continue;
        controls.append({w, r});

        // Cut off by the window or by a panel it lies in.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect clip(p->mapTo(window, QPoint(0, 0)), p->size());
            if (!clip.contains(r)) {
                found << QStringLiteral("%1 is cut off by %2")
                             .arg(describe(w, r),
                                  p == window ? QStringLiteral("the window") : describe(p, clip));
                break;
            }
            if (p == window)
                break;
        }
        if (auto* fitted = qobject_cast<const FittingLabel*>(w)) {
            for (const QString& fault : fittedTextFaults(fitted, kLeastPoints))
                found << describe(w, r) + QStringLiteral(": ") + fault;
        } else if (auto* label = qobject_cast<const QLabel*>(w);
                   label && !label->wordWrap() && !label->text().isEmpty() &&
                   label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
            // A one-line text wider than its label is cut wherever the label's policy lets it be.
            const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            if (needed > label->contentsRect().width() + 0.5)
                found << QStringLiteral("%1 cuts its text \"%2\" (%3 wide)")
                             .arg(describe(w, r), label->text())
                             .arg(needed);
        }
        // Squeezed below the room its text or picture needs.
        const QSize least = leastSize(w);
        if (w->width() < least.width() || w->height() < least.height())
            found << QStringLiteral("%1 is squeezed below %2x%3")
                         .arg(describe(w, r))
                         .arg(least.width())
                         .arg(least.height());
        else if (w->hasHeightForWidth() && w->height() < w->heightForWidth(w->width()))
            found << QStringLiteral("%1 is too low for its text (%2 needed)")
                         .arg(describe(w, r))
                         .arg(w->heightForWidth(w->width()));
    }

    const auto related = [](const QWidget* a, const QWidget* b) {
        return a->isAncestorOf(b) || b->isAncestorOf(a);
    };
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i].rect.intersects(controls[j].rect) &&
                !related(controls[i].widget, controls[j].widget))
                found << QStringLiteral("%1 overlaps %2")
                             .arg(describe(controls[i].widget, controls[i].rect),
                                  describe(controls[j].widget, controls[j].rect));
    // A highlight frame lies behind its box and reaches a little beyond it, over nothing else.
    for (const Item& frame : frames)
        for (const Item& c : controls)
            if (frame.rect.intersects(c.rect) && c.widget->objectName() != boxOfFrame(frame.widget) &&
                !c.widget->isAncestorOf(frame.widget))
                found << QStringLiteral("highlight frame %1 covers %2")
                             .arg(describe(frame.widget, frame.rect), describe(c.widget, c.rect));

    // A window that scrolls its content needs no scrolling in the work area, and its own background
    // shows through the scroll area.
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (area->window() != window || !area->isVisibleTo(window))
            continue;
        if (area->viewport()->autoFillBackground() || area->widget()->autoFillBackground())
            found << QStringLiteral("%1 hides the window's background").arg(describe(area, area->geometry()));
        if (area->verticalScrollBar()->isVisibleTo(window) ||
            area->horizontalScrollBar()->isVisibleTo(window))
            found << QStringLiteral("%1 scrolls: its content needs %2x%3")
                         .arg(describe(area, area->geometry()))
                         .arg(area->widget()->minimumSizeHint().width())
                         .arg(area->widget()->minimumSizeHint().height());
    }
    return found;
}

// The settings file with the archive's name and subtitle.
QByteArray archiveNames(const QString& name, const QString& subtitle)
{
    return "\xEF\xBB\xBF[Database]\nNome Rivavoza=" + name.toUtf8() +
           "\nSottotitolo Rivavoza=" + subtitle.toUtf8() + "\n";
}

// The settings file with the titles of the first fields.
QByteArray fieldTitles(const QStringList& titles)
{
    QByteArray ini("\xEF\xBB\xBF[Nome campi]\n");
    for (qsizetype i = 0; i < titles.size(); ++i)
        ini += QStringLiteral("Campo %1=%2\n").arg(i + 1, 2, 10, QLatin1Char('0')).arg(titles[i]).toUtf8();
    return ini;
}

void settle(QWidget* window)
{
    for (int i = 0; i < 3; ++i) {
        if (window->layout())
            window->layout()->activate();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowTestFixture> m_fixture;

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), kWorkArea);
        // A run with one font family only (the fallback) makes sure it has no other.
        const QString only = qEnvironmentVariable("FALDORIA_ONLY_FONT");
        if (!only.isEmpty())
            QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), only);
        qInfo("Arial is drawn with %s", qPrintable(QFontInfo(QFont(QStringLiteral("Arial"))).family()));
        Program::createWindows();
    }
    void init() { m_fixture = std::make_unique<WindowTestFixture>(); }
    void cleanup()
    {
        QCoreApplication::processEvents();
        m_fixture.reset();
    }

    void fitsWorkArea_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("settings"); // Rivavoza.ini; none when empty
        const char* const mainWindows[] = {"frmPassword",     "frmCambiaPassword", "frmAvvio",
                                           "frmDatabase",     "frmClienti",        "frmMenuImpostazioni",
                                           "frmImpostaAvvio", "frmImpostaCampi"};
        for (const char* name : mainWindows)
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray();
        const char* const secondary[] = {"attachments",
                                         "folder",
                                         "zoom",
                                         "print",
                                         "preview",
                                         "record export",
                                         "customer export",
                                         "record search",
                                         "record search waiting",
                                         "record search results",
                                         "flagged list",
                                         "customer search",
                                         "customer search results",
                                         "recontact list",
                                         "info",
                                         "about",
                                         "help",
                                         "tax code check",
                                         "VAT number check",
                                         "payment card check",
                                         "IBAN check"};
        for (const char* name : secondary)
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray();

        // Names, subtitles and field titles as long as the user cares to type them: the texts
        // stay inside their bands and captions, and no command leaves the screen.
        QTest::newRow("frmAvvio, long name")
            << QStringLiteral("frmAvvio")
            << archiveNames(QStringLiteral("Collezione Francobolli Antichi e Moderni della Famiglia "
                                           "Rossi-Bianchi di Firenze"),
                            QStringLiteral("Dal 1850 ai giorni nostri"));
        QTest::newRow("frmAvvio, long subtitle")
            << QStringLiteral("frmAvvio")
            << archiveNames(
                   QStringLiteral("Collezione Rossi"),
                   QStringLiteral("Francobolli, cartoline e lettere viaggiate del Regno di Sardegna, "
                                  "del Regno d'Italia e della Repubblica Italiana dal 1850 al 2000, "
                                  "con annulli, varietà e falsi per servire"));
        QTest::newRow("frmAvvio, unbroken words")
            << QStringLiteral("frmAvvio")
            << archiveNames(QString(90, QLatin1Char('W')),
                            QStringLiteral("Francobolli") + QString(110, QLatin1Char('m')));
        const QByteArray longTitles = fieldTitles(
            {QStringLiteral("Anno di emissione secondo il catalogo Sassone specializzato"),
             QStringLiteral("Valore facciale in lire o in euro del francobollo"),
             QStringLiteral("Numero di catalogo Sassone, Unificato e Bolaffi con le varianti "
                            "di colore, di dentellatura e di filigrana, e le prove di stampa "
                            "conosciute"),
             QStringLiteral("Tiratura"), QStringLiteral("Dentellatura") + QString(60, QLatin1Char('w')),
             QStringLiteral("Condizioni di conservazione (nuovo, linguellato, usato)")});
        QTest::newRow("record search, long titles") << QStringLiteral("record search") << longTitles;
        // The card and the field-title window show the name in a band and each title above its box.
        const QByteArray longName = archiveNames(QString(90, QLatin1Char('W')), QString()).mid(3);
        QTest::newRow("frmDatabase, long name and titles")
            << QStringLiteral("frmDatabase") << longTitles + longName;
        QTest::newRow("frmImpostaCampi, long name and titles")
            << QStringLiteral("frmImpostaCampi") << longTitles + longName;
        // A megabyte of words, written into the file by hand or by another program.
        const QString megabyte =
            QStringLiteral("Francobolli") + QStringLiteral(" antichi e moderni").repeated(1 << 16);
        QTest::newRow("frmDatabase, name and titles of a megabyte")
            << QStringLiteral("frmDatabase")
            << fieldTitles(QStringList(14, megabyte)) + archiveNames(megabyte, {}).mid(3);
        QTest::newRow("frmImpostaCampi, name of a megabyte")
            << QStringLiteral("frmImpostaCampi") << longTitles + archiveNames(megabyte, {}).mid(3);
    }

    void fitsWorkArea()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, settings);
        if (!settings.isEmpty())
            m_fixture->folder.write(QStringLiteral("Rivavoza.ini"), settings);
        std::unique_ptr<TForm> made;
        TForm* w;
        if (window.startsWith(QLatin1String("frm"))) {
            w = mainWindow(window);
        } else {
            made = makeSecondary(window);
            w = made.get();
        }
        w->show();
        // The search windows' other states: the waiting notice while the mouse button is down on
        // "Cerca", the list once it is up.
        if (window.endsWith(QLatin1String("waiting")))
            QTest::mousePress(child(w, QStringLiteral("btnCerca")), Qt::LeftButton);
        if (window.endsWith(QLatin1String("results")))
            press(w, QStringLiteral("btnCerca"));
        settle(w);

        // The least size: the window's own, and what its layout asks for.
        QStringList found;
        QSize least = w->minimumSize();
        if (w->layout())
            least = least.expandedTo(w->layout()->totalMinimumSize());
        if (least.width() + kFrame.width() > kWorkArea.width() ||
            least.height() + kFrame.height() > kWorkArea.height())
            found << QStringLiteral("the window needs %1x%2 inside its frame")
                         .arg(least.width())
                         .arg(least.height());

        // Shown as the work area lets it be: a sizeable window fills it, a fixed one keeps its size.
        if (w->minimumSize() != w->maximumSize()) {
            w->setWindowState(Qt::WindowNoState);
            w->resize(kRoom);
        }
        settle(w);
        if (w->width() > kRoom.width() || w->height() > kRoom.height())
            found << QStringLiteral("the window is %1x%2").arg(w->width()).arg(w->height());
        found << faults(w);
        // Every fault on a line of its own: a long message is cut short by the test library.
        for (const QString& fault : found)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(
            found.isEmpty(),
            qPrintable(QStringLiteral("%1 faults, the first: %2").arg(found.size()).arg(found.value(0))));
    }

    // A text pasted into any box of any window (the context menu's "Incolla" and Ctrl+V paste
    // alike) is held on one line: each line break and tab one blank, the other control
    // characters dropped. Read-only boxes (attachment paths) take nothing from a paste.
    void everyBoxHoldsOneLine_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"frmPassword", "frmCambiaPassword", "frmDatabase", "frmClienti",
                                 "frmImpostaAvvio", "frmImpostaCampi", "attachments", "record search results",
                                 "flagged list", "customer search results", "recontact list",
                                 "tax code check", "VAT number check", "payment card check", "IBAN check"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyBoxHoldsOneLine()
    {
        QFETCH(QString, window);
        std::unique_ptr<TForm> made;
        TForm* w = window.startsWith(QLatin1String("frm")) ? mainWindow(window)
                                                           : (made = makeSecondary(window)).get();
        w->show();
        if (window.endsWith(QLatin1String("results")))
            press(w, QStringLiteral("btnCerca"));
        settle(w);
        const QString pasted = QStringLiteral("a\r\nb\tc") + QChar(0) + QStringLiteral("d") + QChar(0x2028) +
                               QStringLiteral("e") + QChar(0x7F);
        const QString oneLine = QStringLiteral("a b cd e");
        QGuiApplication::clipboard()->setText(pasted);
        QStringList faults;
        int boxes = 0;
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(w) || box->isReadOnly())
                continue;
            ++boxes;
            box->clear();
            box->paste();
            const QString text = box->text();
            // A box narrower than the paste takes its beginning, cut before the rule applies.
            const bool held =
                box->maxLength() >= pasted.size()
                    ? text == oneLine
                    : text.startsWith(u'a') && std::none_of(text.begin(), text.end(), [](QChar c) {
                          return c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028;
                      });
            if (!held)
                faults << QStringLiteral("%1 holds \"%2\"").arg(box->objectName(), text.toHtmlEscaped());
            if (box->maxLength() > Ui::kLongestBoxText)
                faults
                    << QStringLiteral("%1 takes %2 characters").arg(box->objectName()).arg(box->maxLength());
        }
        QVERIFY(boxes > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A whole document pasted into a box by mistake goes in no further than the box's length: the
    // width of the field it feeds, or, where nothing narrower applies, a length far above any real
    // use (Qt's own default).
    void boxesTakeAtMostTheirLength_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        const struct
        {
            const char* window;
            const char* box;
            int length;
        } rows[] = {
            {"frmPassword", "txtPassword", Ui::kLongestBoxText},
            {"frmCambiaPassword", "txtPasswordOld", Ui::kLongestBoxText},
            {"frmCambiaPassword", "txtPasswordNew", Ui::kLongestBoxText},
            {"frmCambiaPassword", "txtConferma", Ui::kLongestBoxText},
            {"frmImpostaAvvio", "txtNomeArchivio", Ui::kLongestBoxText},
            {"frmImpostaAvvio", "txtSottotitolo", Ui::kLongestBoxText},
            {"frmImpostaCampi", "txtCampo01", Ui::kLongestBoxText},
            {"frmImpostaCampi", "txtCampo14", Ui::kLongestBoxText},
            {"record search results", "txtCampo01", Ui::kLongestBoxText},
            {"record search results", "txtPartitaIva", Ui::kLongestBoxText},
            {"record search results", "txtTrova", Ui::kLongestBoxText},
            {"customer search results", "txtNote", Ui::kLongestBoxText},
            {"flagged list", "txtTrova", Ui::kLongestBoxText},
            {"recontact list", "txtTrova", Ui::kLongestBoxText},
            {"frmDatabase", "txtCampo01", 50},
            {"frmDatabase", "txtPartitaIva", 11},
            {"frmClienti", "txtNote", 250},
            {"attachments", "txtDesc01", 250},
            {"VAT number check", "txtPartitaIva", 11},
        };
        for (const auto& row : rows)
            QTest::addRow("%s, %s", row.window, row.box)
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.box) << row.length;
    }
    void boxesTakeAtMostTheirLength()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, length);
        std::unique_ptr<TForm> made;
        TForm* w = window.startsWith(QLatin1String("frm")) ? mainWindow(window)
                                                           : (made = makeSecondary(window)).get();
        showActive(w);
        if (window.endsWith(QLatin1String("results")))
            press(w, QStringLiteral("btnCerca"));
        QLineEdit* edit = child<QLineEdit>(w, box);
        // Five megabytes of a document: lines of words and numbers.
        QString document;
        const QString line = QStringLiteral("Riga di un documento incollato per errore, 0123456789.\r\n");
        while (document.size() < 5'000'000)
            document += line;
        QGuiApplication::clipboard()->setText(document);
        edit->clear();
        edit->setFocus();

        pasteInto(edit, PasteRoute::CtrlV);

        QCOMPARE(edit->text().size(), length);
        QCOMPARE(edit->maxLength(), length);
        QGuiApplication::clipboard()->clear();
    }
};

// Offscreen, the screen is the work area itself, so that the windows that place or size
// themselves by the screen (maximised, centred, the full-size photo) do so as on the laptop.
int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && configDir.isValid()) {
        const QString config = configDir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral(
                           R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                           .arg(kWorkArea.width())
                           .arg(kWorkArea.height())
                           .toUtf8());
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        }
    }
    QApplication app(argc, argv);
    TestWindowFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
