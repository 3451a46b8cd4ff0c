// Offline mode: a device's edited image goes into the registry, and the references to the
// device in the other devices' images, action files, address books and apartment tables follow
// its new ID, address, description and output names.
#include "QueltNetwork.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"
#include "genlib_apartments.h"
#include "genlib_codepage.h"
#include "genlib_devicereferences.h"
#include "genlib_ipaddress.h"
#include "genlib_models.h"
#include "genlib_versions.h"
#include "section__action_settings.h"

#include <cstring>
#include <memory>

namespace QueltNetworkPropagation {

// Only the entry right behind the 160-byte head of an action file is examined.
const int ACTION_ENTRY_OFFSET = 160;
// Size of each zeroed buffer that receives a raw output name in identityOfImage.
const int OUTPUT_NAME_BUFFER_SIZE = 64;

const QStringList &inputActionFiles()
{
    // Built once and shared by every caller; these four input files end every button list.
    static const QStringList names = {
        QStringLiteral("action_settings__in1__status_changed_to_on__conversation_and_ringing_state"),
        QStringLiteral("action_settings__in1__status_changed_to_on__standby_state"),
        QStringLiteral("action_settings__in2__status_changed_to_on__conversation_and_ringing_state"),
        QStringLiteral("action_settings__in2__status_changed_to_on__standby_state"),
    };
    return names;
}

// Two files per button, for the conversation and standby states, then the four input files: four
// buttons give 12 names and five give 14.
QStringList buttonActionFiles(const QStringList &buttons)
{
    QStringList names;
    for (const QString &button : buttons) {
        names << QStringLiteral("action_settings__button_%1__short_pressure__conversation_and_ringing_state").arg(button)
              << QStringLiteral("action_settings__button_%1__short_pressure__standby_state").arg(button);
    }
    return names + inputActionFiles();
}

// The model object of an image, loaded with it; its replacement operation rewrites the loaded copy.
template <typename Model, typename Identity>
bool replaceInModel(QByteArray &image, const Identity &before, const Identity &after)
{
    // Returns false when the model reports no replacement, leaving image unchanged. Otherwise
    // image.size() bytes are copied back from the model, so the image keeps its length.
    const auto model = std::make_unique<Model>();
    model->Load_EepromImage(reinterpret_cast<const unsigned char *>(image.constData()));
    if (!model->Replace_RemoteDeviceReferences(before.id, before.ip, before.description.constData(), after.id,
                                               after.ip, after.description.constData()))
        return false;
    image = QByteArray(reinterpret_cast<const char *>(model->Get_EepromImagePointer()), image.size());
    return true;
}

unsigned char *entryOf(QByteArray &actionFile)
{
    // There is no bound check here: callers reach it only through rewriteFiles with a minimum size
    // of ACTION_ENTRY_OFFSET + ACTION_ENTRY_SIZE.
    return reinterpret_cast<unsigned char *>(actionFile.data()) + ACTION_ENTRY_OFFSET;
}

} // namespace QueltNetworkPropagation

QueltNetwork::DeviceIdentity QueltNetwork::identityOfImage(quint16 model, const unsigned char *image,
                                                           uint32_t imageSize)
{
    DeviceIdentity identity;
    // The cast only feeds section views, and only getters are called on them here.
    unsigned char *bytes = const_cast<unsigned char *>(image);
    const eeprom__base view(bytes, imageSize);
    identity.id = view.Get_BaseSettings__DeviceID();
    view.Get_BaseSettings__IpAddress(identity.ip);
    // QByteArray(const char *) stops at the first zero byte, so the description ends at its first
    // zero.
    char description[33] = {};
    view.Get_BaseSettings__Description_Raw(reinterpret_cast<unsigned char *>(description));
    identity.description = QByteArray(description);

    char name1[QueltNetworkPropagation::OUTPUT_NAME_BUFFER_SIZE] = {};
    char name2[QueltNetworkPropagation::OUTPUT_NAME_BUFFER_SIZE] = {};
    // Models 16 and 18 keep both relay names in one outputs section at 0x1600, and 25 and 28 at
    // 0x4400; model 20 has two single-output sections at 0x500 and 0x550. Any other model leaves
    // both names empty and does not set hasOutputs.
    if (model == 16 || model == 18 || model == 25 || model == 28) {
        const uint32_t base = (model == 16 || model == 18) ? 0x1600 : 0x4400;
        const eeprom__section_outputs_settings outputs(bytes, imageSize, base);
        outputs.Get_OutputsSettings__Relay1_Name_Raw(reinterpret_cast<unsigned char *>(name1));
        outputs.Get_OutputsSettings__Relay2_Name_Raw(reinterpret_cast<unsigned char *>(name2));
        identity.hasOutputs = true;
    } else if (model == 20) {
        eeprom__section_output_settings(bytes, imageSize, 0x500)
            .Get_OutputSettings__Name_Raw(reinterpret_cast<unsigned char *>(name1));
        eeprom__section_output_settings(bytes, imageSize, 0x550)
            .Get_OutputSettings__Name_Raw(reinterpret_cast<unsigned char *>(name2));
        identity.hasOutputs = true;
    }
    identity.outputName1 = QByteArray(name1);
    identity.outputName2 = QByteArray(name2);
    return identity;
}

bool QueltNetwork::ReplaceDeviceReferences__InOfflineMode(const QString &macText, const unsigned char *image,
                                                          uint32_t imageSize)
{
    // The registry lock is held for the whole call, so the changed record and every other device
    // are read and rewritten together.
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
    const auto changed = devices->find(macText);
    if (changed == devices->end()) {
        debugLine(QStringLiteral("OFFLINE MODE: DEVICE %1 NOT IN THE REGISTRY").arg(macText));
        return false;
    }
    const quint16 model = changed->ModelID;
    const uint32_t size = GENLIB__GetEepromSizeFromModelID(model);
    // A shorter image is rejected before anything changes; a longer one is read only up to the
    // model's size.
    if (imageSize < size) {
        debugLine(QStringLiteral("OFFLINE MODE: IMAGE OF %1 BYTES, %2 EXPECTED").arg(imageSize).arg(size));
        return false;
    }

    // Without a complete stored image the record itself tells who the device was.
    QByteArray stored = changed->EepromMap;
    DeviceIdentity before;
    if (uint32_t(stored.size()) >= size) {
        before = identityOfImage(model, reinterpret_cast<const unsigned char *>(stored.constData()), size);
    } else {
        before.id = changed->DeviceID;
        std::memcpy(before.ip, changed->IpAddress, 4);
        // The record's text description is converted with GENLIB__TextToCodePage, the same form
        // identityOfImage produces from an image.
        before.description = GENLIB__TextToCodePage(changed->Description);
    }
    // after is read from the incoming image using the changed device's model and size.
    const DeviceIdentity after = identityOfImage(model, image, size);
    debugLine(QStringLiteral("OFFLINE MODE: OLD ID %1 IP %2 DESCRIPTION %3")
                  .arg(before.id)
                  .arg(GENLIB__IpAddressToString(before.ip), GENLIB__CodePageToText(before.description)));
    debugLine(QStringLiteral("OFFLINE MODE: NEW ID %1 IP %2 DESCRIPTION %3")
                  .arg(after.id)
                  .arg(GENLIB__IpAddressToString(after.ip), GENLIB__CodePageToText(after.description)));

    // The new image is stored and flagged before the loop, so the next offline apply writes it.
    m_registry->SetDeviceParameter_DeviceEepromMap(macText, image);
    m_registry->SetDeviceParameter_OfflineMode_UpdateEepromFlag(macText, true);

    bool allUpdated = true;
    for (auto other = devices->begin(); other != devices->end(); ++other) {
        // Model 23 is skipped without counting as a failure. An unsupported model is logged and
        // makes the result false, but the loop still updates the rest.
        if (other.key() == macText || other->ModelID == 23)
            continue;
        if (!isPropagationModel(other->ModelID)) {
            debugLine(QStringLiteral("ERROR 6723   %1: DEVICE %2 NOT UPDATED").arg(other->ModelID).arg(other.key()));
            allUpdated = false;
            continue;
        }
        // Each remaining device is rewritten in place in its registry record.
        propagateToDevice(*other, before, after);
    }
    return allUpdated;
}

bool QueltNetwork::isPropagationModel(quint16 model)
{
    // Accepts 16 to 28 except 26: for example, 26 gives false and 23 gives true, although the
    // caller skips 23 earlier.
    return model >= 16 && model <= 28 && model != 26;
}

void QueltNetwork::propagateToDevice(QueltDevice &device, const DeviceIdentity &before, const DeviceIdentity &after)
{
    const quint16 model = device.ModelID;
    const uint32_t size = GENLIB__GetEepromSizeFromModelID(model);
    const bool imageComplete = uint32_t(device.EepromMap.size()) >= size;
    // Patch, minor, major as the image keeps them; an incomplete image counts as version 0.0.0.
    unsigned char firmware[3] = {};
    // The version bytes come from offset 0x30 only when the image is complete; otherwise they stay
    // zero, and the version-gated lists come out empty or shorter.
    if (imageComplete)
        std::memcpy(firmware, device.EepromMap.constData() + 0x30, 3);
    const QStringList actionFiles = referencingActionFiles(model, firmware);
    const QStringList books = referencingAddressBooks(model, firmware);
    const bool intercom = model == 17 || model == 19 || model == 21 || model == 22 || model == 24 || model == 27;

    // Rewrites a copy, and stores it with the update flag only when rewriteImageReferences reports
    // a change; an incomplete image is only logged.
    const auto imageStep = [&] {
        if (!imageComplete) {
            debugLine(QStringLiteral("OFFLINE MODE: NO IMAGE OF DEVICE %1").arg(device.MacAddress_Str));
            return;
        }
        QByteArray image = device.EepromMap.left(int(size));
        if (rewriteImageReferences(model, image, before, after)) {
            device.EepromMap = image;
            device.OfflineMode_UpdateEepromFlag = true;
        }
    };
    // Non-intercoms have their image rewritten before their files and intercoms after; model 18
    // also gets its apartments table rewritten.
    if (!intercom) {
        imageStep();
        if (model == 18)
            rewriteApartmentsTable(device.FileManager, before, after);
    }
    using namespace QueltNetworkPropagation;
    const QString oldDescription = GENLIB__CodePageToText(before.description);
    const QString newDescription = GENLIB__CodePageToText(after.description);
    const QString name1 = GENLIB__CodePageToText(after.outputName1);
    const QString name2 = GENLIB__CodePageToText(after.outputName2);
    // The minimum size keeps entryOf's pointer, and the entry behind it, inside the file.
    const int entryFileSize = ACTION_ENTRY_OFFSET + ACTION_ENTRY_SIZE;
    // First pass: the changed device's old ID, address and description are replaced with the new
    // ones in every listed action file and address book.
    rewriteFiles(device.FileManager, actionFiles, entryFileSize, [&](QByteArray &file) {
        return GENLIB__ReplaceDeviceInActionEntry(before.id, before.ip, oldDescription, after.id, after.ip,
                                                  newDescription, entryOf(file));
    });
    rewriteFiles(device.FileManager, books, 0, [&](QByteArray &book) {
        return GENLIB__ReplaceDeviceInAddressBook(before.id, before.ip, oldDescription, after.id, after.ip,
                                                  newDescription, book);
    });
    if (intercom)
        imageStep();
    // The second pass runs only when the changed device has outputs: its entries are given the new
    // output names, with its new ID, address and description passed alongside.
    if (!after.hasOutputs)
        return;
    rewriteFiles(device.FileManager, actionFiles, entryFileSize, [&](QByteArray &file) {
        return GENLIB__ReplaceDeviceNameInActionEntry(after.id, after.ip, newDescription, name1, name2,
                                                      entryOf(file));
    });
    rewriteFiles(device.FileManager, books, 0, [&](QByteArray &book) {
        return GENLIB__ReplaceOutputNamesInAddressBook(after.id, after.ip, newDescription, name1, name2, book);
    });
}

bool QueltNetwork::rewriteImageReferences(quint16 model, QByteArray &image, const DeviceIdentity &before,
                                          const DeviceIdentity &after)
{
    using namespace QueltNetworkPropagation;
    switch (model) {
    case 16:
        return replaceInModel<Eeprom_OutdoorPanel__Pado>(image, before, after);
    case 18:
        return replaceInModel<Eeprom_OutdoorPanel__Pemo>(image, before, after);
    case 25:
        return replaceInModel<Eeprom_OutdoorPanel__Pafe>(image, before, after);
    case 28:
        return replaceInModel<Eeprom_OutdoorPanel__Pava>(image, before, after);
    case 17:
    case 19:
    case 21:
        return replaceInModel<Eeprom_Intercom>(image, before, after);
    case 22:
        return replaceInModel<Eeprom_Audio_Intercom>(image, before, after);
    case 24:
        return replaceInModel<Eeprom_Intercom_Kenu>(image, before, after);
    case 27:
        return replaceInModel<Eeprom_Intercom_Kebo>(image, before, after);
    case 20: {
        const auto module = std::make_unique<Eeprom_IO_Module_Bilo>();
        module->Load_EepromImage(reinterpret_cast<const unsigned char *>(image.constData()));
        bool changed = module->Replace_RemoteDeviceReferences(before.id, before.ip, before.description.constData(),
                                                              after.id, after.ip, after.description.constData());
        if (after.hasOutputs) {
            // The second call sits on the left of the OR, so it runs even when the first call
            // already replaced something.
            changed = module->Replace_RemoteDeviceReferences_InActions(after.id, after.ip,
                                                                       after.description.constData(),
                                                                       after.outputName1.constData(),
                                                                       after.outputName2.constData())
                      || changed;
        }
        // The image is copied back only on a change, and it keeps its length.
        if (changed)
            image = QByteArray(reinterpret_cast<const char *>(module->Get_EepromImagePointer()), image.size());
        return changed;
    }
    default:
        return false;
    }
}

QStringList QueltNetwork::referencingActionFiles(quint16 model, const unsigned char *firmware)
{
    using namespace QueltNetworkPropagation;
    switch (model) {
    case 25:
    case 28:
        return inputActionFiles();
    case 16:
    case 18:
        // Models 16 and 18 get the input files only from firmware 2.4.0, with firmware[2], [1] and
        // [0] passed as major, minor and patch. An incomplete image, read as 0.0.0, gets no action
        // files.
        return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], 2, 4, 0, false)
                   ? inputActionFiles()
                   : QStringList();
    case 22:
        return buttonActionFiles({QStringLiteral("key"), QStringLiteral("s1"), QStringLiteral("s2"),
                                  QStringLiteral("s3"), QStringLiteral("s4")});
    case 17:
    case 19:
    case 21:
    case 24:
    case 27:
        return buttonActionFiles({QStringLiteral("answer"), QStringLiteral("key"), QStringLiteral("privacy"),
                                  QStringLiteral("service")});
    // Other models, including 20, have no action files to rewrite.
    default:
        return {};
    }
}

QStringList QueltNetwork::referencingAddressBooks(quint16 model, const unsigned char *firmware)
{
    QStringList books;
    // Five intercom models get three books, and models 24 and 27 a fourth; model 24 from firmware
    // 1.4.0 gets two more, six in all. Models 16, 18, 20, 22, 25 and 28 get none.
    if (model == 17 || model == 19 || model == 21 || model == 24 || model == 27) {
        books << QStringLiteral("address_book__cameras") << QStringLiteral("address_book__intercoms")
              << QStringLiteral("address_book__outputs");
    }
    if (model == 24 || model == 27)
        books << QStringLiteral("address_book__integrations");
    if (model == 24 && GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], 1, 4, 0, false))
        books << QStringLiteral("address_book__thermostat_cold") << QStringLiteral("address_book__thermostat_heat");
    return books;
}

void QueltNetwork::rewriteFiles(QueltDevice_FileManager &files, const QStringList &names, int minimumSize,
                               const std::function<bool(QByteArray &)> &rewrite)
{
    for (const QString &name : names) {
        QByteArray file;
        QByteArray unused;
        // A file is skipped when it is absent, unreadable, shorter than minimumSize or left
        // unchanged by rewrite; a minimumSize of 0 admits any book.
        if (!files.Is_FilePresent(name) || files.Get_File_Copy(name, true, false, file, unused) != 0
            || file.size() < minimumSize || !rewrite(file))
            continue;
        // Every rewritten file is stored and flagged for force rewrite, so the offline apply sends
        // it.
        files.UpdateFile(name, true, true, file);
        files.Set_ForceRewriteFlag(name);
    }
}

void QueltNetwork::rewriteApartmentsTable(QueltDevice_FileManager &files, const DeviceIdentity &before,
                                          const DeviceIdentity &after)
{
    const QString name = QStringLiteral("apartments_table");
    QByteArray table;
    QByteArray unused;
    if (!files.Is_FilePresent(name) || files.Get_File_Copy(name, true, false, table, unused) != 0)
        return;
    // A table without a match is left as it is.
    if (!GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(table, before.id, before.ip, after.id, after.ip))
        return;
    debugLine(QStringLiteral("OFFLINE MODE: APARTMENTS TABLE REWRITTEN"));
    files.UpdateFile(name, true, false, table);
    // Unlike rewriteFiles, this flags the table only if the file manager reports it changed after
    // the update.
    if (files.Is_FileChanged(name))
        files.Set_ForceRewriteFlag(name);
}
