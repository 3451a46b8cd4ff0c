/*
 * Moves raw device images between memory and .zqc files picked through Qt file dialogs, with no
 * header or conversion, so the file bytes are the image bytes. Saving goes through QSaveFile, so a
 * failed write leaves any earlier file as it was. Loading accepts only a file whose size equals
 * the expected image size. Failures are shown in a modal error box as well as returned.
 */
#include "queltdeviceconfigfile.h"
#include "wholewrite.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <cstring>

QueltDeviceConfigFile::QueltDeviceConfigFile() : QObject(nullptr)
{
}

bool QueltDeviceConfigFile::SaveEepromImageToFile(const unsigned char *image, uint32_t imageSize,
                                                  const QString &defaultName)
{
    const QString startName = QDir::homePath() + QLatin1Char('/') + defaultName + QStringLiteral(".zqc");
    const QString fileName = ChooseSaveFileName(startName);
    // An empty name means the dialog was cancelled; this counts as success, so the caller reports
    // no error.
    if (fileName.isEmpty())
        return true;

    // An existing file is replaced only by a whole new one.
    QSaveFile file(fileName);
    // Each step runs only if the one before it succeeded; commit() puts the temporary file in
    // place of the target only after FlushToDisk has succeeded.
    if (file.open(QIODevice::WriteOnly)
        && WholeWrite::Write(file, reinterpret_cast<const char *>(image), imageSize)
        && WholeWrite::FlushToDisk(file) && file.commit())
        return true;
    // Drops the temporary file, so the target stays as it was.
    file.cancelWriting();
    ShowError(tr("Error Creating File"));
    return false;
}

bool QueltDeviceConfigFile::LoadEepromImageFromFile(unsigned char *buffer, uint32_t imageSize)
{
    const QString fileName = ChooseOpenFileName(QDir::homePath());
    // Unlike saving, a cancelled open returns false, so the caller leaves its image unchanged.
    if (fileName.isEmpty())
        return false;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(tr("Error Opening File"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // The whole file is read before this check, so a file one byte too long is rejected rather
    // than cut, and the buffer is written only after the check passes.
    if (bytes.size() != qint64(imageSize)) {
        ShowError(tr("Bad File Length or Corrupted File"));
        return false;
    }
    std::memcpy(buffer, bytes.constData(), imageSize);
    return true;
}

QString QueltDeviceConfigFile::ChooseSaveFileName(const QString &startName)
{
    return QFileDialog::getSaveFileName(nullptr, tr("Save File"), startName, FileFilter());
}

QString QueltDeviceConfigFile::ChooseOpenFileName(const QString &startFolder)
{
    return QFileDialog::getOpenFileName(nullptr, tr("Open File"), startFolder, FileFilter());
}

QString QueltDeviceConfigFile::FileFilter()
{
    return tr("Quelt Device Configuration File (*.zqc)");
}

void QueltDeviceConfigFile::ShowError(const QString &text)
{
    QMessageBox::critical(nullptr, tr("Error"), text, QMessageBox::Ok);
}
