#ifndef SERVER_PANEL_IMAGES_H
#define SERVER_PANEL_IMAGES_H

#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "panel_test_support.h"

// Device images of the servers' pages as the installer finds them.
namespace ServerPanelImages {

const QStringList HttpUrlPaths = {"/RELAY/1/TRIG",      "/RELAY/2/TRIG",      "/RELAY/1/GETSTATUS",
                                  "/RELAY/2/GETSTATUS", "/INPUT/1/GETSTATUS", "/INPUT/2/GETSTATUS"};

// A device at 192.168.1.100 whose server runs on the given port with login admin/secret, the
// control page off, auto-refresh off and all six URLs on with their usual paths.
inline QByteArray Http(uint32_t size, uint32_t base, uint16_t model, uint16_t port)
{
    QByteArray image = PanelTest::DeviceImage(size, model, 1, 2, 0);
    eeprom__base(PanelTest::Raw(image), size).Set_BaseSettings__IpAddress_Str("192.168.1.100");
    eeprom__section_http_server_settings view(PanelTest::Raw(image), size, base);
    view.Set_HttpServerSettings__Enabled(true);
    view.Set_HttpServerSettings__ListenPort(port);
    view.Set_HttpServerSettings__AuthenticationEnabled(true);
    view.Set_HttpServerSettings__Username("admin");
    view.Set_HttpServerSettings__Password("secret");
    view.Set_HttpServerSettings__FlagsMask(0xFC);
    view.Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(0);
    view.Set_HttpServerSettings__Relay1TrigUrl(HttpUrlPaths.at(0));
    view.Set_HttpServerSettings__Relay2TrigUrl(HttpUrlPaths.at(1));
    view.Set_HttpServerSettings__Relay1GetStatusUrl(HttpUrlPaths.at(2));
    view.Set_HttpServerSettings__Relay2GetStatusUrl(HttpUrlPaths.at(3));
    view.Set_HttpServerSettings__Input1GetStatusUrl(HttpUrlPaths.at(4));
    view.Set_HttpServerSettings__Input2GetStatusUrl(HttpUrlPaths.at(5));
    return image;
}

// A video door panel at 192.168.1.50 streaming on port 554, RTP 12000/12001, payload 100,
// keep-alive on with 30 s.
inline QByteArray Rtsp(uint32_t size, uint32_t base, uint16_t model)
{
    QByteArray image = PanelTest::DeviceImage(size, model, 2, 0, 0);
    eeprom__base(PanelTest::Raw(image), size).Set_BaseSettings__IpAddress_Str("192.168.1.50");
    eeprom__section_rtsp_server_settings view(PanelTest::Raw(image), size, base);
    view.Set_RtspServerSettings__Enabled(true);
    view.Set_RtspServerSettings__ListenPort(554);
    view.Set_RtspServerSettings__LocalRtpPort1(12000);
    view.Set_RtspServerSettings__LocalRtpPort2(12001);
    view.Set_RtspServerSettings__PayloadType(100);
    view.Set_RtspServerSettings__KeepAliveIsEnabled(true);
    view.Set_RtspServerSettings__KeepAliveTimeout(30);
    return image;
}

} // namespace ServerPanelImages

#endif
