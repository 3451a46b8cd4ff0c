// The settings boxes that several models share: SIP client, HTTP server, RTSP server and ringtone
// repeater.
#include "paperloom.h"

#include "QueltDevices.h"
#include "eeprom__base.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"
#include "genlib_versions.h"

namespace {
// The version bytes are patch, minor, major.
bool hasFirmware(const unsigned char *version, unsigned char major, unsigned char minor, unsigned char patch)
{
    // Unlike firmwareAtLeast, this check always compares the patch number.
    return GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], major, minor, patch, true);
}

// Lists at most four enabled video codecs: codes 2 and 3 are joined by ",  ", code 1 by " | ", and
// other codes are skipped. The separator depends on the code being added, e.g. 3 then 1 gives
// "H264 | H263", while 1 then 3 gives "H263,  H264".
QString codecListText(const eeprom__section_sip_settings_codec &codec)
{
    unsigned char codes[4] = {};
    int count = 0;
    codec.Get_SipSettingsCodec__EnabledVideoCodecs(codes, &count);
    QString text;
    for (int i = 0; i < count && i < 4; ++i) {
        if (codes[i] == 2 || codes[i] == 3) {
            if (!text.isEmpty())
                text += QStringLiteral(",  ");
            text += codes[i] == 2 ? QStringLiteral("H263+") : QStringLiteral("H264");
        } else if (codes[i] == 1) {
            if (!text.isEmpty())
                text += QStringLiteral(" | ");
            text += QStringLiteral("H263");
        }
    }
    return text;
}

// Frame size 3 is QVGA and 4 is VGA; every other value, including 0, reads as 720p.
QString h264ResolutionText(uint8_t frameSize)
{
    if (frameSize == 3)
        return QStringLiteral("320x240 (QVGA)");
    if (frameSize == 4)
        return QStringLiteral("640x480 (VGA)");
    return QStringLiteral("1280x720 (720p)");
}

// Models listed here get no DTMF relay and camera code rows; the match is exact and
// case-sensitive.
bool showsDtmfRows(const QString &model)
{
    static const QStringList without = {"Corv", "Mesk", "Mavo", "Pafe", "Pava"};
    return !without.contains(model);
}

QString linkOrNone(bool enabled, const QString &base, const QString &path)
{
    return enabled ? base + path : QStringLiteral("None");
}
} // namespace

// Returns row unchanged when the firmware is too old or the SIP client is off. Labels and values
// are built as parallel lists, so each block below must append to both in the same order: base
// rows, model-dependent DTMF rows, video codec rows, the fixed audio line, then H264 rows.
int Paperloom::DrawGeneralSipSettingsObj(unsigned char *version, unsigned char major, unsigned char minor,
                                         unsigned char patch, unsigned char *image, unsigned int imageSize,
                                         unsigned int sipBase, unsigned int codecBase, unsigned int dtmfBase,
                                         QTextStream *stream, unsigned int row, int x, int offset, int width,
                                         QString colour, int iconWidth, int iconHeight, QString title, QString icon)
{
    const eeprom__section_sip_settings sip(image, imageSize, sipBase);
    if (!hasFirmware(version, major, minor, patch) || !sip.Get_SipSettings__ClientIsEnabled())
        return int(row);
    const eeprom__base base(image, imageSize);
    const eeprom__section_sip_settings_dtmf dtmf(image, imageSize, dtmfBase);
    const QString serverUrl = sip.Get_SipSettings__ServerUrl();
    const QString expiry = sip.Get_SipSettings__RegisterExpireTimeInMinutes();
    QStringList labels = {"User ID: ", "Password: ", "Auth. Name: ", "Domain: ", "Server: ", "Local SIP Port: ",
                          "RTP Audio Port: ", "RTP Video Port: ", "Server SIP Port: ", "Reg. Expiry Time (m): ",
                          "DTMF PROTOCOL: "};
    QStringList values = {sip.Get_SipSettings__UserId(),
                          sip.Get_SipSettings__UserPassword(),
                          sip.Get_SipSettings__AuthorizationName(),
                          sip.Get_SipSettings__Domain(),
                          serverUrl.isEmpty() ? sip.Get_SipSettings__ServerIpAddress_Str() : serverUrl,
                          sip.Get_SipSettings__LocalSipPort(),
                          sip.Get_SipSettings__LocalRtpAudioPort(),
                          sip.Get_SipSettings__LocalRtpVideoPort(),
                          sip.Get_SipSettings__ServerListenPort(),
                          expiry,
                          (dtmf.Get_SipSettingsDtmf__Rfc2833Enabled() ? QStringLiteral("RFC2833  ") : QString())
                              + (dtmf.Get_SipSettingsDtmf__SipInfoEnabled() ? QStringLiteral("  SIP INFO")
                                                                            : QString())};
    if (showsDtmfRows(base.Get_BaseSettings__ModelName())) {
        labels << "DTMF Open Relay 1: " << "DTMF Open Relay 2: " << "DTMF Switch Camera: ";
        values << dtmf.Get_SipSettingsDtmf__Relay1Code() << dtmf.Get_SipSettingsDtmf__Relay2Code()
               << dtmf.Get_SipSettingsDtmf__SwitchCameraCode();
    }
    // A codec base of 0 or 0xFFFFFFFF means the model has no codec section; the reader is still
    // built at base 0, but none of its fields are read in that case.
    const bool hasCodecs = codecBase != 0 && codecBase != 0xFFFFFFFF;
    const eeprom__section_sip_settings_codec codec(image, imageSize, hasCodecs ? codecBase : 0);
    if (hasCodecs) {
        labels << "Video Codec Selected: " << "Video Encoder H263+ Res.: " << "Video H263+ Payload Type: ";
        values << codecListText(codec)
               << (codec.Get_SipSettingsCodec__H263VideoFrameSize() == 2 ? QStringLiteral("352x288 (CIF)")
                                                                       : QStringLiteral("176x144 (QCIF)"))
               << QString::number(codec.Get_SipSettingsCodec__H263P_Payload_Type());
    }
    labels << "Audio Codec Selected: ";
    values << "PCMU | PCMA";
    const uint16_t modelCode = base.Get_BaseSettings__ModelID();
    // H264 rows are added only for model codes 24 to 26 that also have a codec section.
    if (hasCodecs && modelCode >= 24 && modelCode <= 26) {
        labels << "Video Encoder H264 Res.: " << "Video H264 Payload Type: ";
        values << h264ResolutionText(codec.Get_SipSettingsCodec__H264VideoFrameSize())
               << QString::number(codec.Get_SipSettingsCodec__H264_Payload_Type());
    }
    // A registration expiry of exactly "0" adds a note under the box title.
    if (expiry == QLatin1String("0"))
        title += QStringLiteral("\n(No SIP reg.)");
    return DrawListObj(stream, row, x, offset, width, colour, iconWidth, iconHeight, labels, values, title, icon);
}

int Paperloom::DrawGeneralHttpObj(unsigned char *version, unsigned char major, unsigned char minor,
                                  unsigned char patch, unsigned char *image, unsigned int imageSize, unsigned int base,
                                  QTextStream *stream, unsigned int row, int x, int offset, int width, QString colour,
                                  int iconWidth, int iconHeight, QString title, QString icon)
{
    const eeprom__section_http_server_settings http(image, imageSize, base);
    if (!hasFirmware(version, major, minor, patch) || !http.Get_HttpServerSettings__Enabled())
        return int(row);
    const QString port = http.Get_HttpServerSettings__ListenPort();
    const bool authentication = http.Get_HttpServerSettings__AuthenticationEnabled();
    const bool controlPage = http.Get_HttpServerSettings__RelaysControlPageEnabled();
    const QString site = QStringLiteral("http://") + eeprom__base(image, imageSize).Get_BaseSettings__IpAddress_Str()
                         + (port == QLatin1String("80") ? QString() : QLatin1Char(':') + port);
    const QStringList labels = {"HTTP Listen Port: ",      "Auth. Username: ",          "Auth. Password: ",
                                "Control Page: ",          "Refresh Timeout(s): ",      "Relays Site: ",
                                "Output 1 Trig URL: ",     "Output 2 Trig URL: ",       "Output 1 Read Status URL: ",
                                "Output 2 Read Status URL: ", "Input 1 Read Status URL: ", "Input 2 Read Status URL: "};
    // Username and password are shown only with authentication on, otherwise "None"; each trigger
    // or status URL is the site plus its path only when that URL is enabled.
    const QStringList values = {
        port,
        authentication ? http.Get_HttpServerSettings__Username() : QStringLiteral("None"),
        authentication ? http.Get_HttpServerSettings__Password() : QStringLiteral("None"),
        controlPage ? QStringLiteral("True") : QStringLiteral("False"),
        http.Get_HttpServerSettings__AutoRefreshEnabled()
            ? QString::number(http.Get_HttpServerSettings__AutoRefreshTimeoutInSeconds())
            : QStringLiteral("Disable"),
        controlPage ? site + QStringLiteral("/RELAYS.html ") : QStringLiteral("Not Enabled"),
        linkOrNone(http.Get_HttpServerSettings__Relay1TrigUrlEnabled(), site, http.Get_HttpServerSettings__Relay1TrigUrl()),
        linkOrNone(http.Get_HttpServerSettings__Relay2TrigUrlEnabled(), site, http.Get_HttpServerSettings__Relay2TrigUrl()),
        linkOrNone(http.Get_HttpServerSettings__Relay1GetStatusUrlEnabled(), site,
                   http.Get_HttpServerSettings__Relay1GetStatusUrl()),
        linkOrNone(http.Get_HttpServerSettings__Relay2GetStatusUrlEnabled(), site,
                   http.Get_HttpServerSettings__Relay2GetStatusUrl()),
        linkOrNone(http.Get_HttpServerSettings__Input1GetStatusUrlEnabled(), site,
                   http.Get_HttpServerSettings__Input1GetStatusUrl()),
        linkOrNone(http.Get_HttpServerSettings__Input2GetStatusUrlEnabled(), site,
                   http.Get_HttpServerSettings__Input2GetStatusUrl())};
    return DrawListObj(stream, row, x, offset, width, colour, iconWidth, iconHeight, labels, values, title, icon);
}

// Returns row unchanged when the firmware is too old or the RTSP server is off; model codes 25 and
// 26 label the payload type as H264, the others as H263+, and the stream URL always includes the
// port.
int Paperloom::DrawGeneralRtspSettingsObj(unsigned char *version, unsigned char major, unsigned char minor,
                                          unsigned char patch, unsigned char *image, unsigned int imageSize,
                                          unsigned int base, QTextStream *stream, unsigned int row, int x, int offset,
                                          int width, QString colour, int iconWidth, int iconHeight, QString title,
                                          QString icon)
{
    const eeprom__section_rtsp_server_settings rtsp(image, imageSize, base);
    if (!hasFirmware(version, major, minor, patch) || !rtsp.Get_RtspServerSettings__Enabled())
        return int(row);
    const eeprom__base view(image, imageSize);
    const uint16_t modelCode = view.Get_BaseSettings__ModelID();
    const QString port = rtsp.Get_RtspServerSettings__ListenPort();
    const QStringList labels = {"RTSP Listen Port: ", "RTP Video Port: ", "Enable RTSP Keep Alive: ",
                                "RTSP Keep Alive Timeout(s): ",
                                modelCode == 25 || modelCode == 26 ? "H264 Payload Type: " : "H263+ Payload Type: ",
                                "Stream URL: "};
    const QStringList values = {
        port, rtsp.Get_RtspServerSettings__LocalRtpPort1(),
        rtsp.Get_RtspServerSettings__KeepAliveIsEnabled() ? QStringLiteral("Yes") : QStringLiteral("No"),
        rtsp.Get_RtspServerSettings__KeepAliveTimeout(), rtsp.Get_RtspServerSettings__PayloadType(),
        QStringLiteral("rtsp://") + view.Get_BaseSettings__IpAddress_Str() + QLatin1Char(':') + port};
    return DrawListObj(stream, row, x, offset, width, colour, iconWidth, iconHeight, labels, values, title, icon);
}

// Only the firmware check can skip this box; mode 1 names an output of this intercom, mode 2 a
// relay on another device found by ID, mode 3 shows a disabled label with an empty value, and any
// other mode draws the box with an empty first line. The second label and value are passed through
// unchanged.
int Paperloom::DrawGeneralRingtoneRepeaterObj(unsigned char *version, unsigned char major, unsigned char minor,
                                              unsigned char patch, unsigned char *image, unsigned int imageSize,
                                              unsigned int base, QTextStream *stream, unsigned int row, int x,
                                              int offset, int width, QString colour, int iconWidth, int iconHeight,
                                              QString secondLabel, QString secondValue, QString title, QString icon)
{
    if (!hasFirmware(version, major, minor, patch))
        return int(row);
    const eeprom__section_ringtone_repeater_settings repeater(image, imageSize, base);
    QString label;
    QString value;
    switch (repeater.Get_RingtoneRepeaterSettings__Mode()) {
    case 1:
        label = QStringLiteral("Relay Activation: ");
        value = QString::number(repeater.Get_RingtoneRepeaterSettings__OutputId()) + QStringLiteral(" of this intercom");
        break;
    case 2: {
        QString name = deviceDescription(repeater.Get_RingtoneRepeaterSettings__DeviceId());
        if (name.isEmpty())
            name = QStringLiteral(" (Device not found)");
        label = QStringLiteral("Relay Activation: ");
        value = QStringLiteral("Device: ") + name + QStringLiteral("  Relay: ")
                + QString::number(repeater.Get_RingtoneRepeaterSettings__OutputId());
        break;
    }
    case 3:
        label = QStringLiteral("Ringtone Repeater Disabled");
        break;
    default:
        break;
    }
    return DrawButtonsObj(stream, row, x, offset, width, colour, iconWidth, iconHeight, label, value, secondLabel,
                          secondValue, title, icon);
}
