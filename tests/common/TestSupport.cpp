#include "tests/common/TestSupport.h"

#include "platform/Platform.h"
#include "platform/TForm.h"

#include <QFile>

ProgramFolderFixture::ProgramFolderFixture() : m_dir(std::make_unique<QTemporaryDir>())
{
    m_folder = m_dir->path() + QLatin1Char('/');
    Platform::setProgramFolder(m_folder);
}

QString ProgramFolderFixture::path(const QString& name) const
{
    return m_folder + name;
}

QByteArray ProgramFolderFixture::read(const QString& name) const
{
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ProgramFolderFixture::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void ProgramFolderFixture::makeMissing()
{
    m_folder = m_dir->path() + QStringLiteral("/missing/folder/");
    Platform::setProgramFolder(m_folder);
}

ModalDriver::ModalDriver(std::function<void(QDialog&)> drive)
{
    TForm::setModalInterceptor(std::move(drive));
}

ModalDriver::~ModalDriver()
{
    TForm::setModalInterceptor({});
}

QByteArray fixture(const QString& dataDir, const QString& name)
{
    QFile f(dataDir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
