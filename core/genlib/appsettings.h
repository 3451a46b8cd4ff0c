#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QMutex>
#include <QSettings>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// Keys of Settings.ini.
constexpr char APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL[] = "APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL";
constexpr char APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM[] = "APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM";
constexpr char APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE[] = "APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE";
constexpr char APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_RINGING_MAX_TIME_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_RINGING_MAX_TIME_FOR_NEW_DEVICES";
constexpr char APP_SETTING__DEFAULT_CALLING_MAX_TIME_FOR_NEW_DEVICES[] = "APP_SETTING__DEFAULT_CALLING_MAX_TIME_FOR_NEW_DEVICES";
constexpr char APP_SETTING__OFFLINE_WORKING_MODE_ENABLED[] = "APP_SETTING__OFFLINE_WORKING_MODE_ENABLED";
constexpr char APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES[] = "APP_SETTING__ACCEPT_CONNECTIONS_FROM_DEVICES";
constexpr char APP_SETTING__NETWORK_CARD_TO_USE_IDX[] = "APP_SETTING__NETWORK_CARD_TO_USE_IDX";
constexpr char APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE[] = "APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE";
constexpr char APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH[] = "APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH";
constexpr char APP_SETTING__LAST_BACKUP_PATHNAME[] = "APP_SETTING__LAST_BACKUP_PATHNAME";
constexpr char APP_SETTING__LAST_REPORT_PATHNAME[] = "APP_SETTING__LAST_REPORT_PATHNAME";

// The application's preferences in Settings.ini. Every read and write opens the file afresh,
// so values written through one store are seen at once by every other.
class AppSettings
{
public:
    AppSettings();

    // The stored text, addresses and numbers as they mean: "255.255.255.000" reads "255.255.255.0"
    // and "0100" reads "100", as an earlier release may have stored them.
    QString ReadSetting(const QString &key);
    void WriteSetting(const QString &key, const QString &value);
    void WriteDefaultSettings();

    // Every key with its default, in the order the defaults are written.
    static std::vector<std::pair<QString, QString>> DefaultSettings();

    // Folder of Settings.ini: the program's directory unless another one has been set
    // (an empty text returns to the program's directory).
    static void Set_StoreDirectory(const QString &directory);
    static QString Get_StoreDirectory();
    static QString Get_StoreFilePath();

private:
    static QString CanonicalText(const QString &key, const QString &stored);
    QSettings &OpenSettings();
    static QMutex &DirectoryMutex();
    static QString &DirectoryOverride();

    std::unique_ptr<QSettings> latestSettings;
};

#endif
