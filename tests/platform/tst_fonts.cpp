// The font families the lists, the search boxes and the printouts ask for, what the system gives
// for them, and the fixed pitch the list columns need whatever family that is.

#include "archive/CardReport.h"
#include "archive/TfrmTrovaDatabase.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "platform/ReportList.h"
#include "platform/ResultList.h"
#include "platform/ResultListPanel.h"
#include "tests/common/TestSupport.h"
#include "validators/TfrmCodFisc.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// The family each named family must be drawn with here: itself where installed; otherwise the
// metric twins stand in for Courier New and Arial, DejaVu Sans for Verdana, and with DejaVu as the
// only fonts (the run with FALDORIA_ONLY_FONT) DejaVu for all of them.
QString expectedFamily(const QString& family)
{
    if (QFontDatabase::families().contains(family))
        return family;
    const bool dejavuOnly = !qEnvironmentVariableIsEmpty("FALDORIA_ONLY_FONT");
    if (family == Fonts::courierNew)
        return dejavuOnly ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("Liberation Mono");
    if (family == Fonts::arial)
        return dejavuOnly ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
    return QStringLiteral("DejaVu Sans");
}

// The same, as a PDF names it ("Liberation Mono" is "LiberationMono").
QString pdfFamily(const QString& family)
{
    return expectedFamily(family).remove(QLatin1Char(' '));
}

// The families of the fonts a PDF embeds, without their subset prefix and style suffix.
QSet<QString> pdfFontFamilies(const QString& path)
{
    QSet<QString> families;
    const QStringList rows = runTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    static const QRegularExpression name(QStringLiteral("^(?:[A-Z]{6}\\+)?([^\\s,-]+)"));
    for (const QString& row : rows.mid(2)) {
        const QRegularExpressionMatch m = name.match(row);
        if (m.hasMatch())
            families.insert(m.captured(1));
    }
    return families;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Formats::setItalian();
        // A run with one font family only (the fallback) makes sure it has no other.
        const QString only = qEnvironmentVariable("FALDORIA_ONLY_FONT");
        if (!only.isEmpty())
            QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), only);
    }

    // Each control asks for the family that its window names, at its size, and is drawn with that
    // family or its stand-in, never with whatever the system picks last.
    void controlFonts_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points"); // 0: a pixel size of the control's own
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("result list") << ResultListView().font() << Fonts::courierNew << 11.0 << false << true;
        const ResultListPanel panel(nullptr, true);
        QTest::newRow("find box") << child<QLineEdit>(&panel, "txtTrova")->font() << Fonts::verdana << 12.0
                                  << true << false;
        const TfrmTrovaDatabase search;
        QTest::newRow("search criteria box")
            << child<QLineEdit>(&search, "txtCampo01")->font() << Fonts::verdana << 12.0 << true << false;
        const TfrmCodFisc check;
        QTest::newRow("tax-code box")
            << child<QLineEdit>(&check, "txtCodFisc")->font() << Fonts::courierNew << 0.0 << true << true;
    }
    void controlFonts()
    {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, fixedPitch);
        QCOMPARE(font.family(), family);
        QCOMPARE(QFontInfo(font).family(), expectedFamily(family));
        if (points > 0)
            QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        if (fixedPitch) {
            QVERIFY(QFontInfo(font).fixedPitch());
            const QFontMetricsF metrics(font);
            QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
                     metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
        }
    }

    // The printouts name their families and the PDF embeds the families the system gives for
    // them: the list lines in a fixed-pitch one.
    void printoutFonts()
    {
        ProgramFolderFixture folder;
        Report::Template list = ReportList::makeTemplate();
        QCOMPARE(list.memo("txtTitolo").font.family, Fonts::verdana);
        QCOMPARE(list.memo("txtRiepilogo").font.family, Fonts::courierNew);
        QCOMPARE(list.memo("txtPagina").font.family, Fonts::verdana);
        ReportList::fill(list, QStringLiteral("Riepilogo"), {QStringLiteral("Rossi Mario")},
                         QDate(2026, 3, 5));
        list.exportPdf(folder.path("lista.pdf"));
        const QFont mono = Fonts::font(Fonts::courierNew, 8);
        QVERIFY(QFontInfo(mono).fixedPitch());
        QCOMPARE(pdfFontFamilies(folder.path("lista.pdf")),
                 (QSet<QString>{pdfFamily(Fonts::verdana), pdfFamily(Fonts::courierNew)}));

        Report::Template card = CardReport::makeScheda();
        CardReport::fill(card, QStringLiteral("SCHEDA INFORMATIVA"),
                         {{QStringLiteral("Titolo:"), QStringLiteral("Valore")}},
                         QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        // Arial throughout, none of it bold: the title bar 16 pt, the title cells 9 pt, the
        // values and the footer 10 pt.
        for (const Report::Object& object : card.preparedPages().first().objects) {
            if (object.kind != Report::Object::Kind::Memo)
                continue;
            QCOMPARE(object.font.family, Fonts::arial);
            QVERIFY2(!object.font.bold, qPrintable(object.name));
            const double points = object.name == "txtTitolo"                                        ? 16
                                  : object.name.startsWith("titCampo")                              ? 9
                                  : object.name.startsWith("txtCampo") || object.name == "txtCalce" ? 10
                                                                                                    : 0;
            QVERIFY2(qAbs(object.font.pixelSize * 72 / Report::unitsPerInch - points) < 0.01,
                     qPrintable(object.name));
        }
        card.exportPdf(folder.path("scheda.pdf"));
        QCOMPARE(pdfFontFamilies(folder.path("scheda.pdf")), QSet<QString>{pdfFamily(Fonts::arial)});
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
