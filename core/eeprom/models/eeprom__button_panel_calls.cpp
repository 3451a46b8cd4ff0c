/*
 * Keeps a button panel's call data inside the image. Each button has a call record of device
 * entries (a little-endian ID and an IPv4 address each) with a count byte, a SIP call record
 * holding either a user ID or a direct address and port, a cloud-call flag byte and a cascade
 * record. Indexed accessors check the button through IsButtonInRange. Removing or replacing a
 * device walks every button's entries and then the relay outputs.
 */
#include "eeprom__button_panel_calls.h"

#include "eeprom__outdoor_panel_fields.h"
#include "genlib_cascadeflats.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_versions.h"

#include <QDebug>
#include <cstring>

namespace {

// The devices expect the user ID passed through this exact conversion.
QString SipIdAsWritten(const QString &userId)
{
    // ASCII IDs within the limit come back unchanged. toLatin1 turns characters outside Latin-1
    // into '?', and reading the bytes back stops at the first NUL.
    const QByteArray latin1 = userId.left(eeprom__button_panel_calls::SIP_USER_ID_MAX_LENGTH).toLatin1();
    return QString::fromUtf8(latin1.constData());
}

} // namespace

// If eeprom__base is reached as a virtual base, its initializer here runs only when this class is
// the most derived one. The explicit call points the view at this image either way.
eeprom__button_panel_calls::eeprom__button_panel_calls(unsigned char *image, uint32_t size, const char *className)
    : eeprom__base(image, size), className(className)
{
    Set_EepromImagePointer(image, size);
}

bool eeprom__button_panel_calls::IsButtonInRange(uint32_t button, const char *operation) const
{
    if (button < uint32_t(NUMBER_OF_BUTTONS))
        return true;
    qDebug() << "ERROR IN" << className << operation << button;
    return false;
}

uint32_t eeprom__button_panel_calls::CallRecordAddress(uint8_t button) const
{
    return ADDRESS_CALL_TABLE + CALL_RECORD_SIZE * button;
}

uint32_t eeprom__button_panel_calls::EntryAddress(uint8_t button, uint8_t index) const
{
    // Entry index 0 starts at the record's first byte; the count byte sits at
    // CALL_RECORD_COUNT_OFFSET inside the same record.
    return CallRecordAddress(button) + ENTRY_SIZE * index;
}

uint32_t eeprom__button_panel_calls::SipCallRecordAddress(uint16_t button) const
{
    return ADDRESS_SIP_CALLS + SIP_CALL_RECORD_SIZE * button;
}

unsigned char *eeprom__button_panel_calls::Get_ButtonsIntercomsMap()
{
    return Get_EepromImagePointer() + ADDRESS_CALL_TABLE;
}

void eeprom__button_panel_calls::Get_ButtonsIntercomsMap_Copy(unsigned char *buffer) const
{
    std::memcpy(buffer, Get_EepromImagePointer() + ADDRESS_CALL_TABLE, CALL_TABLE_SIZE);
}

uint32_t eeprom__button_panel_calls::Set_ButtonsIntercomsMap(const unsigned char *buffer)
{
    std::memcpy(Get_EepromImagePointer() + ADDRESS_CALL_TABLE, buffer, CALL_TABLE_SIZE);
    return CALL_TABLE_SIZE;
}

unsigned char *eeprom__button_panel_calls::Get_Cascade()
{
    return Get_EepromImagePointer() + ADDRESS_CASCADE;
}

bool eeprom__button_panel_calls::Is_SubmodelCodeHigh() const
{
    const uint8_t submodel = Get_BaseSettings__Submodel();
    // 0x80 through 0xFE count as high; 0x7F and 0xFF do not.
    return submodel >= 0x80 && submodel <= 0xFE;
}

uint8_t eeprom__button_panel_calls::Get_ButtonEntryCount(uint8_t button) const
{
    if (!IsButtonInRange(button, "Get_ButtonEntryCount"))
        return 0;
    // The stored count is clamped, so a corrupt byte such as 0xFF yields ENTRIES_PER_BUTTON and
    // loops never index past the record.
    return qMin<uint8_t>(Get_ByteOnEEPROM(CallRecordAddress(button) + CALL_RECORD_COUNT_OFFSET),
                         uint8_t(ENTRIES_PER_BUTTON));
}

uint16_t eeprom__button_panel_calls::Get_EntryDeviceId(uint8_t button, uint8_t index) const
{
    const uint32_t address = EntryAddress(button, index);
    return static_cast<uint16_t>(Get_ByteOnEEPROM(address) | (Get_ByteOnEEPROM(address + 1) << 8));
}

void eeprom__button_panel_calls::Set_EntryDevice(uint8_t button, uint8_t index, uint16_t deviceId,
                                                 const unsigned char *ip)
{
    const uint32_t address = EntryAddress(button, index);
    Set_ByteOnEEPROM(address, static_cast<uint8_t>(deviceId));
    Set_ByteOnEEPROM(address + 1, static_cast<uint8_t>(deviceId >> 8));
    // The IPv4 address takes the 4 bytes after the 2-byte ID.
    Set_IpAddressOnEEPROM(address + 2, ip);
}

void eeprom__button_panel_calls::Delete_ButtonsIntercomsMap_Element(uint8_t button, uint8_t index)
{
    const uint8_t count = Get_ButtonEntryCount(button);
    // An index at or beyond the clamped count does nothing, and that includes every index on an
    // empty button.
    if (index >= count)
        return;
    unsigned char *entries = Get_EepromImagePointer() + CallRecordAddress(button);
    // This uses memmove because the source and destination overlap. Example: with count 3 and
    // index 0, entries 1 and 2 move to slots 0 and 1, slot 2 is zeroed and count 2 is stored.
    std::memmove(entries + ENTRY_SIZE * index, entries + ENTRY_SIZE * (index + 1u),
                 ENTRY_SIZE * (count - 1u - index));
    std::memset(entries + ENTRY_SIZE * (count - 1u), 0, ENTRY_SIZE);
    Set_ByteOnEEPROM(CallRecordAddress(button) + CALL_RECORD_COUNT_OFFSET, uint8_t(count - 1));
}

unsigned char *eeprom__button_panel_calls::Get_ButtonSipCallRecord(uint16_t button)
{
    if (!IsButtonInRange(button, "Get_ButtonSipCallRecord"))
        return nullptr;
    return Get_EepromImagePointer() + SipCallRecordAddress(button);
}

uint8_t eeprom__button_panel_calls::Get_ButtonSipCall_Enabled(uint16_t button) const
{
    if (!IsButtonInRange(button, "Get_ButtonSipCall_Enabled"))
        return SIP_CALL_NONE;
    const uint32_t record = SipCallRecordAddress(button);
    // A zero first byte marks an empty record in both modes. In direct mode that byte is the first
    // address octet, so an address beginning with 0 reads as no call.
    if (Get_ByteOnEEPROM(record) == 0)
        return SIP_CALL_NONE;
    return Get_ByteOnEEPROM(record + SIP_CALL_MODE_OFFSET) == SIP_CALL_MODE_DIRECT ? SIP_CALL_DIRECT_IP
                                                                                : SIP_CALL_USER_ID;
}

QString eeprom__button_panel_calls::Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(uint16_t button) const
{
    const uint32_t record = SipCallRecordAddress(button);
    if (!IsButtonInRange(button, "Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall")
        || Get_ByteOnEEPROM(record) == 0) {
        qDebug().noquote() << QStringLiteral("ERROR IN %1::Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall     0")
                                  .arg(QLatin1String(className));
        return QStringLiteral("0");
    }
    if (Get_ByteOnEEPROM(record + SIP_CALL_MODE_OFFSET) == SIP_CALL_MODE_DIRECT) {
        return QString::asprintf("%d.%d.%d.%d:%d", Get_ByteOnEEPROM(record), Get_ByteOnEEPROM(record + 1),
                                 Get_ByteOnEEPROM(record + 2), Get_ByteOnEEPROM(record + 3),
                                 Get_WordOnEEPROM(record + 4));
    }
    // The user ID never runs into the mode byte, even when the device left it unterminated.
    QString userId;
    eeprom__outdoor_panel_fields::Read_FieldText(*this, record, SIP_CALL_MODE_OFFSET, &userId);
    return userId;
}

void eeprom__button_panel_calls::Clear_ButtonSipCall(uint16_t button)
{
    if (IsButtonInRange(button, "Clear_ButtonSipCall"))
        std::memset(Get_EepromImagePointer() + SipCallRecordAddress(button), 0, SIP_CALL_RECORD_SIZE);
}

void eeprom__button_panel_calls::Set_ButtonSipCall__SipID(uint16_t button, const QString &userId)
{
    if (!IsButtonInRange(button, "Set_ButtonSipCall__SipID"))
        return;
    const QString decoded = SipIdAsWritten(userId);
    // Clearing first ensures no tail of a longer previous ID, and no earlier address or mode byte,
    // survives in the record.
    Clear_ButtonSipCall(button);
    Set_StringOnEEPROM(SipCallRecordAddress(button), decoded);
}

bool eeprom__button_panel_calls::Is_SipIdStoredAsGiven(const QString &userId)
{
    // Returns true only when the ID survives SipIdAsWritten and the code-page round trip
    // unchanged, so a caller can tell beforehand whether a stored ID will differ.
    return GENLIB__CodePageToText(GENLIB__TextToCodePage(SipIdAsWritten(userId))) == userId;
}

void eeprom__button_panel_calls::Set_ButtonSipCall__DirectIpAndPort(uint16_t button, const QString &text)
{
    if (!IsButtonInRange(button, "Set_ButtonSipCall__DirectIpAndPort"))
        return;
    unsigned char ip[4];
    uint16_t port = 0;
    // A string that does not parse returns before the clear, leaving the old record as it was.
    if (!GENLIB__ParseIpAddressAndPort(text, ip, &port))
        return;
    Clear_ButtonSipCall(button);
    const uint32_t record = SipCallRecordAddress(button);
    Set_IpAddressOnEEPROM(record, ip);
    Set_WordOnEEPROM(record + 4, port);
    Set_ByteOnEEPROM(record + SIP_CALL_MODE_OFFSET, SIP_CALL_MODE_DIRECT);
}

void eeprom__button_panel_calls::Set_Button_CloudCall_Enabled(uint16_t button, bool enabled)
{
    if (IsButtonInRange(button, "Set_Button_CloudCall_Enabled"))
        Set_ByteOnEEPROM(ADDRESS_CLOUD_CALL_FLAGS + button, enabled ? 1 : 0);
}

void eeprom__button_panel_calls::Update_CascadeAfterRemoval(uint8_t button, uint8_t removedIndex)
{
    unsigned char *flats = Get_Cascade();
    // This must run after the entry is deleted. Type 1 is rebuilt from the new entry count,
    // keeping byte 52 of the button's cascade record as the ringing time. Type 2 is normalized
    // around the removed index. Other types are left alone.
    switch (GENLIB__CascadeFlat_GetType(flats, button)) {
    case 1: {
        const uint8_t ringingTime = flats[CASCADE_RECORD_SIZE * button + 52];
        GENLIB__CascadeFlat_Init(flats, button, Get_ButtonEntryCount(button), ringingTime);
        break;
    }
    case 2:
        GENLIB__CascadeFlat_Normalize(flats, button, removedIndex);
        break;
    default:
        break;
    }
}

bool eeprom__button_panel_calls::Remove_FirstButtonReference(uint16_t deviceId, bool maintainCascade)
{
    for (uint8_t button = 0; button < NUMBER_OF_BUTTONS; ++button) {
        const uint8_t count = Get_ButtonEntryCount(button);
        for (uint8_t index = 0; index < count; ++index) {
            if (Get_EntryDeviceId(button, index) != deviceId)
                continue;
            Delete_ButtonsIntercomsMap_Element(button, index);
            if (maintainCascade)
                Update_CascadeAfterRemoval(button, index);
            // Matching is by ID only. The method returns after one removal because deleting shifts
            // later entries, which leaves this loop's indices and count stale; the caller repeats
            // until nothing is found.
            return true;
        }
    }
    return false;
}

void eeprom__button_panel_calls::Remove_ButtonReferences(uint16_t deviceId)
{
    unsigned char version[3];
    Get_BaseSettings__FirmwareVersion(version);
    // The stored bytes go to the check from version[2] down to version[0], compared against 2.0.1.
    const bool maintainCascade = GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], 2, 0, 1, true);
    // Each pass removes one entry, so this loop ends once no entry of any button carries the ID.
    while (Remove_FirstButtonReference(deviceId, maintainCascade)) {
    }
}

bool eeprom__button_panel_calls::Replace_ButtonReferences(uint16_t oldId, const unsigned char *oldIp,
                                                          uint16_t newId, const unsigned char *newIp)
{
    bool changed = false;
    for (uint8_t button = 0; button < NUMBER_OF_BUTTONS; ++button) {
        const uint8_t count = Get_ButtonEntryCount(button);
        for (uint8_t index = 0; index < count; ++index) {
            unsigned char ip[4];
            Get_IpAddressOnEEPROM(EntryAddress(button, index) + 2, ip);
            // Both the ID and the address must match. Entries stay in place, so one pass rewrites
            // every match.
            if (Get_EntryDeviceId(button, index) != oldId || std::memcmp(ip, oldIp, 4) != 0)
                continue;
            Set_EntryDevice(button, index, newId, newIp);
            changed = true;
        }
    }
    return changed;
}

void eeprom__button_panel_calls::Remove_ButtonAndRelayReferences(uint16_t deviceId,
                                                                 eeprom__section_outputs_settings &outputs)
{
    Remove_ButtonReferences(deviceId);
    eeprom__outdoor_panel_fields::Remove_RelayReferences(outputs, deviceId);
}

bool eeprom__button_panel_calls::Replace_ButtonAndRelayReferences(uint16_t oldId, const unsigned char *oldIp,
                                                                  uint16_t newId, const unsigned char *newIp,
                                                                  eeprom__section_outputs_settings &outputs)
{
    if (eeprom__outdoor_panel_fields::Is_SameDevice(oldId, oldIp, newId, newIp))
        return false;
    // Both results are taken before they are combined, so the relays are rewritten even when
    // buttons changed.
    const bool buttonsChanged = Replace_ButtonReferences(oldId, oldIp, newId, newIp);
    const bool relaysChanged = eeprom__outdoor_panel_fields::Replace_RelayReferences(outputs, oldId, oldIp, newId, newIp);
    return buttonsChanged || relaysChanged;
}
