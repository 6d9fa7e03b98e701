/*
 * Opens the file dialog unless a name was scripted: setNextFileName's name answers only the next
 * getOpenFileName, and every call records its title and filters for lastTitle and lastFilters.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <optional>

namespace {
std::optional<QString> g_next;
QString g_lastTitle;
QStringList g_lastFilters;
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QStringList& filters)
{
    g_lastTitle = title;
    g_lastFilters = filters;
    if (g_next) {
        const QString name = *g_next;
        // Cleared, so later calls show the dialog again.
        g_next.reset();
        return name;
    }
    // Qt takes the filters as one text separated by ";;".
    return QFileDialog::getOpenFileName(parent, title, QString(), filters.join(QStringLiteral(";;")));
}

void FileDialog::setNextFileName(const QString& name)
{
    g_next = name;
}
QString FileDialog::lastTitle()
{
    return g_lastTitle;
}
QStringList FileDialog::lastFilters()
{
    return g_lastFilters;
}
