/*
 * Opens "setting_pdf.ini" in the first application-data location, creates its folder, and makes
 * sure every font factor has a value before any read. Each factor is stored as an INI group named
 * after its key holding a single "value" entry, so WriteSetting and ReadSetting must both keep
 * that "key/value" shape.
 */
#include "reportsettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

const char *const ReportSettings::KEYS[4] = {"FONT_BIG", "FONT_MEDIUM", "FONT_SMALL", "FONT_MORE_SMALL"};
const char *const ReportSettings::DEFAULTS[4] = {"2.12", "0.682", "0.55", "0.48"};

namespace {
const QString FILE_NAME = QStringLiteral("/setting_pdf.ini");
}

ReportSettings::ReportSettings()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    settingsPath = (locations.isEmpty() ? QString() : locations.first()) + FILE_NAME;
    // Existence is checked before QSettings is built, so the log and the choice to write every
    // default reflect the disk as it was found.
    const bool existed = QFileInfo::exists(settingsPath);
    store = new QSettings(settingsPath, QSettings::IniFormat);
    qDebug().noquote() << QStringLiteral("  --->   Application settings path: ") + settingsPath;
    CreateSettingsDir();
    if (existed) {
        qDebug() << "File ini report trovato!";
    } else {
        qDebug() << "File ini report non trovato!";
        WriteDefaultSettings();
    }
    // This pass also covers a file that exists but lacks some keys or has one left empty: only
    // those keys get their default, and others stay as they are.
    for (int i = 0; i < 4; ++i) {
        if (ReadSetting(QLatin1String(KEYS[i])) == QString())
            WriteSetting(QLatin1String(KEYS[i]), QLatin1String(DEFAULTS[i]));
    }
    // sync writes the defaults and repairs to disk at once rather than waiting for the destructor.
    store->sync();
}

ReportSettings::~ReportSettings()
{
    delete store;
}

void ReportSettings::WriteSetting(const QString &key, const QString &value)
{
    // Writing under a group named after the key yields an INI section such as [FONT_BIG] with
    // value=2.12.
    store->beginGroup(key);
    store->setValue(QStringLiteral("value"), value);
    store->endGroup();
}

QString ReportSettings::ReadSetting(const QString &key) const
{
    const QVariant value = store->value(key + QStringLiteral("/value"), QString());
    // Any stored value that cannot become text reads as an empty string, the same as a missing
    // key, which the constructor treats as needing its default.
    return value.canConvert<QString>() ? value.toString() : QString();
}

bool ReportSettings::CreateSettingsDir()
{
    // The folder is the settings path with the file-name suffix removed.
    const QString folder = QString(settingsPath).remove(FILE_NAME);
    if (QDir(folder).exists())
        return true;
    if (QDir().mkpath(folder)) {
        qDebug().noquote() << QStringLiteral("  --->   Applications directory created: ") + folder;
        return true;
    }
    qWarning().noquote() << QStringLiteral("Couldn't create dir. ") + folder;
    return false;
}

void ReportSettings::WriteDefaultSettings()
{
    for (int i = 0; i < 4; ++i)
        WriteSetting(QLatin1String(KEYS[i]), QLatin1String(DEFAULTS[i]));
}

QString ReportSettings::path() const
{
    return settingsPath;
}
