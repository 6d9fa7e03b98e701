#pragma once

#include "platform/Messages.h"

#include <QDialog>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// A temporary program folder for one test: every data file the program touches lives in it.
class ProgramFolderFixture
{
public:
    ProgramFolderFixture();
    QString path(const QString& name = {}) const;
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // Makes the folder unusable for writes: the program folder is pointed at a folder that does
    // not exist (tests run as root, so permissions cannot stop a write).
    void makeMissing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

// Runs modal windows through a callback instead of a nested event loop for as long as it lives.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QDialog&)> drive);
    ~ModalDriver();
};

// Fixture bytes from tests/<area>/data.
QByteArray fixture(const QString& dataDir, const QString& name);
