#ifndef NEWDEVICESETTINGS_H
#define NEWDEVICESETTINGS_H

#include <QString>

class AppSettings;

// The settings of Settings.ini that the set-up of new devices starts from or sends (first ID and
// address, subnet mask, gateway, DNS), judged before anything is sent. Labels and reasons (the
// value as %1) are untranslated texts of the preferences' context, the labels as the preferences
// show them.
class NewDeviceSettings
{
public:
    static constexpr const char *Context = "form_app_preferences";

    // A setting the set-up cannot use; an empty key when every one can be used.
    struct Refusal
    {
        QString key;
        QString value;
        const char *label = nullptr;
        const char *reason = nullptr;
    };

    // Why the set-up cannot use this value of the setting, or null (also for any other key).
    static const char *ReasonRefused(const QString &key, const QString &value);
    // The setting's label in the preferences, or null for any other key.
    static const char *Label(const QString &key);
    // The first stored setting the set-up cannot use, in the preferences' order.
    static Refusal FirstRefused(AppSettings &settings);
};

#endif
