#ifndef PREVIOUS_RELEASE_SETTINGS_H
#define PREVIOUS_RELEASE_SETTINGS_H

// Settings.ini as the previous release wrote it (previous_release_settings.ini beside this file):
// its preferences stored the new-device addresses as typed, with leading zeros (first address
// 192.168.001.100, mask 255.255.255.000, gateway 192.168.001.001, DNS 008.008.008.008 and
// 008.008.004.004), and its paths as on Windows.
#include "appsettings.h"

#include <QFile>
#include <QString>

namespace PreviousReleaseSettings {

inline QString FixturePath()
{
    return QStringLiteral(CORDANE_SOURCE_DIR "/tests/app/previous_release_settings.ini");
}

// The file as the store's Settings.ini (AppSettings::Get_StoreFilePath), in place of any there.
inline bool Install()
{
    const QString target = AppSettings::Get_StoreFilePath();
    QFile::remove(target);
    return QFile::copy(FixturePath(), target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace PreviousReleaseSettings

#endif
