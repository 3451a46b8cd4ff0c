/*
 * Checks, for six sections, that keeping one field copies exactly that field's bytes from one
 * section's image into another's. Each data function lists the fields with their byte ranges,
 * given as offset and count from the section start. checkKeptRow builds an image that holds one
 * byte value everywhere and a fresh image, and places a section at the same base on each. It then
 * keeps the row's field and requires the fresh image to equal its own earlier copy with only those
 * ranges overwritten. A field with two ranges, such as the SIP server, must bring both back.
 */
#include <QtTest>
#include <QList>
#include <QPoint>

#include "eeprom__section_camera_advanced_settings.h"
#include "eeprom__section_door_panel_common_settings.h"
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom_test_image.h"
#include "model_image_check.h"
#include "TestRegistry.h"

namespace {

// Every byte of the image the device holds; the edited image holds the sentinel.
constexpr char KeptFieldHeldByte = 0x5A;
// Every section is placed at this one base instead of its own, so each row's offsets describe only
// the section's relative layout. For example, the SIP domain at 0x110 with 136 bytes covers 0x1310
// through 0x1397.
constexpr uint32_t KeptFieldBase = 0x1200;

// A row: the field and its bytes as the section's layout places them (offset from the base, count).
void addKeptFieldRow(const char *name, int field, const QList<QPoint> &bytes)
{
    // The values must match the column types from addKeptFieldColumns, which each data function
    // calls first.
    QTest::newRow(name) << field << bytes;
}

void addKeptFieldColumns()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QList<QPoint>>("bytes");
}

// Keeps the row's field of a section over a sentinel image, from a section over an image that holds
// KeptFieldHeldByte everywhere: exactly the row's bytes must come back as held.
template <class Section>
void checkKeptRow(void (Section::*keep)(const Section &, typename Section::Field))
{
    QFETCH(int, field);
    QFETCH(QList<QPoint>, bytes);
    EepromTestImage held;
    held.put(0, QByteArray(int(held.size()), KeptFieldHeldByte));
    EepromTestImage edited;
    // The expected bytes are copied from the fresh image before the keep runs. Each QPoint then
    // replaces y() bytes at the base plus x() with the held byte. For example, the password row
    // {0x088, 136} replaces 0x1288 through 0x130F.
    QByteArray expected = edited.at(0, int(edited.size()));
    for (const QPoint &range : bytes)
        expected.replace(int(KeptFieldBase) + range.x(), range.y(), QByteArray(range.y(), KeptFieldHeldByte));
    const Section heldSection(held.data(), held.size(), KeptFieldBase);
    Section editedSection(edited.data(), edited.size(), KeptFieldBase);
    (editedSection.*keep)(heldSection, typename Section::Field(field));
    // An empty difference text means every byte matches: the field came back whole and no
    // neighbouring byte changed.
    QCOMPARE(ModelImageCheck::Differences(edited.at(0, int(edited.size())), expected), QString());
}

} // namespace

// A field a page keeps as the device holds it comes back whole, and nothing else does.
class TestEepromSectionKeptFields : public QObject
{
    Q_OBJECT

private slots:
    void sipFields_data()
    {
        using S = eeprom__section_sip_settings;
        addKeptFieldColumns();
        addKeptFieldRow("user ID", S::FIELD_USER_ID, {{0x000, 136}});
        addKeptFieldRow("password", S::FIELD_USER_PASSWORD, {{0x088, 136}});
        addKeptFieldRow("domain", S::FIELD_DOMAIN, {{0x110, 136}});
        addKeptFieldRow("authorization name", S::FIELD_AUTHORIZATION_NAME, {{0x1B4, 136}});
        // The server field covers two separate ranges: a 4-byte value at 0x198 and a 136-byte text
        // at 0x240. Both must be copied, while the authorization name and client flag that lie
        // between them stay untouched.
        addKeptFieldRow("server: address and URL", S::FIELD_SERVER, {{0x198, 4}, {0x240, 136}});
        addKeptFieldRow("client enabled", S::FIELD_CLIENT_ENABLED, {{0x23C, 1}});
    }
    void sipFields() { checkKeptRow(&eeprom__section_sip_settings::Keep_SipSettings__Field); }

    void httpFields_data()
    {
        using S = eeprom__section_http_server_settings;
        addKeptFieldColumns();
        addKeptFieldRow("server enabled", S::FIELD_ENABLED, {{0x00, 1}});
        addKeptFieldRow("authentication enabled", S::FIELD_AUTHENTICATION_ENABLED, {{0x06, 1}});
        addKeptFieldRow("user name", S::FIELD_USERNAME, {{0x08, 66}});
        addKeptFieldRow("password", S::FIELD_PASSWORD, {{0x4A, 66}});
        addKeptFieldRow("relay 1 trigger URL", S::FIELD_RELAY1_TRIG_URL, {{0x94, 32}});
        addKeptFieldRow("relay 2 trigger URL", S::FIELD_RELAY2_TRIG_URL, {{0xB4, 32}});
        addKeptFieldRow("relay 1 status URL", S::FIELD_RELAY1_GET_STATUS_URL, {{0xD4, 32}});
        addKeptFieldRow("relay 2 status URL", S::FIELD_RELAY2_GET_STATUS_URL, {{0xF4, 32}});
        addKeptFieldRow("input 1 status URL", S::FIELD_INPUT1_GET_STATUS_URL, {{0x114, 32}});
        addKeptFieldRow("input 2 status URL", S::FIELD_INPUT2_GET_STATUS_URL, {{0x134, 32}});
    }
    void httpFields() { checkKeptRow(&eeprom__section_http_server_settings::Keep_HttpServerSettings__Field); }

    void rtspFields_data()
    {
        using S = eeprom__section_rtsp_server_settings;
        addKeptFieldColumns();
        addKeptFieldRow("server enabled", S::FIELD_ENABLED, {{0x00, 1}});
        addKeptFieldRow("keep-alive enabled", S::FIELD_KEEP_ALIVE_ENABLED, {{0x10, 1}});
    }
    void rtspFields() { checkKeptRow(&eeprom__section_rtsp_server_settings::Keep_RtspServerSettings__Field); }

    void cameraFields_data()
    {
        using S = eeprom__section_camera_advanced_settings;
        addKeptFieldColumns();
        addKeptFieldRow("brightness", S::FIELD_BRIGHTNESS, {{0, 1}});
        addKeptFieldRow("contrast", S::FIELD_CONTRAST, {{1, 1}});
        // Saturation is kept as two adjacent one-byte ranges, V at 2 and U at 3, listed as
        // separate ranges.
        addKeptFieldRow("saturation: V and U", S::FIELD_SATURATION, {{2, 1}, {3, 1}});
    }
    void cameraFields()
    {
        checkKeptRow(&eeprom__section_camera_advanced_settings::Keep_AdvancedCameraSettings__Field);
    }

    void networkFields_data()
    {
        using S = eeprom__section_network_advanced_settings;
        addKeptFieldColumns();
        addKeptFieldRow("keep-alive mode", S::FIELD_KEEP_ALIVE_MODE, {{0x00, 1}});
        addKeptFieldRow("device to ping", S::FIELD_DEVICE_TO_PING, {{0x02, 4}});
        addKeptFieldRow("ESD protection", S::FIELD_ESD_PROTECTION, {{0x10, 1}});
    }
    void networkFields()
    {
        checkKeptRow(&eeprom__section_network_advanced_settings::Keep_NetworkAdvancedSettings__Field);
    }

    void doorPanelCommonFields_data()
    {
        using S = eeprom__section_door_panel_common_settings;
        addKeptFieldColumns();
        // The three video quality fields take four bytes each but are not contiguous. The gaps,
        // for example 0x04 through 0x0F, belong to no row and must stay unchanged.
        addKeptFieldRow("video quality to monitors", S::FIELD_VIDEO_QUALITY_TO_ZQ_MONITOR, {{0x00, 4}});
        addKeptFieldRow("video quality to LAN clients", S::FIELD_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT, {{0x10, 4}});
        addKeptFieldRow("video quality to WAN clients", S::FIELD_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT, {{0x18, 4}});
        addKeptFieldRow("noise attenuation", S::FIELD_NOISE_ATTENUATION, {{0x24, 1}});
        addKeptFieldRow("voice announcements", S::FIELD_VOICE_ANNUNCIATIONS, {{0x30, 1}});
        addKeptFieldRow("relay 1 message", S::FIELD_RELAY1_MESSAGE, {{0x34, 1}});
        addKeptFieldRow("relay 2 message", S::FIELD_RELAY2_MESSAGE, {{0x38, 1}});
        addKeptFieldRow("voice language", S::FIELD_VOICE_LANGUAGE, {{0x50, 1}});
        addKeptFieldRow("ringtone volume", S::FIELD_RINGTONE_VOLUME, {{0x60, 1}});
        addKeptFieldRow("microphone gain", S::FIELD_MICROPHONE_GAIN, {{0x64, 1}});
        addKeptFieldRow("loudspeaker gain", S::FIELD_LOUDSPEAKER_GAIN, {{0x68, 1}});
        addKeptFieldRow("device language", S::FIELD_DEVICE_LANGUAGE, {{0x70, 1}});
    }
    void doorPanelCommonFields()
    {
        checkKeptRow(&eeprom__section_door_panel_common_settings::Keep_DoorPanelCommonSettings__Field);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromSectionKeptFields)
#include "tst_eeprom_section_kept_fields.moc"
