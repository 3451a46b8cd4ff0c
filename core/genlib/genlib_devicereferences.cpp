/*
 * Finds and rewrites references to another device inside raw action entries and address-book rows.
 * Each record starts with a little-endian u16 kind. The two layout functions map that kind to
 * where the IP address and description sit, using the offsets of the intercom-call and
 * remote-output parameter structs. The device ID, relay and output name are always read at the
 * remote-output offsets. Replacements first check that ID, address and description all match the
 * old device, then write in place; the address-book functions walk every whole row after the head
 * and report whether any row changed.
 */
#include "genlib_devicereferences.h"

#include "ActionSettings_Entry.h"
#include "genlib_codepage.h"

#include <QtEndian>

#include <cstddef>
#include <cstring>

namespace {
// This offset is used for every kind, including intercom-call and camera-recall entries.
const int genlibReferences_DeviceId = offsetof(action_params__trig_remote_output, RemoteDeviceId);
const int genlibReferences_Relay = offsetof(action_params__trig_remote_output, OutputId);
const int genlibReferences_OutputName = offsetof(action_params__trig_remote_output, OutputName);
// Camera-recall and intercom-call references share the intercom-call positions for address and
// description.
const GENLIB_DeviceReferenceLayout genlibReferences_DeviceLayout = {
    offsetof(action_params__start_intercom_call, IntercomIp),
    offsetof(action_params__start_intercom_call, IntercomDescription), false};
const GENLIB_DeviceReferenceLayout genlibReferences_OutputLayout = {
    offsetof(action_params__trig_remote_output, RemoteDeviceIp),
    offsetof(action_params__trig_remote_output, RemoteDeviceDescription), true};
}

bool GENLIB__ActionEntryReferenceLayout(const unsigned char *entry, GENLIB_DeviceReferenceLayout *layout)
{
    // The kind is the first two bytes, little-endian; other kinds leave *layout untouched and
    // return false.
    switch (qFromLittleEndian<quint16>(entry)) {
    case ACTION_TYPE_START_CAMERA_RECALL:
    case ACTION_TYPE_START_INTERCOM_CALL:
        *layout = genlibReferences_DeviceLayout;
        return true;
    case ACTION_TYPE_TRIG_REMOTE_OUTPUT:
        *layout = genlibReferences_OutputLayout;
        return true;
    default:
        return false;
    }
}

bool GENLIB__AddressBookRowReferenceLayout(const unsigned char *row, GENLIB_DeviceReferenceLayout *layout)
{
    // Row types 1 and 2 use the device layout and type 3 the output layout, mirroring the three
    // action kinds.
    switch (qFromLittleEndian<quint16>(row)) {
    case 1:
    case 2:
        *layout = genlibReferences_DeviceLayout;
        return true;
    case 3:
        *layout = genlibReferences_OutputLayout;
        return true;
    default:
        return false;
    }
}

QByteArray GENLIB__ReferenceText(const unsigned char *field)
{
    const auto *text = reinterpret_cast<const char *>(field);
    // qstrnlen stops at ACTION_TEXT_SIZE, so a field without a 0 byte yields all its bytes.
    return QByteArray(text, int(qstrnlen(text, ACTION_TEXT_SIZE)));
}

QByteArray GENLIB__ReferenceTextBytes(const QString &text)
{
    // Keeps one byte free for the terminating 0, so texts written here compare equal to what
    // ReferenceText later reads back.
    return GENLIB__TextToCodePage(text).left(ACTION_TEXT_SIZE - 1);
}

void GENLIB__WriteReferenceText(unsigned char *field, const QString &text)
{
    const QByteArray bytes = GENLIB__ReferenceTextBytes(text);
    // Zeroing the whole field first removes the tail of a longer old text.
    std::memset(field, 0, ACTION_TEXT_SIZE);
    std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
}

bool GENLIB__IsDeviceReferenced(const unsigned char *entry, const GENLIB_DeviceReferenceLayout &layout,
                                quint16 deviceId, const unsigned char *ip, const QByteArray &description)
{
    // All three must match. The description is compared as stored bytes, so callers pass it
    // already encoded and cut as written texts are.
    return qFromLittleEndian<quint16>(entry + genlibReferences_DeviceId) == deviceId
        && std::memcmp(entry + layout.ipOffset, ip, 4) == 0
        && GENLIB__ReferenceText(entry + layout.descriptionOffset) == description;
}

bool GENLIB__ClearActionEntryReferencingDevice(quint16 deviceId, unsigned char *entry)
{
    GENLIB_DeviceReferenceLayout layout;
    // Only kinds with a layout are considered, and only the ID is compared, unlike a replacement,
    // which also checks address and description.
    if (!GENLIB__ActionEntryReferenceLayout(entry, &layout)
        || qFromLittleEndian<quint16>(entry + genlibReferences_DeviceId) != deviceId)
        return false;
    // The bytes are not cleared. Set_Action_Disabled is applied through an ActionSettings_Entry
    // view initialised on this entry, and true only reports that the entry named the device.
    ActionSettings_Entry view;
    view.Init(0, ACTION_ENTRY_SIZE, entry);
    view.Set_Action_Disabled();
    return true;
}

bool GENLIB__ReplaceDeviceReference(quint16 oldId, const unsigned char *oldIp, const QString &oldDescription,
                                    quint16 newId, const unsigned char *newIp, const QString &newDescription,
                                    unsigned char *entry, const GENLIB_DeviceReferenceLayout &layout)
{
    // The old description goes through the same encoding and 127-byte cut as written texts, so a
    // long description still matches what was stored.
    if (!GENLIB__IsDeviceReferenced(entry, layout, oldId, oldIp, GENLIB__ReferenceTextBytes(oldDescription)))
        return false;
    // ID, address and description are all rewritten, so the reference keeps naming one device.
    qToLittleEndian<quint16>(newId, entry + genlibReferences_DeviceId);
    std::memcpy(entry + layout.ipOffset, newIp, 4);
    GENLIB__WriteReferenceText(entry + layout.descriptionOffset, newDescription);
    return true;
}

bool GENLIB__ReplaceDeviceInActionEntry(quint16 oldId, const unsigned char *oldIp, const QString &oldDescription,
                                        quint16 newId, const unsigned char *newIp, const QString &newDescription,
                                        unsigned char *entry)
{
    // Identical old and new values change nothing, so false is returned before the entry is read.
    if (oldId == newId && std::memcmp(oldIp, newIp, 4) == 0 && oldDescription == newDescription)
        return false;
    GENLIB_DeviceReferenceLayout layout;
    return GENLIB__ActionEntryReferenceLayout(entry, &layout)
        && GENLIB__ReplaceDeviceReference(oldId, oldIp, oldDescription, newId, newIp, newDescription, entry, layout);
}

bool GENLIB__ReplaceOutputName(quint16 deviceId, const unsigned char *ip, const QString &description,
                               const QString &relay1Name, const QString &relay2Name, unsigned char *entry)
{
    if (!GENLIB__IsDeviceReferenced(entry, genlibReferences_OutputLayout, deviceId, ip,
                                    GENLIB__ReferenceTextBytes(description)))
        return false;
    // The relay is a 4-byte little-endian value; only relays 1 and 2 have names, and other values
    // leave the entry unchanged.
    const quint32 relay = qFromLittleEndian<quint32>(entry + genlibReferences_Relay);
    if (relay != 1 && relay != 2)
        return false;
    const QString &name = relay == 1 ? relay1Name : relay2Name;
    unsigned char *field = entry + genlibReferences_OutputName;
    // False when the stored name already equals the new one after encoding, so callers count only
    // real changes.
    if (GENLIB__ReferenceText(field) == GENLIB__ReferenceTextBytes(name))
        return false;
    GENLIB__WriteReferenceText(field, name);
    return true;
}

bool GENLIB__ReplaceDeviceNameInActionEntry(quint16 deviceId, const unsigned char *ip, const QString &description,
                                            const QString &relay1Name, const QString &relay2Name, unsigned char *entry)
{
    // Only trigger-remote-output entries carry an output name; other kinds give false.
    return qFromLittleEndian<quint16>(entry) == ACTION_TYPE_TRIG_REMOTE_OUTPUT
        && GENLIB__ReplaceOutputName(deviceId, ip, description, relay1Name, relay2Name, entry);
}

quint32 GENLIB__AddressBookRowCount(const QByteArray &addressBook)
{
    const quint32 size = quint32(addressBook.size());
    // Counts only whole rows: 2208 bytes (160 + 2*1024) give 2, so do 2300 bytes, and a book no
    // longer than its head gives 0.
    return size > GENLIB_ADDRESS_BOOK_HEAD_SIZE ? (size - GENLIB_ADDRESS_BOOK_HEAD_SIZE) / GENLIB_ADDRESS_BOOK_ROW_SIZE : 0;
}

bool GENLIB__ReplaceDeviceInAddressBook(quint16 oldId, const unsigned char *oldIp, const QString &oldDescription,
                                        quint16 newId, const unsigned char *newIp, const QString &newDescription,
                                        QByteArray &addressBook)
{
    if (oldId == newId && std::memcmp(oldIp, newIp, 4) == 0 && oldDescription == newDescription)
        return false;
    const quint32 rows = GENLIB__AddressBookRowCount(addressBook);
    bool replaced = false;
    for (quint32 i = 0; i < rows; ++i) {
        // For example, row 1 starts at 160 + 1024 = 1184.
        const std::size_t offset = GENLIB_ADDRESS_BOOK_HEAD_SIZE + std::size_t(i) * GENLIB_ADDRESS_BOOK_ROW_SIZE;
        GENLIB_DeviceReferenceLayout layout;
        // The type is read through constData, so rows of other types are skipped without calling
        // data(), which detaches a shared QByteArray.
        if (!GENLIB__AddressBookRowReferenceLayout(reinterpret_cast<const unsigned char *>(addressBook.constData()) + offset, &layout))
            continue;
        unsigned char *row = reinterpret_cast<unsigned char *>(addressBook.data()) + offset;
        // |= keeps scanning after a match, so every row naming the old device is rewritten.
        replaced |= GENLIB__ReplaceDeviceReference(oldId, oldIp, oldDescription, newId, newIp, newDescription, row, layout);
    }
    return replaced;
}

bool GENLIB__ReplaceOutputNamesInAddressBook(quint16 deviceId, const unsigned char *ip, const QString &description,
                                             const QString &relay1Name, const QString &relay2Name,
                                             QByteArray &addressBook)
{
    const quint32 rows = GENLIB__AddressBookRowCount(addressBook);
    bool replaced = false;
    for (quint32 i = 0; i < rows; ++i) {
        const std::size_t offset = GENLIB_ADDRESS_BOOK_HEAD_SIZE + std::size_t(i) * GENLIB_ADDRESS_BOOK_ROW_SIZE;
        // Only type 3 rows name an output; the type is compared directly rather than through the
        // layout function.
        if (qFromLittleEndian<quint16>(addressBook.constData() + offset) != 3)
            continue;
        unsigned char *row = reinterpret_cast<unsigned char *>(addressBook.data()) + offset;
        replaced |= GENLIB__ReplaceOutputName(deviceId, ip, description, relay1Name, relay2Name, row);
    }
    return replaced;
}
