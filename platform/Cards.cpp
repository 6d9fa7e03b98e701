#include "platform/Cards.h"

#include "platform/Cp1252.h"
#include "platform/Messages.h"
#include "platform/PasteRules.h"
#include "platform/TMisc.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

const char* const kSi = "S\u00EC";
const QString kNoCards = QStringLiteral("L'archivio non contiene nessuna scheda.");

QString trimUpper(const QString& s)
{
    return Text::upper(Text::trim(s));
}

// Eats the wheel over a combo box that does not have the focus, so that scrolling the window
// past it cannot change its text unnoticed.
class WheelGuard : public QObject
{
public:
    explicit WheelGuard(QComboBox* combo) : QObject(combo), m_combo(combo)
    {
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::Wheel && !m_combo->hasFocus() && !m_combo->lineEdit()->hasFocus();
    }

private:
    QComboBox* m_combo;
};

QString notStorable(const QString& caption, const QStringList& characters, const QString& remedy)
{
    return QStringLiteral("Attenzione: il campo \"%1\" contiene caratteri che non possono essere salvati in "
                          "archivio: %2\n\r\n\r%3")
        .arg(caption, Cards::listed(characters), remedy);
}

// True when a character shows as nothing in a message or cannot stand alone there: a control or
// format character, a blank, a combining mark (alone it would sit on the blank or the colon before
// it), or another character that joins the one before or after it (a skin tone after an emoji).
bool shownByCode(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        break;
    }
    if (!QChar::isPrint(c) || QChar::isSpace(c))
        return true;
    const QString alone = QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("a");
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, alone);
    const auto boundary = [&](qsizetype at) {
        characters.setPosition(at);
        return characters.isAtBoundary();
    };
    return !boundary(1) || !boundary(alone.size() - 1);
}

template <class T> T* child(QWidget* window, const char* name)
{
    auto* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("Cards::Machine: no control %s", name);
    return w;
}

} // namespace

QString Cards::listed(const QStringList& characters)
{
    QStringList shown;
    for (const QString& c : characters) {
        qsizetype units = 1;
        const char32_t code = Cp1252::characterAt(c, 0, &units);
        shown << (shownByCode(code) ? QStringLiteral("U+%1").arg(QString::number(quint32(code), 16).toUpper(),
                                                                 4, QLatin1Char('0'))
                                    : c);
    }
    return shown.join(QLatin1Char(' '));
}

void Cards::mail(const QString& address)
{
    TMisc::Open(QStringLiteral("\"mailto:") + Text::trim(address) + QLatin1Char('"'));
}

const QStringList& Cards::provinceCodes()
{
    static const QStringList codes = QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                                                    "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
                                                    "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC "
                                                    "MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
                                                    "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
                                                    "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
                                                    "VI VR VT VV")
                                         .split(QLatin1Char(' '));
    return codes;
}

QComboBox* Cards::provinceCombo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr); // typed letters stay as typed, nothing is completed
    combo->addItems(provinceCodes());
    combo->setCurrentIndex(-1);
    combo->setMaxVisibleItems(16);
    combo->setFocusPolicy(Qt::StrongFocus); // the wheel does not take the focus either
    new WheelGuard(combo);
    return combo;
}

Cards::Machine::Machine(QWidget* window, Description card, Hooks hooks)
    : QObject(window), m_window(window), m_card(std::move(card)), m_hooks(std::move(hooks))
{
    for (const Box& row : m_card.boxes) {
        auto* w = child<QWidget>(window, row.name);
        auto* combo = qobject_cast<QComboBox*>(w);
        m_boxes.push_back(w);
        m_edits.push_back(combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(w));
    }
    for (const Hidden& row : m_card.hidden)
        m_hidden.push_back(child<QLabel>(window, row.name));
    m_flag = child<QCheckBox>(window, m_card.flagBox);
    m_position = child<QLabel>(window, "lblPosizione");
    wire();
}

int Cards::Machine::indexOf(const char* name) const
{
    for (std::size_t i = 0; i < m_card.boxes.size(); ++i)
        if (qstrcmp(m_card.boxes[i].name, name) == 0)
            return int(i);
    qFatal("Cards::Machine: no box %s", name);
}

// The caption of a box as the user reads it, without its closing colon; a box whose caption is
// empty (a field the user has not named) by its place on the card.
QString Cards::Machine::caption(int box) const
{
    const auto* label = m_window->findChild<QLabel*>(QLatin1String(m_card.boxes[std::size_t(box)].caption));
    QString text = label ? Text::trim(label->text()) : QString();
    if (text.endsWith(QLatin1Char(':')))
        text = Text::trim(text.chopped(1));
    return text.isEmpty() ? QStringLiteral("Campo %1").arg(box + 1) : text;
}

void Cards::Machine::wire()
{
    QList<QPair<QWidget*, QWidget*>> chain;
    const int n = boxCount();
    for (int i = 0; i < n; ++i) {
        const Box& row = m_card.boxes[std::size_t(i)];
        QWidget* w = m_boxes[std::size_t(i)];
        QLineEdit* edit = m_edits[std::size_t(i)];
        edit->setMaxLength(row.field.width);
        if (!m_window->findChild<QFrame*>(QLatin1String(row.frame)))
            Ui::highlightFrame(w, QLatin1String(row.frame), m_card.frameMargin);
        chain.append(qMakePair(w, m_boxes[std::size_t((i + 1) % n)]));
        if (i + 1 < n)
            QWidget::setTabOrder(w, m_boxes[std::size_t(i + 1)]);

        const auto setText = [edit](QString (*normalise)(const QString&)) {
            return [edit, normalise] { Ui::setTextKeepingCursor(edit, normalise(edit->text())); };
        };
        switch (row.norm) {
        case Norm::None:
            break;
        case Norm::TrimUpperOnKey:
            Ui::onBoxEvents(w, {.keyUp = setText(trimUpper)});
            break;
        case Norm::TrimUpperOnKeyAndExit:
            Ui::onBoxEvents(w, {.keyUp = setText(trimUpper), .exit = setText(trimUpper)});
            break;
        case Norm::UpperOnKey:
            Ui::onBoxEvents(w, {.keyUp = setText(Text::upper)});
            break;
        case Norm::TrimOnKeyAndExit:
            Ui::onBoxEvents(w, {.keyUp = setText(Text::trim), .exit = setText(Text::trim)});
            break;
        case Norm::Digits:
            Ui::digitsOnly(edit);
            break;
        }
    }
    Ui::returnChain(chain);
}

Ui::HintLine* Cards::Machine::hints(QLabel* info, std::span<const Hint> hints,
                                    const QList<QWidget*>& background)
{
    auto* line = new Ui::HintLine(info, m_window);
    for (const Hint& h : hints)
        if (auto* w = m_window->findChild<QWidget*>(QLatin1String(h.control)))
            line->add(w, QString::fromUtf8(h.text));
    for (QWidget* w : background)
        if (w)
            line->clearOver(w);
    return line;
}

// ---- the card and its record ----------------------------------------------------------------

void Cards::Machine::newCard()
{
    for (QLineEdit* edit : m_edits)
        edit->clear();
    m_flag->setChecked(false);
    for (QLabel* label : m_hidden)
        label->clear();
    for (QWidget* w : m_boxes)
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentIndex(-1);
            combo->lineEdit()->clear();
        }
    if (m_hooks.resetExtras)
        m_hooks.resetExtras();
    m_position->clear();
    m_boxes.front()->setFocus(Qt::OtherFocusReason);
}

void Cards::Machine::load(const void* record, qint32 n)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    for (int i = 0; i < boxCount(); ++i) {
        const Field f = m_card.boxes[std::size_t(i)].field;
        m_edits[std::size_t(i)]->setText(RecordTextCodec::load(bytes + f.offset, f.width));
        m_edits[std::size_t(i)]->setCursorPosition(0); // a long text shows its beginning
    }
    const QString flag = RecordTextCodec::load(bytes + m_card.flag.offset, m_card.flag.width);
    if (flag == QString::fromUtf8(kSi))
        m_flag->setChecked(true);
    else if (flag == QLatin1String("No"))
        m_flag->setChecked(false);
    for (std::size_t i = 0; i < m_hidden.size(); ++i) {
        const Field f = m_card.hidden[i].field;
        m_hidden[i]->setText(RecordTextCodec::load(bytes + f.offset, f.width));
    }
    m_position->setText(QString::number(n));
}

QByteArray Cards::Machine::record() const
{
    QByteArray r(qsizetype(m_card.recordSize), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(r.data());
    for (int i = 0; i < boxCount(); ++i) {
        const Field f = m_card.boxes[std::size_t(i)].field;
        RecordTextCodec::store(bytes + f.offset, f.width, m_edits[std::size_t(i)]->text());
    }
    RecordTextCodec::store(bytes + m_card.flag.offset, m_card.flag.width,
                           m_flag->isChecked() ? QString::fromUtf8(kSi) : QStringLiteral("No"));
    for (std::size_t i = 0; i < m_hidden.size(); ++i) {
        const Field f = m_card.hidden[i].field;
        RecordTextCodec::store(bytes + f.offset, f.width, m_hidden[i]->text());
    }
    return r;
}

// ---- the record file ------------------------------------------------------------------------

// Runs the body on the opened file; the file is closed on every path. A failure shows the
// access-failure message and gives false.
template <class Body> bool Cards::Machine::withFile(Body body)
{
    try {
        RecordFile file = m_card.open();
        body(file);
        file.close();
        return true;
    } catch (const RecordFileError&) {
        Msg::error(m_card.accessFailure);
        return false;
    }
}

// The number of cards in the file; false after the access-failure message.
bool Cards::Machine::count(qint32& n)
{
    return withFile([&](RecordFile& file) { n = file.count(); });
}

// As count, but an empty file also gives false, after telling there are no cards.
bool Cards::Machine::countToShow(qint32& n)
{
    if (!count(n))
        return false;
    if (n == 0) {
        Msg::information(kNoCards);
        return false;
    }
    return true;
}

// Reads card `number`, closes the file, then shows it through the card's own load.
void Cards::Machine::show(qint32 number)
{
    QByteArray r(qsizetype(m_card.recordSize), '\0');
    if (!withFile([&](RecordFile& file) { file.read(number - 1, r.data()); }))
        return;
    m_hooks.showRecord(r, number);
}

// ---- navigation -----------------------------------------------------------------------------

void Cards::Machine::first()
{
    qint32 n = 0;
    if (countToShow(n))
        show(1);
}

void Cards::Machine::last()
{
    qint32 n = 0;
    if (countToShow(n))
        show(n);
}

void Cards::Machine::next()
{
    const qint32 current = Text::trim(m_position->text()).toInt();
    qint32 n = 0;
    if (!count(n))
        return;
    if (n == 0) {
        m_position->clear();
        Msg::information(kNoCards);
    } else if (current < n) {
        show(current + 1);
    }
}

void Cards::Machine::previous()
{
    const QString position = Text::trim(m_position->text());
    qint32 n = 0;
    if (!count(n) || position == QLatin1String("1"))
        return;
    if (n == 0)
        Msg::information(kNoCards);
    else if (position.isEmpty())
        show(1);
    else
        show(position.toInt() - 1);
}

// ---- save and duplicate ---------------------------------------------------------------------

void Cards::Machine::save()
{
    for (const Required& req : m_card.required) {
        const int i = indexOf(req.box);
        if (Text::trim(box(i)->text()).isEmpty()) {
            Msg::warning(QString::fromUtf8(req.warning));
            boxWidget(i)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    compose();
    if (!storable())
        return;
    const QByteArray r = record();
    const QString position = Text::trim(m_position->text());
    const bool isNew = position.isEmpty();
    qint32 number = 0;
    if (!withFile([&](RecordFile& file) {
            const qint32 index = isNew ? file.count() : position.toInt() - 1;
            file.write(index, r.constData());
            number = index + 1;
        }))
        return;
    m_position->setText(QString::number(number));
    if (m_hooks.afterSave)
        m_hooks.afterSave();
    Msg::information(isNew
                         ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                         : QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in "
                                          "archivio."));
}

// Text pasted from some systems spells an accented letter as the plain letter followed by a
// combining accent, which the code page lacks although it has the letter whole. The boxes and
// the descriptions are composed (Unicode NFC) before they are checked and stored, so the card
// shows what the file will hold. A path stays as it is: the file's own name is spelt that way.
void Cards::Machine::compose()
{
    for (QLineEdit* edit : m_edits) {
        const QString text = edit->text();
        const QString composed = text.normalized(QString::NormalizationForm_C);
        if (composed == text)
            continue;
        const int cursor =
            int(text.left(edit->cursorPosition()).normalized(QString::NormalizationForm_C).size());
        edit->setText(composed);
        edit->setCursorPosition(cursor);
    }
    for (std::size_t i = 0; i < m_hidden.size(); ++i)
        if (!m_card.hidden[i].path)
            m_hidden[i]->setText(m_hidden[i]->text().normalized(QString::NormalizationForm_C));
}

// The record file holds Windows-1252 text. A box or an attachment text with a character the code
// page lacks would be stored altered (and shown so ever after): the save stops with a warning
// that names the box and the characters, and the focus goes to the first of them.
bool Cards::Machine::storable()
{
    for (int i = 0; i < boxCount(); ++i) {
        const QString text = box(i)->text();
        const QStringList characters = Cp1252::missing(Text::trim(text));
        if (characters.isEmpty())
            continue;
        Msg::warning(
            notStorable(caption(i), characters, QStringLiteral("Sostituirli e premere di nuovo Salva.")));
        boxWidget(i)->setFocus(Qt::OtherFocusReason);
        box(i)->setCursorPosition(int(text.indexOf(characters.front())));
        return false;
    }
    for (std::size_t i = 0; i < m_hidden.size(); ++i) {
        const QStringList characters = Cp1252::missing(Text::trim(m_hidden[i]->text()));
        if (characters.isEmpty())
            continue;
        Msg::warning(
            notStorable(QString::fromUtf8(m_card.hidden[i].caption), characters,
                        QStringLiteral("Sostituirli nella finestra Allega file e premere di nuovo Salva.")));
        return false;
    }
    return true;
}

void Cards::Machine::duplicate()
{
    if (Text::trim(m_position->text()).isEmpty()) {
        Msg::warning(
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                           "questa è stata inserita in archivio."));
        return;
    }
    for (QLabel* label : m_hidden)
        label->clear();
    m_position->clear();
    if (!withFile([&](RecordFile&) {
            if (m_hooks.resetExtras)
                m_hooks.resetExtras();
            m_boxes.front()->setFocus(Qt::OtherFocusReason);
        }))
        return;
    Msg::information(
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio."));
}
