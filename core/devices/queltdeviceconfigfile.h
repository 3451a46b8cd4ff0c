#ifndef QUELTDEVICECONFIGFILE_H
#define QUELTDEVICECONFIGFILE_H

#include <QObject>
#include <cstdint>

// Saves a device image to a ".zqc" file (the raw image bytes) and loads one back, asking the
// installer for the file name.
class QueltDeviceConfigFile : public QObject
{
    Q_OBJECT
public:
    QueltDeviceConfigFile();

    // True when written or when the installer cancelled.
    bool SaveEepromImageToFile(const unsigned char *image, uint32_t imageSize,
                               const QString &defaultName);
    // True when a file of exactly imageSize bytes was copied into the buffer; on false the
    // buffer is untouched.
    bool LoadEepromImageFromFile(unsigned char *buffer, uint32_t imageSize);

private:
    static QString FileFilter();
    void ShowError(const QString &text);
};

#endif
