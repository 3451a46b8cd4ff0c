/*
 * Reads and writes the application's preferences in an INI file whose folder is set process-wide
 * under a mutex. Every access goes through OpenSettings, which builds a new QSettings on the
 * current path and keeps it in latestSettings until the next access. Writes call sync at once. The
 * constructor writes all defaults when the first-IP key reads empty. ReadSetting passes the values
 * of some keys through the genlib canonical-text helpers before returning them.
 */
#include "appsettings.h"

#include "genlib_ipaddress.h"
#include "genlib_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <algorithm>
#include <iterator>

QMutex &AppSettings::DirectoryMutex()
{
    // Function-local statics are built on first use, so the lock and the override exist before any
    // static caller can reach them.
    static QMutex mutex;
    return mutex;
}

QString &AppSettings::DirectoryOverride()
{
    static QString directory;
    return directory;
}

AppSettings::AppSettings()
{
    // Only this key is tested. When it is empty, every default is written, replacing any value
    // already stored under the other keys. When it is present, other missing keys are not filled.
    if (ReadSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES).isEmpty())
        WriteDefaultSettings();
}

QString AppSettings::ReadSetting(const QString &key)
{
    return CanonicalText(key, OpenSettings().value(key).toString());
}

QString AppSettings::CanonicalText(const QString &key, const QString &stored)
{
    // The values of these keys go to GENLIB__CanonicalDottedText and those of numberKeys to
    // GENLIB__CanonicalNumberText. Any other key is returned as stored.
    static const char *const dottedKeys[] = {
        APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES,
        APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES,   APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES,
        APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES,
    };
    static const char *const numberKeys[] = {
        APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES,         APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES,
        APP_SETTING__DEFAULT_RINGING_MAX_TIME_FOR_NEW_DEVICES, APP_SETTING__DEFAULT_CALLING_MAX_TIME_FOR_NEW_DEVICES,
        APP_SETTING__NETWORK_CARD_TO_USE_IDX,
    };
    const auto isKeyOf = [&key](const auto &keys) {
        // The key must equal an entry exactly, case included.
        return std::any_of(std::begin(keys), std::end(keys), [&key](const char *k) { return key == QLatin1String(k); });
    };
    if (isKeyOf(dottedKeys))
        return GENLIB__CanonicalDottedText(stored);
    if (isKeyOf(numberKeys))
        return GENLIB__CanonicalNumberText(stored);
    return stored;
}

void AppSettings::WriteSetting(const QString &key, const QString &value)
{
    QSettings &settings = OpenSettings();
    settings.setValue(key, value);
    // Writes the file at once, so an AppSettings that opens the file afterwards reads the new
    // value.
    settings.sync();
}

void AppSettings::WriteDefaultSettings()
{
    QSettings &settings = OpenSettings();
    for (const auto &keyAndValue : DefaultSettings())
        settings.setValue(keyAndValue.first, keyAndValue.second);
    settings.sync();
}

std::vector<std::pair<QString, QString>> AppSettings::DefaultSettings()
{
    QString home = QDir::homePath();
    // The home path gets one trailing slash, so the three folder defaults end in '/'.
    if (!home.endsWith('/'))
        home += '/';
    return {
        {APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES, "192.168.1.100"},
        {APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES, "192.168.1.1"},
        {APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES, "255.255.255.0"},
        {APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES, "8.8.8.8"},
        {APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES, "8.8.4.4"},
        {APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES, "100"},
        {APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL, "DP__"},
        {APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM, "INT__"},
        {APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE, "MOD__"},
        {APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES, "0"},
        {APP_SETTING__DEFAULT_RINGING_MAX_TIME_FOR_NEW_DEVICES, "60"},
        {APP_SETTING__DEFAULT_CALLING_MAX_TIME_FOR_NEW_DEVICES, "60"},
        {APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0"},
        {APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES, "1"},
        {APP_SETTING__NETWORK_CARD_TO_USE_IDX, "0"},
        {APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE, "1"},
        {APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, home},
        {APP_SETTING__LAST_BACKUP_PATHNAME, home},
        {APP_SETTING__LAST_REPORT_PATHNAME, home},
    };
}

void AppSettings::Set_StoreDirectory(const QString &directory)
{
    // The lock guards the shared override, which any thread may set or read.
    QMutexLocker lock(&DirectoryMutex());
    DirectoryOverride() = directory;
}

QString AppSettings::Get_StoreDirectory()
{
    QMutexLocker lock(&DirectoryMutex());
    const QString directory = DirectoryOverride();
    // The override is copied under the lock. An empty override falls back to the program's folder.
    return directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
}

QString AppSettings::Get_StoreFilePath()
{
    return Get_StoreDirectory() + QStringLiteral("/Settings.ini");
}

QSettings &AppSettings::OpenSettings()
{
    // Replacing latestSettings destroys the previous QSettings, so a reference returned by an
    // earlier call must not be used after the next one.
    latestSettings = std::make_unique<QSettings>(Get_StoreFilePath(), QSettings::IniFormat);
    return *latestSettings;
}
