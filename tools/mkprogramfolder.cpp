// Writes the files that ship beside the executable: the password file holding the scrambled
// default password, and the help document built from the program's own help texts.
#include "platform/Guard.h"
#include "platform/SafeFile.h"
#include "platform/TIniFile.h"
#include "shell/HelpTexts.h"
#include "shell/TCrypt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

// The password file as it ships: the default password, upper-cased and scrambled exactly as
// the change-password window would store it.
void writePasswordFile(const QString& folder)
{
    const QString path = folder + QStringLiteral("unins000.dll");
    QFile::remove(path);
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                    TCrypt::Encripta(QStringLiteral("MANDARINOVERDE")));
    ini.release();
}

QString helpHtml()
{
    QString html = QStringLiteral(
        "<html><body style=\"font-family: 'DejaVu Sans'; font-size: 11pt;\">"
        "<div style=\"text-align: center;\"><br/><br/><br/><br/><br/><br/>"
        "<p style=\"font-size: 34pt; font-weight: bold; color: #16315e;\">Faldoria — Guida</p>"
        "<p style=\"font-size: 15pt; color: #2b4f8c;\">Guida all'utilizzo del software</p></div>");
    for (const HelpTexts::Topic& topic : HelpTexts::all()) {
        html += QStringLiteral(
                    "<h1 style=\"page-break-before: always; font-size: 18pt; color: #DC143C;\">%1</h1>")
                    .arg(topic.title.toHtmlEscaped());
        for (const QString& paragraph : topic.paragraphs)
            html += QStringLiteral("<p style=\"margin-bottom: 8pt; text-align: justify;\">%1</p>")
                        .arg(paragraph.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>");
    return html;
}

// The help document: a title page, then one chapter per help topic, on A4 pages.
void writeHelpDocument(const QString& folder)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Faldoria — Guida"));
    writer.setCreator(QStringLiteral("Faldoria"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    QTextDocument document;
    document.setHtml(helpHtml());
    document.print(&writer);
    SafeFile::write(folder + QStringLiteral("Guida.pdf"), bytes);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mkprogramfolder FOLDER\n");
        return 2;
    }
    QString folder = QDir::cleanPath(QString::fromLocal8Bit(argv[1])) + QLatin1Char('/');
    try {
        QDir().mkpath(folder);
        writePasswordFile(folder);
        writeHelpDocument(folder);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "mkprogramfolder: %s\n", e.what());
        return 1;
    }
    return 0;
}
