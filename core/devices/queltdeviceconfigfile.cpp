#include "queltdeviceconfigfile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <cstring>

QueltDeviceConfigFile::QueltDeviceConfigFile() : QObject(nullptr)
{
}

bool QueltDeviceConfigFile::SaveEepromImageToFile(const unsigned char *image, uint32_t imageSize,
                                                  const QString &defaultName)
{
    const QString startName = QDir::homePath() + QLatin1Char('/') + defaultName + QStringLiteral(".zqc");
    const QString fileName = QFileDialog::getSaveFileName(nullptr, tr("Save File"), startName,
                                                          FileFilter());
    if (fileName.isEmpty())
        return true;

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowError(tr("Error Creating File"));
        return false;
    }
    const qint64 written = file.write(reinterpret_cast<const char *>(image), imageSize);
    file.close();
    if (written != qint64(imageSize) || file.error() != QFileDevice::NoError) {
        ShowError(tr("Error Creating File"));
        return false;
    }
    return true;
}

bool QueltDeviceConfigFile::LoadEepromImageFromFile(unsigned char *buffer, uint32_t imageSize)
{
    const QString fileName = QFileDialog::getOpenFileName(nullptr, tr("Open File"),
                                                          QDir::homePath(), FileFilter());
    if (fileName.isEmpty())
        return false;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(tr("Error Opening File"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.size() != qint64(imageSize)) {
        ShowError(tr("Bad File Length or Corrupted File"));
        return false;
    }
    std::memcpy(buffer, bytes.constData(), imageSize);
    return true;
}

QString QueltDeviceConfigFile::FileFilter()
{
    return tr("Quelt Device Configuration File (*.zqc)");
}

void QueltDeviceConfigFile::ShowError(const QString &text)
{
    QMessageBox::critical(nullptr, tr("Error"), text, QMessageBox::Ok);
}
