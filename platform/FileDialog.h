#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The open-file dialog. Tests script the next chosen file instead of showing the dialog.
namespace FileDialog {

// filters as Qt writes them: "JPEG (*.jpg *.jpeg)". Empty when the user cancels.
QString getOpenFileName(QWidget* parent, const QString& title, const QStringList& filters);

// Test hook: the next call returns this name (an empty text stands for a cancel) without a dialog.
void setNextFileName(const QString& name);
// The title and filters of the last dialog asked for.
QString lastTitle();
QStringList lastFilters();

} // namespace FileDialog
