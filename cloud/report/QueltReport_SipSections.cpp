/*
 * Writes the SIP-related report sections of a device image: the third-party SIP client, its DTMF
 * codes, its codec choices and the cloud SIP client. Each writer first checks whether the section
 * exists, from the image's model and firmware or from the codec section's own availability test.
 * When it does not, the writer returns early or leaves only a comment element. Values are read
 * through section classes built over the image at the caller's base. Write_Sip also draws on the
 * report-wide NextLocalPort counter, so the order in which devices are written decides the ports
 * given to unlinked door panels.
 */
#include "QueltReport.h"

#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"

#include <QXmlStreamWriter>

namespace {
// Where the door panels keep their cloud-link section.
const uint32_t DOOR_PANEL_CLOUD_LINK_BASE = 0x2700;

// The standard SIP client and its DTMF settings: the models that have them and, for Pado and Pemo,
// the firmware that brought each.
bool HasSipClientSection(uint16_t model, bool onPadoPemo, bool onMeskMavo)
{
    // Models 16 and 18 depend on the first flag and 17 and 19 on the second; 21, 22, 25, 26 and 28
    // always have the section, and any other model never does.
    switch (model) {
    case 16:
    case 18:
        return onPadoPemo;
    case 17:
    case 19:
        return onMeskMavo;
    case 21:
    case 22:
    case 25:
    case 26:
    case 28:
        return true;
    default:
        return false;
    }
}

QString VideoCodecName(uint8_t code)
{
    // Unknown codes give an empty string, so the Name element is written empty rather than
    // skipped.
    switch (code) {
    case 1:
        return QStringLiteral("H263");
    case 2:
        return QStringLiteral("H263+");
    case 3:
        return QStringLiteral("H264");
    default:
        return QString();
    }
}

QString H263FrameSizeText(uint8_t size)
{
    // Only codes 1 and 2 are H.263 sizes; the H.264 codes land here as "-", so a stored size of 4
    // shows "-" in this field.
    switch (size) {
    case 1:
        return QStringLiteral("176x144 (QCIF)");
    case 2:
        return QStringLiteral("352x288 (CIF)");
    default:
        return QStringLiteral("-");
    }
}

QString H264FrameSizeText(uint8_t size)
{
    // Codes 1 and 2 belong to H.263 and show "-" here, as does any code above 5.
    switch (size) {
    case 3:
        return QStringLiteral("320x240 (QVGA)");
    case 4:
        return QStringLiteral("640x480 (VGA)");
    case 5:
        return QStringLiteral("1280x720 (720p)");
    default:
        return QStringLiteral("-");
    }
}
}

void QueltReport::Write_SipClientSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // For models 16 and 18 the client section appears from firmware 2.1.2; models 17 and 19 use
    // the 2.0 minor-version test.
    if (!HasSipClientSection(version.model, version.AtLeast(2, 1, 2), version.AtLeastMinor(2, 0)))
        return;
    const eeprom__section_sip_settings sip(Writable(image), size, base);
    Write_Start(QStringLiteral("SipClientSettings"));
    Write_Comment(QStringLiteral("SETTAGGI DEL CLIENT SIP DI TERZE PARTI"));
    Write_Parameter(QStringLiteral("ClientIsEnabled"), YesNo(sip.Get_SipSettings__ClientIsEnabled()));
    Write_Parameter(QStringLiteral("UserId"), sip.Get_SipSettings__UserId());
    Write_Parameter(QStringLiteral("UserPassword"), sip.Get_SipSettings__UserPassword());
    Write_Parameter(QStringLiteral("AuthorizationName"), sip.Get_SipSettings__AuthorizationName());
    Write_Parameter(QStringLiteral("Domain"), sip.Get_SipSettings__Domain());
    Write_Parameter(QStringLiteral("LocalSipPort"), sip.Get_SipSettings__LocalSipPort());
    Write_Parameter(QStringLiteral("LocalRtpAudioPort"), sip.Get_SipSettings__LocalRtpAudioPort());
    Write_Parameter(QStringLiteral("LocalRtpVideoPort"), sip.Get_SipSettings__LocalRtpVideoPort());
    Write_Parameter(QStringLiteral("RegisterExpireTimeInMinutes"), sip.Get_SipSettings__RegisterExpireTimeInMinutes());
    Write_Parameter(QStringLiteral("ServerIpAddress"), sip.Get_SipSettings__ServerIpAddress_Str());
    Write_Parameter(QStringLiteral("ServerUrl"), sip.Get_SipSettings__ServerUrl());
    Write_Comment(QStringLiteral("IL SERVER SIP SI IMPOSTA PER IP O PER URL, QUINDI SOLO UNO DEI 2 CAMPI "
                                 "ServerIpAddress O ServerUrl E' POPOLATO"));
    Write_Parameter(QStringLiteral("ServerListenPort"), sip.Get_SipSettings__ServerListenPort());
    Write_Parameter(QStringLiteral("ProxyUrl"), sip.Get_SipSettings__ProxyUrl());
    Write_End();
}

void QueltReport::Write_SipDtmfSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // Uses the same model rule as the client section but a lower 2.0.1 threshold for models 16 and
    // 18, so a 2.0.x image can have DTMF settings without client settings.
    if (!HasSipClientSection(version.model, version.AtLeast(2, 0, 1), version.AtLeastMinor(2, 0)))
        return;
    const eeprom__section_sip_settings_dtmf dtmf(Writable(image), size, base);
    Write_Start(QStringLiteral("SipDtmfSettings"));
    Write_Parameter(QStringLiteral("RFC2833_Enabled"), YesNo(dtmf.Get_SipSettingsDtmf__Rfc2833Enabled()));
    Write_Parameter(QStringLiteral("SIPINFO_Enabled"), YesNo(dtmf.Get_SipSettingsDtmf__SipInfoEnabled()));
    Write_Parameter(QStringLiteral("Dtmf_Relay_1"), dtmf.Get_SipSettingsDtmf__Relay1Code());
    Write_Parameter(QStringLiteral("Dtmf_Relay_2"), dtmf.Get_SipSettingsDtmf__Relay2Code());
    Write_Parameter(QStringLiteral("Dtmf_SwitchCamera"), dtmf.Get_SipSettingsDtmf__SwitchCameraCode());
    Write_End();
}

void QueltReport::Write_SipCodecSettings(const unsigned char *image, uint32_t size, uint32_t base)
{
    const eeprom__section_sip_settings_codec codec(Writable(image), size, base);
    // This writer has no model check of its own; the section reader decides, and a missing section
    // leaves only a comment, with no SipCodecSettings element.
    if (!codec.Is_SipSettingsCodecSection_Available()) {
        Write_Comment(QStringLiteral("EEPROM SECTION SIP CODEC SETTINGS NON PRESENTE IN QUESTO MODELLO O VERSIONE FW"));
        return;
    }
    Write_Start(QStringLiteral("SipCodecSettings"));
    // The reader fills at most four codes plus a count, and the loop stops at the smaller of the
    // count and 4, so a count of 6 still writes only four VideoCodec elements.
    unsigned char codes[4] = {};
    int enabled = 0;
    codec.Get_SipSettingsCodec__EnabledVideoCodecs(codes, &enabled);
    Write_Start(QStringLiteral("EnabledVideoCodecs"));
    for (int i = 0; i < enabled && i < 4; ++i) {
        Write_Start(QStringLiteral("VideoCodec"));
        Write_Parameter(QStringLiteral("Index"), Number(uint32_t(i)));
        Write_Parameter(QStringLiteral("Name"), VideoCodecName(codes[i]));
        Write_End();
    }
    Write_End();
    Write_Start(QStringLiteral("EnabledAudioCodecs"));
    // The audio list is fixed, not read from the image: every report lists PCMU and then PCMA.
    static const char *const audioCodecs[] = {"PCMU", "PCMA"};
    for (int i = 0; i < 2; ++i) {
        Write_Start(QStringLiteral("AudioCodec"));
        Write_Parameter(QStringLiteral("Index"), Number(uint32_t(i)));
        Write_Parameter(QStringLiteral("Name"), QLatin1String(audioCodecs[i]));
        Write_End();
    }
    Write_End();
    Write_Parameter(QStringLiteral("H263PPayloadType"), Number(codec.Get_SipSettingsCodec__H263P_Payload_Type()));
    Write_Parameter(QStringLiteral("H263VideoFrameSize"),
                    H263FrameSizeText(codec.Get_SipSettingsCodec__H263VideoFrameSize()));
    // The H.264 payload type and frame size appear only when the reader reports H.264 support;
    // otherwise the element holds only the H.263 values.
    if (codec.Is_H264SettingsSupported()) {
        Write_Parameter(QStringLiteral("H264PayloadType"), Number(codec.Get_SipSettingsCodec__H264_Payload_Type()));
        Write_Parameter(QStringLiteral("H264VideoFrameSize"),
                        H264FrameSizeText(codec.Get_SipSettingsCodec__H264VideoFrameSize()));
    }
    Write_End();
}

void QueltReport::Write_Sip(const unsigned char *image, uint32_t size, uint32_t base)
{
    const DeviceVersion version = VersionOf(image);
    // Models 16 and 18 have the cloud SIP section from 1.2.0, and models 25 and 28 in every
    // version; other models get only the fixed entries.
    const bool sectionExists = ((version.model == 16 || version.model == 18) && version.AtLeast(1, 2, 0))
                               || version.model == 25 || version.model == 28;

    static const char *const credentials[] = {"ClientIsEnabled", "UserId", "UserPassword", "AuthorizationName",
                                              "Domain"};
    static const char *const server[] = {"RegisterExpireTimeInMinutes", "ServerIpAddress", "ServerListenPort"};

    Write_Start(QStringLiteral("Sip"));
    Write_Comment(QStringLiteral("    SETTAGGI DEL CLIENT SIP ZQCLOUD, USATO PER LE CHIAMATE VERSO L'APP"));
    // Element order is the credential entries, then the local ports when the section exists, then
    // the server entries, and the three writes here keep that order.
    Write_Placeholders(credentials, 5);
    if (sectionExists) {
        // The link section sits at the fixed door-panel base, while the cloud SIP section below
        // uses the caller's base.
        const eeprom__section_quelt_cloud_settings link(Writable(image), size, DOOR_PANEL_CLOUD_LINK_BASE);
        QString sipPort;
        QString audioPort;
        QString videoPort;
        // A linked panel reports the ports stored in its image; an unlinked one gets three ports
        // from the report-wide counter.
        if (link.Is_LinkedToSite()) {
            const eeprom__section_quelt_cloud_sip_settings cloudSip(Writable(image), size, base);
            sipPort = cloudSip.Get_QueltCloudSipSettings__LocalSipPort();
            audioPort = cloudSip.Get_QueltCloudSipSettings__LocalRtpAudioPort();
            videoPort = cloudSip.Get_QueltCloudSipSettings__LocalRtpVideoPort();
        } else {
            // Example: with NextLocalPort at N this writes N, N+1 and N+2 and leaves the counter
            // at N+3 for the next unlinked panel.
            sipPort = Number(NextLocalPort);
            audioPort = Number(uint32_t(NextLocalPort) + 1);
            videoPort = Number(uint32_t(NextLocalPort) + 2);
            NextLocalPort = uint16_t(NextLocalPort + 3);
            // Once the counter passes LAST_LOCAL_PORT_START it restarts at FIRST_LOCAL_PORT, so
            // later panels in a long report reuse the range from its start.
            if (NextLocalPort > LAST_LOCAL_PORT_START)
                NextLocalPort = FIRST_LOCAL_PORT;
        }
        Write_Parameter(QStringLiteral("LocalSipPort"), sipPort);
        Write_Parameter(QStringLiteral("LocalRtpAudioPort"), audioPort);
        Write_Parameter(QStringLiteral("LocalRtpVideoPort"), videoPort);
    }
    Write_Placeholders(server, 3);
    Write_End();
}
