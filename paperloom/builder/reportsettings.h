#ifndef REPORTSETTINGS_H
#define REPORTSETTINGS_H

#include <QObject>
#include <QString>

class QSettings;

// The font scale factors of the printed reports, kept in "setting_pdf.ini" in the application-data
// folder. Construction creates the folder and the file and repairs every factor that is missing or
// empty; a value that is not empty is never overwritten.
class ReportSettings : public QObject
{
    Q_OBJECT
public:
    ReportSettings();
    ~ReportSettings() override;

    void WriteSetting(const QString &key, const QString &value);
    QString ReadSetting(const QString &key) const;
    bool CreateSettingsDir();
    void WriteDefaultSettings();

    QString path() const;

    // The four keys, biggest font first, and their defaults.
    static const char *const KEYS[4];
    static const char *const DEFAULTS[4];

private:
    QSettings *store = nullptr;
    QString settingsPath;
};

#endif
