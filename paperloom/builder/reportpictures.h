#ifndef REPORTPICTURES_H
#define REPORTPICTURES_H

#include <QString>

// The pictures of the report templates: PNG images as base64 text, written unchanged into the
// templates' image fields.

// Button icons of the intercom pages.
extern const QString ANSWER_BUTTON_ICON;
extern const QString OPEN_BUTTON_ICON;
extern const QString PRIVACY_BUTTON_ICON;
extern const QString SERVICE_BUTTON_ICON;

extern const QString QUELT_LOGO;
extern const QString CLOUD_LINK_BADGE;
extern const QString BUTTON_ICON;
extern const QString CALL_TARGET_ICON;
extern const QString OUTPUT_ICON;
extern const QString INPUT_ICON;
extern const QString LANGUAGE_ICON;
extern const QString HTTP_ICON;
extern const QString SIP_ICON;
extern const QString RTSP_ICON;
extern const QString WIEGAND_ICON;
extern const QString RINGTONE_REPEATER_ICON;
extern const QString LURVANE_BOOK_ICON;
extern const QString INTERCOMS_ICON;
extern const QString CAMERAS_ICON;
extern const QString OPERATE_SERVICE_ICON;
extern const QString WEB_SERVICE_ICON;
extern const QString THERMOSTAT_HEAT_ICON;
extern const QString THERMOSTAT_COLD_ICON;
extern const QString ENTRY_DEVICE_ICON;
extern const QString ENTRY_CAMERA_ICON;
extern const QString ENTRY_SIP_ICON;
extern const QString ENTRY_WEB_ICON;
extern const QString ENTRY_MARKER_ICON;

#endif
