/*
 * Builds one fixture Device per device model for the report builder tests. Each builder writes
 * settings into an Image through section views at fixed offsets, then calls device() to take the
 * image bytes as the block. It then appends table windows to that block where the model carries
 * them, adds action and address-book files to the shared file manager, and appends to printed the
 * texts the page is expected to show. All image writes must come before device(), because the
 * block is a QByteArray copy taken at that call and later writes to the image do not reach it.
 */
#ifndef REPORT_FIXTURE_DEVICES_H
#define REPORT_FIXTURE_DEVICES_H

// One fixture device of every model, with the texts its page prints when every section is chosen.

#include "report_test_support.h"

#include "Eeprom_OutdoorPanel__Pemo.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_input_settings.h"
#include "eeprom__section_lurvane_settings.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"
#include "eeprom__section_wiegand_settings.h"

#include <QSharedPointer>

namespace ReportFixture {

// One device as the report builder receives it: the memory block, the files read beside it, its ID
// and the expected texts.
struct Device
{
    // The image bytes; some builders below append 10000-byte table windows after them.
    QByteArray block;
    // A shared pointer, so every copy of a Device refers to the same file manager, and files added
    // through one copy are seen by all of them.
    QSharedPointer<QueltDevice_FileManager> files;
    quint16 id = 0;
    QStringList printed;  // texts of the sections, printed when they are chosen
};

// Copies the image's bytes as they are at this moment and starts with an empty file manager and no
// expected texts, so it is called only after the last write to the image.
inline Device device(Image &image, quint16 id)
{
    Device made;
    made.block = image.bytes;
    made.files.reset(new QueltDevice_FileManager);
    made.id = id;
    return made;
}

// sip, dtmf and codec are the base offsets of the three SIP sections in this model's image, and a
// codec of 0 leaves the codec section unwritten. The password holds <, &, > and a double quote,
// and the door panels expect it printed exactly as written. Door panels pass an expiry of 0 and
// expect "SIP SETTINGS (No SIP reg.)", while the other models here pass 10.
inline void addSip(Image &image, uint32_t sip, uint32_t dtmf, uint32_t codec, const QString &user, quint8 expiry)
{
    auto section = image.section<eeprom__section_sip_settings>(sip);
    section.Set_SipSettings__ClientIsEnabled(true);
    section.Set_SipSettings__UserId(user);
    section.Set_SipSettings__UserPassword(QStringLiteral("pw<&>\"1"));
    section.Set_SipSettings__ServerIpAddress_Str(QStringLiteral("10.0.0.5"));
    section.Set_SipSettings__RegisterExpireTimeInMinutes(expiry);
    auto tones = image.section<eeprom__section_sip_settings_dtmf>(dtmf);
    tones.Set_SipSettingsDtmf__Relay1Code(QStringLiteral("*1#"));
    tones.Set_SipSettingsDtmf__Rfc2833Enabled(true);
    if (codec) {
        // The array has four entries, but only the first three are passed as enabled video codecs.
        const unsigned char codes[4] = {2, 3, 1, 0};
        image.section<eeprom__section_sip_settings_codec>(codec).Set_SipSettingsCodec__EnabledVideoCodecs(codes, 3);
    }
}

// Callers expect the port given here after "HTTP Listen Port:", for example 8080 for the door
// panels.
inline void addHttp(Image &image, uint32_t base, quint16 port)
{
    auto http = image.section<eeprom__section_http_server_settings>(base);
    http.Set_HttpServerSettings__Enabled(true);
    http.Set_HttpServerSettings__ListenPort(port);
    http.Set_HttpServerSettings__AuthenticationEnabled(true);
    http.Set_HttpServerSettings__Username(QStringLiteral("admin"));
    http.Set_HttpServerSettings__FlagsMask(0x01);
}

inline void addRtsp(Image &image, uint32_t base)
{
    auto rtsp = image.section<eeprom__section_rtsp_server_settings>(base);
    rtsp.Set_RtspServerSettings__Enabled(true);
    rtsp.Set_RtspServerSettings__ListenPort(554);
}

// Relay 2 is remotized to relay 1 of device 57, which fillRegistry does not add, so the door
// panels expect "Device not found" in its line. Relay 2's name holds angle brackets.
inline void addRelays(Image &image, uint32_t base)
{
    auto relays = image.section<eeprom__section_outputs_settings>(base);
    relays.Set_OutputsSettings__Relay1_Name(QStringLiteral("Main Gate"));
    relays.Set_OutputsSettings__Relay1_Mode(0);
    relays.Set_OutputsSettings__Relay1_ClosingTime(5);
    relays.Set_OutputsSettings__Relay2_Name(QStringLiteral("Side <Door>"));
    relays.Set_OutputsSettings__Relay2_Mode(1);
    relays.Set_OutputsSettings__Relay2_IsRemotized(true);
    relays.Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(57);
    relays.Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(1);
}

// Adds the four action files of inputs 1 and 2, one for each state, each built by actionFile from
// a kind and its parameter bytes. It then appends the four texts they are expected to print, in
// the same order as the files.
inline void addInputActions(Device &made)
{
    const QString in = QStringLiteral("action_settings__in%1__status_changed_to_on__%2");
    // These parameters name device 57 with relay 2 and a stored name, "Old Gate". Because 57 is
    // not in the registry, the expected text ends in "(Device not found)".
    QByteArray remote(0x8C, '\0');
    putWord(remote, 0, 57);
    putDword(remote, 2, 2);
    putText(remote, 10, "Old Gate");
    // The explicit length is needed because the literal begins with NUL bytes; without it the
    // QByteArray would stop at the first one and hold nothing.
    made.files->Add_File(in.arg(1).arg("conversation_and_ringing_state"), actionFile(2, QByteArray("\0\0\x01\0\0\0", 6)));
    made.files->Add_File(in.arg(1).arg("standby_state"), actionFile(9, "12#<x>"));
    made.files->Add_File(in.arg(2).arg("conversation_and_ringing_state"), actionFile(3, remote));
    // A length of 2 keeps the trailing zero byte as part of the parameters.
    made.files->Add_File(in.arg(2).arg("standby_state"), actionFile(14, QByteArray("\x28\0", 2)));
    made.printed << "Trig local output 1" << "Send DTMF: 12#<x>" << "Trig relay 2 of Old Gate (Device not found)"
                 << "Simulate button pressure: INT. 1";
}

// Button 0 calls SIP ID 201 (or a direct address) and device 30; button 42 calls the unknown device 57.
inline void addButtons(Image &image, bool direct)
{
    // Start of the record that holds button 0's SIP target; the same record takes either a direct
    // address or a SIP ID.
    const int sipRecord = 0x1920;
    if (direct) {
        const unsigned char ip[4] = {192, 168, 1, 99};
        std::memcpy(image.data() + sipRecord, ip, 4);
        qToBigEndian<quint16>(5060, image.data() + sipRecord + 4);
        image.bytes[sipRecord + 63] = 1;
    } else {
        image.setText(sipRecord, "201");
    }
    // Button 0's call record holds the little-endian device ID 30, its IP from +2 and 1 at +96.
    // The registry knows device 30 as "Entrance Hall", which is among the expected texts.
    const int call = 0x480;
    qToLittleEndian<quint16>(30, image.data() + call);
    const unsigned char known[4] = {192, 168, 1, 30};
    std::memcpy(image.data() + call + 2, known, 4);
    image.bytes[call + 96] = 1;
    // Button n's record is taken at call + n * 97, so button 42 starts at 0x480 + 4074 = 0x146A.
    const int button42 = call + 42 * 97;
    qToLittleEndian<quint16>(57, image.data() + button42);
    const unsigned char unknown[4] = {192, 168, 1, 57};
    std::memcpy(image.data() + button42 + 2, unknown, 4);
    image.bytes[button42 + 96] = 1;
}

// Writes the cloud site ID 4242 into the cloud section at base.
inline void linkToCloud(Image &image, uint32_t base)
{
    image.section<eeprom__section_quelt_cloud_settings>(base).Set_SiteID(4242);
}

// Pado, Pava and Pafe: the image followed by the users window and the tag window.
inline Device doorPanel(quint16 model, int size, quint16 id, const QString &description)
{
    // The constructor writes the base settings, including the IP 192.168.1.(id % 250 + 1) and
    // firmware 9.9.9, which the next line replaces with 2.4.0.
    Image image(model, size, id, description);
    image.setFirmware(2, 4, 0);
    // setSubmodel writes the byte 119 bytes before the end of the image, so where it lands depends
    // on size.
    image.setSubmodel(0x85);
    // Model 16 is taken as Pado and model 28 as Pava; any other code, 25 included, follows the
    // non-Pava paths.
    const bool pado = model == 16;
    const bool pava = model == 28;
    addButtons(image, pava);
    // Pado keeps its relays at 0x1600, and the other models keep them at 0x4400.
    addRelays(image, pado ? 0x1600 : 0x4400);
    addHttp(image, 0x3E80, 8080);
    // Pava gets neither a codec section nor an RTSP section, so its expected list lacks the video
    // codec and RTSP texts that the other branch adds.
    addSip(image, 0x3700, 0x2650, pava ? 0 : 0x2820, QStringLiteral("panel%1").arg(id), 0);
    if (!pava)
        addRtsp(image, 0x3D00);
    linkToCloud(image, 0x2700);
    // Taken after the last image write; the windows below go onto the block, not onto the image.
    Device made = device(image, id);
    // The block goes on with a 10000-byte users window, three zero bytes and a 10000-byte tag
    // window. Of the two users, only "Anna & Bob" with ID 7 is among the expected texts; "Ghost"
    // has ID 0.
    made.block += tableWindow(userRow(7, "Anna & Bob", true) + userRow(0, "Ghost", true));
    made.block += QByteArray(3, '\0');
    made.block += tableWindow(tagRow(1234, 56, true, 1, 7) + tagRow(999, 1, true, 1, 0));
    addInputActions(made);
    made.printed << "Entrance Hall" << "IP: 192.168.1.30" << "Button No: 3 Call indoor station | SIP Call Disabled"
                  << "Device not found ( 57 - 192.168.1.57 )" << "Anna & Bob" << "User ID: 7" << "Site Code" << "1234"
                  << "Main Gate" << "NORMAL with relay closing time: 5 seconds" << "LATCH"
                  << "Device : 57 | Device not found Relay: Device not found" << "English" << "HTTP Listen Port:"
                  << "8080" << QStringLiteral("panel%1").arg(id) << "pw<&>\"1" << "SIP SETTINGS (No SIP reg.)" << "PCMU | PCMA";
    if (pava)
        made.printed << "Button No: EXT 1 Call indoor station | SIP Direct Call : 192.168.1.99:5060";
    else
        made.printed << "Button No: EXT 1 Call indoor station | SIP Call Id: 201" << "H263+, H264 | H263" << "RTSP Listen Port:"
                      << QStringLiteral("rtsp://192.168.1.%1:554").arg(id % 250 + 1);
    // Model 25 takes the non-Pava branch and also expects the H264 payload type text.
    if (model == 25)
        made.printed << "H264 Payload Type:";
    return made;
}

inline Device pemo(quint16 id, const QString &description)
{
    Image image(18, 0x8000, id, description);
    image.setFirmware(2, 4, 0);
    addRelays(image, 0x1600);
    addHttp(image, 0x3180, 80);
    addSip(image, 0x2A00, 0x2650, 0x2820, QStringLiteral("pemo%1").arg(id), 10);
    addRtsp(image, 0x3000);
    auto wiegand = image.section<eeprom__section_wiegand_settings>(0x3400);
    wiegand.Set_WiegandSettings__Enabled(true);
    wiegand.Set_WiegandSettings__BitsToSend(1);
    wiegand.Set_WiegandSettings__PulseLength(100);
    // The enter button's apartment is set through the Pemo model class. It loads the image and
    // sets the field, and then its image is copied back over image.bytes using the image's own
    // size. This has to happen before device(), or the block would miss the change.
    Eeprom_OutdoorPanel__Pemo model;
    model.Load_EepromImage(image.data());
    model.Set_EnterButton_AptIdToCall(QStringLiteral("B7"));
    image.bytes = QByteArray(reinterpret_cast<const char *>(model.Get_EepromImagePointer()), int(image.size()));
    Device made = device(image, id);
    // A 172-byte apartment row: the ID "A1" at 0, the name at 8, the bytes at 40 and 41, then
    // device ID 30 at 44 and its IP at 46.
    QByteArray apartment(172, '\0');
    putText(apartment, 0, "A1");
    putText(apartment, 8, "Rossi & Figli");
    apartment[40] = char(200);  // more than the 16 entries a row holds
    apartment[41] = 1;
    putWord(apartment, 44, 30);
    const unsigned char ip[4] = {192, 168, 1, 30};
    std::memcpy(apartment.data() + 46, ip, 4);
    // A 48-byte SIP book row holding the call ID "301".
    QByteArray sipBook(48, '\0');
    putText(sipBook, 0, "301");
    // Five windows follow the image: apartments, users, tags after 3 zero bytes, access codes
    // after 5 zero bytes and the SIP book after 5 more. Tag 4321 is written as disabled, yet its
    // code is still among the expected texts.
    made.block += tableWindow(apartment);
    made.block += tableWindow(userRow(9, "Carla", true));
    made.block += QByteArray(3, '\0') + tableWindow(tagRow(4321, 12, false, 2, 9));
    made.block += QByteArray(5, '\0') + tableWindow(codeRow("2468", true, 1, 9));
    made.block += QByteArray(5, '\0') + tableWindow(sipBook);
    addInputActions(made);
    made.printed << "Apartment Id: A1" << "Rossi & Figli" << "SIP Call Id: 301" << "Entrance Hall" << "Carla"
                  << "User ID: 9" << "ACCESS CODE" << "2468" << "4321" << "Main Gate" << "Side <Door>"
                  << "Enter Button Call Apt:" << "B7" << "26 BIT" << "100 us" << "http://192.168.1.105/RELAYS.html"
                  << QStringLiteral("pemo%1").arg(id) << "RTSP Listen Port:";
    return made;
}

// For each named button, adds two files with the same kind and no parameters, one for each state,
// but appends the text only once. With an empty list, only the text is added.
inline void addButtonActions(Device &made, const QStringList &buttons, quint16 kind, const QString &text)
{
    for (const QString &button : buttons) {
        const QString file = QStringLiteral("action_settings__%1__short_pressure__").arg(button);
        made.files->Add_File(file + "conversation_and_ringing_state", actionFile(kind));
        made.files->Add_File(file + "standby_state", actionFile(kind));
    }
    made.printed << text;
}

// Both inputs, in both states, get action kind 1 with no parameters.
inline void addLocalBellInputs(Device &made)
{
    const QString in = QStringLiteral("action_settings__in%1__status_changed_to_on__%2");
    for (int input = 1; input <= 2; ++input) {
        made.files->Add_File(in.arg(input).arg("conversation_and_ringing_state"), actionFile(1));
        made.files->Add_File(in.arg(input).arg("standby_state"), actionFile(1));
    }
    made.printed << "Local Bell" << "In standby: Disabled";
}

// Wraps the rows in the table head and tail only, without the 10000-byte padding that tableWindow
// adds.
inline void addAddressBook(Device &made, const QString &name, const QByteArray &rows)
{
    made.files->Add_File(name, tableFile(rows));
}

inline Device videoIntercom(quint16 model, int size, quint16 id, const QString &description)
{
    Image image(model, size, id, description);
    image.setFirmware(2, 0, 0);
    // Two output sections 0x50 bytes apart. The first is local and named "Stairs"; the second is
    // remotized to relay 2 of device 31, which the registry knows with the relay 2 name "Garage",
    // giving the expected "Device : 31" line.
    auto first = image.section<eeprom__section_output_settings>(0x3500);
    first.Set_OutputSettings__Name(QStringLiteral("Stairs"));
    first.Set_OutputSettings__Mode(2);
    first.Set_OutputSettings__ClosingTime(3);
    first.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(5);
    auto second = image.section<eeprom__section_output_settings>(0x3550);
    second.Set_OutputSettings__IsRemotized(true);
    second.Set_OutputSettings__RemoteDeviceToTrigId(31);
    second.Set_OutputSettings__RemoteDeviceToTrigRelayId(2);
    image.section<eeprom__section_input_settings>(0x3400).Set_InputSettings__Mode(1);
    // The repeater targets output 1 of device 150, which is not in the registry, so "Device:
    // (Device not found) Relay: 1" is expected.
    auto repeater = image.section<eeprom__section_ringtone_repeater_settings>(0x3000);
    repeater.Set_RingtoneRepeaterSettings__Mode(2);
    repeater.Set_RingtoneRepeaterSettings__DeviceId(150);
    repeater.Set_RingtoneRepeaterSettings__OutputId(1);
    image.bytes[0x2DF6] = 1;
    // In this model the SIP sections start at 0x500, 0xA00 and 0xBD0.
    addSip(image, 0x500, 0xA00, 0xBD0, QStringLiteral("intercom%1").arg(id), 10);
    linkToCloud(image, 0x2E50);
    Device made = device(image, id);
    // The four buttons share kind 10 and a single expected text.
    addButtonActions(made, {"button_answer", "button_key", "button_privacy", "button_service"}, 10,
                     "Accept incoming call or close conversation");
    addLocalBellInputs(made);
    // Address-book rows are 1024 bytes with their type word first. This intercom row holds its IP
    // at 4 and its name at 8, and two more rows, of types 0 and 1, follow it in the same file.
    QByteArray intercom = addressBookRow(2);
    putText(intercom, 8, "Flat <3>");
    const unsigned char ip[4] = {192, 168, 1, 33};
    std::memcpy(intercom.data() + 4, ip, 4);
    QByteArray camera = addressBookRow(4);
    // The URL is 22 + 68 = 90 bytes written from offset 2, so it ends at 92, before the name at
    // 0x82. The expected texts check only a run of seven 'c'.
    putText(camera, 2, "rtsp://camera.example/" + QByteArray(68, 'c'));
    putText(camera, 0x82, "Yard cam");
    // An output row for device 120, which is not in the registry, hence the expected "of (Device
    // not found)".
    QByteArray output = addressBookRow(3);
    putWord(output, 2, 120);
    putText(output, 0x8C, "Porch light");
    addAddressBook(made, "address_book__intercoms", intercom + addressBookRow(0) + addressBookRow(1));
    addAddressBook(made, "address_book__cameras", camera);
    addAddressBook(made, "address_book__outputs", output);
    made.printed << "Pulses / Ringtone Repeater with pulses lenght 3 seconds and pulses: 5" << "Stairs"
                  << "Device : 31 | Kitchen <Intercom> & \"Co\" Relay: Garage"
                  << "Device: (Device not found) Relay: 1" << "Black" << QStringLiteral("intercom%1").arg(id)
                  << "| Flat <3>" << "IP: 192.168.1.33" << "Cameras" << "Yard cam" << "ccccccc"
                  << "Operate service" << "| Relay: Porch light" << "of (Device not found)";
    // Model 24 also gets an integrations book, heating and cooling thermostat books, and the texts
    // expected from them.
    if (model == 24) {
        QByteArray web = addressBookRow(16);
        putText(web, 2, "http://weather.example/");
        addAddressBook(made, "address_book__integrations", web);
        QByteArray heat = addressBookRow(17);
        putText(heat, 2, "Boiler");
        const unsigned char boiler[4] = {192, 168, 1, 50};
        std::memcpy(heat.data() + 0x82, boiler, 4);
        putWord(heat, 0x86, 5060);
        addAddressBook(made, "address_book__thermostat_heat", heat);
        QByteArray cold = addressBookRow(5);
        putText(cold, 2, "cooler@sip");
        addAddressBook(made, "address_book__thermostat_cold", cold);
        made.printed << "Web Service" << "| URL: http://weather.example/" << "Thermostat Heating"
                      << "| SIP Direct Call: 192.168.1.50:5060" << "Thermostat Cooling" << "| Call Id: cooler@sip"
                      << "DTMF Open Relay 1:" << "Video Encoder H264 Res.:";
    }
    return made;
}

inline Device bilo(quint16 id, const QString &description)
{
    // Model 20 uses a 0x2000-byte image, with its sections at smaller offsets than the other
    // models.
    Image image(20, 0x2000, id, description);
    image.setFirmware(1, 2, 0);
    auto first = image.section<eeprom__section_output_settings>(0x500);
    first.Set_OutputSettings__Name(QStringLiteral("Pump"));
    first.Set_OutputSettings__Mode(2);
    first.Set_OutputSettings__ClosingTime(4);
    first.Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(6);
    image.bytes[0x1300] = 8;
    image.bytes[0x1500] = 12;
    auto repeater = image.section<eeprom__section_ringtone_repeater_settings>(0xB40);
    repeater.Set_RingtoneRepeaterSettings__Mode(1);
    repeater.Set_RingtoneRepeaterSettings__OutputId(2);
    addHttp(image, 0xB80, 81);
    auto lurvane = image.section<eeprom__section_lurvane_settings>(0xE00);
    const unsigned char ip[4] = {192, 168, 1, 30};
    // Device 30 goes into the outdoor panels book, and device 31 with the value 2 goes into the
    // outputs book, both with the IP 192.168.1.30. The expected texts name them by their registry
    // descriptions, down to relay 2 "Garage" of device 31.
    lurvane.Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(30, ip);
    lurvane.Set_LurvaneSettings__Put_ElementInOutputs_AddressBook(31, ip, 2);
    linkToCloud(image, 0x940);
    Device made = device(image, id);
    made.printed << "Pump" << "Pulse/s Lenght : 4 seconds Pulses : 6" << "Enable or disable privacy"
                  << "Send message to TessalyLogger" << "2 of this intercom" << "HTTP Listen Port:" << "1)"
                  << "Entrance Hall" << "Kitchen <Intercom> & \"Co\" Relay: Garage";
    return made;
}

inline Device corv(quint16 id, const QString &description)
{
    // Model 22. Its codec offset of 0 in addSip leaves the codec section unwritten, yet "PCMU |
    // PCMA" is still expected.
    Image image(22, 0x8000, id, description);
    image.setFirmware(1, 0, 0);
    image.section<eeprom__section_input_settings>(0xB00).Set_InputSettings__Mode(1);
    image.section<eeprom__section_ringtone_repeater_settings>(0x980).Set_RingtoneRepeaterSettings__Mode(3);
    addSip(image, 0x1200, 0x1800, 0, QStringLiteral("corv%1").arg(id), 10);
    Device made = device(image, id);
    // The five buttons share kind 12 and a single expected text.
    addButtonActions(made, {"button_key", "button_s1", "button_s2", "button_s3", "button_s4"}, 12,
                     "Send message to TessalyLogger");
    addLocalBellInputs(made);
    made.printed << "Ringtone Repeater Disabled" << QStringLiteral("corv%1").arg(id) << "PCMU | PCMA";
    return made;
}

// Holds only the base settings written by the Image constructor: no files, no windows and an empty
// expected list.
inline Device generalOnly(quint16 model, int size, quint16 id, const QString &description)
{
    Image image(model, size, id, description);
    return device(image, id);
}

} // namespace ReportFixture

#endif
