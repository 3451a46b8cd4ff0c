/*
 * Writes the network-related report sections that several device kinds share: advanced network,
 * advanced camera, RTSP server and HTTP server. Each method builds a section accessor from the
 * image, its size and the section's base offset, then writes one element. The RTSP and HTTP
 * writers first check the model and version read from the image, and write only a comment when the
 * device has no such server. Nested values are written only when their own enable flag is set. A
 * disabled server therefore yields an element holding just Enabled.
 */
#include "QueltReport.h"

#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_rtsp_server_settings.h"

#include <QXmlStreamWriter>

namespace {
// The camera accessors give a level index 0 to 10; the report shows it around the middle level.
const int CAMERA_MIDDLE_LEVEL = 5;

// Models 16 and 18 count only when the flag passed in is true. Models 25 and 28 always count, and
// any other model never does.
bool HasRtspServer(uint16_t model, bool onPadoPemo)
{
    if (model == 16 || model == 18)
        return onPadoPemo;
    return model == 25 || model == 28;
}

// Works like HasRtspServer, with model 20 added, which counts only when its own flag is true.
bool HasHttpServer(uint16_t model, bool onPadoPemo, bool onBilo)
{
    if (model == 16 || model == 18)
        return onPadoPemo;
    if (model == 20)
        return onBilo;
    return model == 25 || model == 28;
}

QString CameraLevelText(uint8_t levelIndex)
{
    // The level is shifted so the middle level reads 0. For example, index 0 gives -5, index 5
    // gives 0 and index 10 gives 5.
    return QString::number(int(levelIndex) - CAMERA_MIDDLE_LEVEL);
}
}

void QueltReport::Write_AdvancedNetworkSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    // The accessor takes the image through Writable, but only getters are called on it here.
    const eeprom__section_network_advanced_settings network(Writable(image), size, base);
    Write_Start(QStringLiteral("AdvancedNetworkSettings"));
    // The numeric mode is written first, followed by comments listing the meaning of each possible
    // value.
    Write_Parameter(QStringLiteral("KeepAliveMode"), Number(network.Get_NetworkAdvancedSettings__KeepAliveMode()));
    Write_Comment(QStringLiteral("POSSIBILI VALORI DI KeepAliveMode: "));
    Write_ModeComment(0, "   = NETWORK_KEEP_ALIVE_MODE__DISABLED");
    Write_ModeComment(1, "   = NETWORK_KEEP_ALIVE_MODE__USING_BROADCAST_TO_ZQ_DEVICE");
    Write_ModeComment(2, "   = NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE");
    Write_Parameter(QStringLiteral("KeepAliveDeviceToPingIp"),
                    network.Get_NetworkAdvancedSettings__KeepAliveDeviceToPingIp());
    Write_Parameter(QStringLiteral("CheckDevicesConnection"),
                    YesNo(network.Get_NetworkAdvancedSettings__EsdProtectionForPhyEnabled()));
    Write_Parameter(QStringLiteral("TimeOut1Value"), Number(network.Get_NetworkAdvancedSettings__TimeOut1Value()));
    Write_Parameter(QStringLiteral("TimeOut2Value"), Number(network.Get_NetworkAdvancedSettings__TimeOut2Value()));
    Write_Parameter(QStringLiteral("TimeOut3Value"), Number(network.Get_NetworkAdvancedSettings__TimeOut3Value()));
    Write_End();
}

void QueltReport::Write_AdvancedCameraSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    // All four camera values are written through CameraLevelText, so each appears as a signed
    // offset from the middle level.
    const eeprom__section_camera_advanced_settings camera(Writable(image), size, base);
    Write_Start(QStringLiteral("AdvancedCameraSettings"));
    Write_Parameter(QStringLiteral("Brigtness"),
                    CameraLevelText(camera.Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()));
    Write_Parameter(QStringLiteral("Contrast"),
                    CameraLevelText(camera.Get_AdvancedCameraSettings_OnboardCameraContrastLevel()));
    Write_Parameter(QStringLiteral("SatV"),
                    CameraLevelText(camera.Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel()));
    Write_Parameter(QStringLiteral("SatU"),
                    CameraLevelText(camera.Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()));
    Write_End();
}

void QueltReport::Write_RtspServerSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // The 2.2.0 threshold only affects models 16 and 18. For models 25 and 28 the version is
    // ignored.
    if (!HasRtspServer(version.model, version.AtLeast(2, 2, 0))) {
        Write_Comment(QStringLiteral("SERVER RTSP NON PRESENTE IN QUESTA VERSIONE FIRMWARE"));
        return;
    }
    const eeprom__section_rtsp_server_settings rtsp(Writable(image), size, base);
    Write_Start(QStringLiteral("RtspServerSettings"));
    const bool enabled = rtsp.Get_RtspServerSettings__Enabled();
    Write_Parameter(QStringLiteral("Enabled"), YesNo(enabled));
    // Ports, payload type, keep-alive and URL are written only for an enabled server.
    if (enabled) {
        Write_Parameter(QStringLiteral("ListenPort"), rtsp.Get_RtspServerSettings__ListenPort());
        Write_Parameter(QStringLiteral("LocalRtpPort1"), rtsp.Get_RtspServerSettings__LocalRtpPort1());
        Write_Parameter(QStringLiteral("LocalRtpPort2"), rtsp.Get_RtspServerSettings__LocalRtpPort2());
        Write_Comment(QStringLiteral("LocalRtpPort2 IN REALTA' NON VIENE USATA"));
        // The tag name depends on the device type flag, while the value comes from the same
        // payload type getter either way.
        Write_Parameter(rtsp.Is_RtspServerSettings__DeviceType25Or26() ? QStringLiteral("H263PPayloadType")
                                                                        : QStringLiteral("H264PayloadType"),
                        rtsp.Get_RtspServerSettings__PayloadType());
        const bool keepAlive = rtsp.Get_RtspServerSettings__KeepAliveIsEnabled();
        Write_Parameter(QStringLiteral("KeepAliveIsEnabled"), YesNo(keepAlive));
        // KeepAliveTimeout is written only when keep-alive is enabled.
        if (keepAlive)
            Write_Parameter(QStringLiteral("KeepAliveTimeout"), rtsp.Get_RtspServerSettings__KeepAliveTimeout());
        Write_Parameter(QStringLiteral("StreamUrl"), rtsp.Get_RtspServerSettings__StreamUrl());
    }
    Write_End();
}

void QueltReport::Write_HttpServerSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // Both version flags come from the same image version. Model 20 needs 1.1.0 and models 16 and
    // 18 need 2.2.0. For example, model 20 at 1.0.x gets only the comment.
    if (!HasHttpServer(version.model, version.AtLeast(2, 2, 0), version.AtLeast(1, 1, 0))) {
        Write_Comment(QStringLiteral("SERVER HTTP NON PRESENTE IN QUESTA VERSIONE FIRMWARE"));
        return;
    }
    const eeprom__section_http_server_settings http(Writable(image), size, base);
    Write_Start(QStringLiteral("HttpServerSettings"));
    const bool enabled = http.Get_HttpServerSettings__Enabled();
    Write_Parameter(QStringLiteral("Enabled"), YesNo(enabled));
    // Authentication, relays page and URLs are nested only under an enabled server, and they are
    // written in that order.
    if (enabled) {
        Write_Parameter(QStringLiteral("ListenPort"), http.Get_HttpServerSettings__ListenPort());
        Write_HttpAuthentication(http);
        Write_HttpRelaysControlPage(http);
        Write_HttpUrls(http);
    }
    Write_End();
}

void QueltReport::Write_HttpAuthentication(const eeprom__section_http_server_settings &http)
{
    Write_Start(QStringLiteral("Authentication"));
    const bool authentication = http.Get_HttpServerSettings__AuthenticationEnabled();
    Write_Parameter(QStringLiteral("Enabled"), YesNo(authentication));
    // Username and password are written only when authentication is enabled.
    if (authentication) {
        Write_Parameter(QStringLiteral("Username"), http.Get_HttpServerSettings__Username());
        Write_Parameter(QStringLiteral("Password"), http.Get_HttpServerSettings__Password());
    }
    Write_End();
}

void QueltReport::Write_HttpRelaysControlPage(const eeprom__section_http_server_settings &http)
{
    Write_Start(QStringLiteral("RelaysControlPage"));
    const bool relaysPage = http.Get_HttpServerSettings__RelaysControlPageEnabled();
    Write_Parameter(QStringLiteral("Enabled"), YesNo(relaysPage));
    // AutoRefresh is nested only when the relays control page is enabled, and its timeout only
    // when auto refresh is also on.
    if (relaysPage) {
        Write_Start(QStringLiteral("AutoRefresh"));
        const bool autoRefresh = http.Get_HttpServerSettings__AutoRefreshEnabled();
        Write_Parameter(QStringLiteral("Enabled"), YesNo(autoRefresh));
        if (autoRefresh)
            Write_Parameter(QStringLiteral("AutoRefreshTimeoutInSeconds"),
                            Number(http.Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()));
        Write_End();
    }
    Write_End();
}

void QueltReport::Write_HttpUrls(const eeprom__section_http_server_settings &http)
{
    // Gathers each URL's tag, flag and value, so one loop writes all six in a fixed order. Every
    // getter runs up front, even for disabled URLs.
    struct Url
    {
        const char *name;
        bool enabled;
        QString value;
    };
    const Url urls[] = {
        {"Relay1Trig", http.Get_HttpServerSettings__Relay1TrigUrlEnabled(), http.Get_HttpServerSettings__Relay1TrigUrl()},
        {"Relay2Trig", http.Get_HttpServerSettings__Relay2TrigUrlEnabled(), http.Get_HttpServerSettings__Relay2TrigUrl()},
        {"Relay1GetStatus", http.Get_HttpServerSettings__Relay1GetStatusUrlEnabled(),
         http.Get_HttpServerSettings__Relay1GetStatusUrl()},
        {"Relay2GetStatus", http.Get_HttpServerSettings__Relay2GetStatusUrlEnabled(),
         http.Get_HttpServerSettings__Relay2GetStatusUrl()},
        {"Input1GetStatus", http.Get_HttpServerSettings__Input1GetStatusUrlEnabled(),
         http.Get_HttpServerSettings__Input1GetStatusUrl()},
        {"Input2GetStatus", http.Get_HttpServerSettings__Input2GetStatusUrlEnabled(),
         http.Get_HttpServerSettings__Input2GetStatusUrl()},
    };
    Write_Start(QStringLiteral("Urls"));
    for (const Url &url : urls) {
        Write_Start(QStringLiteral("Url"));
        Write_Parameter(QStringLiteral("Name"), QLatin1String(url.name));
        Write_Parameter(QStringLiteral("Enabled"), YesNo(url.enabled));
        // A disabled URL gets Name and Enabled but no Value.
        if (url.enabled)
            Write_Parameter(QStringLiteral("Value"), url.value);
        Write_End();
    }
    Write_End();
}
