// New-device set-up: every device that answered with ID 65535 gets the first free ID and
// address, the default network settings, a description, language, prompts and the PC's time.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "QueltDevices.h"
#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_versions.h"
#include "newdevicesettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <vector>

namespace NewDeviceSetUp {

// Which stored setting the set-up cannot use and why, named as the preferences show it; empty
// when every one can be used.
QString RefusedSettingMessage(AppSettings &settings)
{
    // FirstRefused reports a refusal through its key alone: an empty key means every setting can
    // be used. Only then are the label, reason and value read, and translated in
    // NewDeviceSettings::Context.
    const NewDeviceSettings::Refusal refused = NewDeviceSettings::FirstRefused(settings);
    if (refused.key.isEmpty())
        return QString();
    // The translated reason carries its own %1, which is filled with the refused value after
    // translation, so each language can place that value where it needs it.
    return QueltNetwork::tr("The new devices were not set up. The preference \"%1\" cannot be used: %2. "
                            "Correct it in the Preferences, then search for the devices again.")
        .arg(QCoreApplication::translate(NewDeviceSettings::Context, refused.label),
             QCoreApplication::translate(NewDeviceSettings::Context, refused.reason).arg(refused.value));
}

} // namespace NewDeviceSetUp

// Prompts of the keypad door panel, by menu language (0 English ... 6 Portuguese).
const char *const QueltNetwork::NewDevicePrompt_EnterFlatNumber[] = {
    "ENTER FLAT NR.  ", "DIGITA N. APP.  ", "COMPOSEZ N.APPT.", "MARCAR. N. VIV. ",
    "TEILNEHMER NU.  ", "TAST LEIL.NR.",    "MARQUE N.HABIT. "};
// Both prompt tables hold seven entries, indexed 0 to 6 by menu language. setUpNewDeviceSettings
// clamps the language into that range before indexing. No entry is longer than 16 characters, and
// each is copied into a zero-filled 31-byte block.
const char *const QueltNetwork::NewDevicePrompt_Search[] = {
    "<> TO SEARCH    ", "<> PER CERCARE  ", "<> POUR RECHER. ", "<> PARA BUSCAR  ",
    "<> FUR SUCHEN   ", "<BLA IGJENNOM>  ", "<> OU PROCURE   "};

// Returns true when there was nothing to do or every new device was set up. It returns false after
// showing one message box, stopping at the first device that fails. The devices after it keep the
// not-initialised ID, so the next call picks them up again.
bool QueltNetwork::InitializeNewDevices()
{
    // The run object lives until the function returns, so it spans the set-up of every device in
    // the loop below.
    const DeviceWriteRun writing(m_deviceWriteRuns);
    // A close taken before the set-up's turn: nothing is set up, and there is nothing to tell.
    if (!writing.Started())
        return true;
    // New devices are collected before any is changed, so the total in the progress text is known
    // from the start.
    QStringList newDevices;
    for (const QString &macText : registryMacTexts()) {
        if (m_registry->GetDeviceParameter_DeviceID(macText) == QueltDevices::NOT_INITIALISED_ID)
            newDevices.append(macText);
    }
    // Settings that cannot be used stop the set-up before any device is sent anything.
    const QString refusedSetting =
        newDevices.isEmpty() ? QString() : NewDeviceSetUp::RefusedSettingMessage(m_settings);
    // With no new devices the settings are not checked at all, and the function ends with true and
    // no message.
    if (!refusedSetting.isEmpty()) {
        emit ViewMessageBox(refusedSetting, 3);
        return false;
    }
    ResetArpTable();
    const uint32_t total = uint32_t(newDevices.size());
    uint32_t number = 0;
    // qAsConst keeps the range loop from detaching the QStringList.
    for (const QString &macText : qAsConst(newDevices)) {
        // A record that got an ID meanwhile is no longer new.
        if (m_registry->GetDeviceParameter_DeviceID(macText) != QueltDevices::NOT_INITIALISED_ID)
            continue;
        // Only devices actually attempted are counted. With three new devices and one skipped, the
        // progress ends at "2 of 3".
        ++number;
        updateProgress(1, tr("Initializing Devices (%1 of %2)").arg(number).arg(total), 0, total, number);
        debugLine(QString(73, QLatin1Char('*')));
        debugLine(QStringLiteral("** NEW DEVICE FOUND TO INITIALIZE WITH MAC=") + macText);
        debugLine(QString(73, QLatin1Char('*')));
        QString message;
        // The result is 0 on success. It is -1 when a message has already been written, or a
        // positive step number with the message untouched. A step number is turned into generic
        // text here: failing the IP command gives "... STEP: 2".
        const int failedStep = setUpNewDevice(macText, &message);
        if (failedStep != 0) {
            hideProgress(1);
            if (failedStep > 0) {
                sleepMs(100);
                message = QStringLiteral("General error during device init process (Device MAC:") + macText
                          + QStringLiteral(")  STEP: ") + QString::number(failedStep);
            }
            emit ViewMessageBox(message, 3);
            return false;
        }
    }
    // Also reached with an empty list, so the progress is hidden in every case that returns true
    // after the settings check.
    hideProgress(1);
    return true;
}

// Every command except a memory write is accepted when replyEchoesLastSentLocked holds. A memory
// write is accepted only when the reply comes from writeCheckId with the memory-write code and
// carries 'O' and 'K' at bytes 10 and 11. Its ParamB must also equal the image address of the
// frame that was sent.
bool QueltNetwork::setupExchange(const QByteArray &frame, const QString &address, ushort code, uint32_t waitMs,
                                 const QString &retryText, quint16 writeCheckId)
{
    if (code != Command::WRITE_DEVICE_MEMORY)
        return exchange(frame, address, code, waitMs, [this](const Command &) { return replyEchoesLastSentLocked(); },
                        nullptr, retryText);
    // The address is read back out of the frame itself, so the check always follows whatever
    // memoryWriteFrame put in ParamA.
    Command sent;
    sent.ParseByteArray(frame);
    const uint32_t imageAddress = sent.GetParamA();
    return exchange(frame, address, code, waitMs,
                    [writeCheckId, imageAddress](const Command &r) {
                        return isReplyFrom(r, writeCheckId, Command::WRITE_DEVICE_MEMORY)
                               && r.GetCommandArraySingleByte(10) == 'O' && r.GetCommandArraySingleByte(11) == 'K'
                               && r.GetParamB() == imageAddress;
                    },
                    nullptr, retryText);
}

// Builds a header from source 0 to the device, with ParamA as the image address and ParamB as the
// byte count, then appends the raw bytes. For example, the 20-byte network block at 0x160 gives
// ParamA 0x160 and ParamB 20.
QByteArray QueltNetwork::memoryWriteFrame(quint16 deviceId, uint32_t imageAddress, const QByteArray &bytes)
{
    Command command;
    command.SetSourceID(0);
    command.SetDestinationID(deviceId);
    command.SetCommandCode(Command::WRITE_DEVICE_MEMORY);
    command.SetParamA(imageAddress);
    command.SetParamB(uint32_t(bytes.size()));
    return command.ToByteArray() + bytes;
}

// The subnet, gateway, first DNS and second DNS are converted at offsets 0, 4, 10 and 16. Bytes
// the conversions do not write stay zero. setUpNewDevice writes this block at image address 0x160.
QByteArray QueltNetwork::newDeviceNetworkBlock()
{
    QByteArray block(20, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(block.data());
    GENLIB__SubnetMaskStringToBytes(m_settings.ReadSetting(APP_SETTING__DEFAULT_SUBNET_FOR_NEW_DEVICES), bytes);
    GENLIB__IpAddressStringToBytes(m_settings.ReadSetting(APP_SETTING__DEFAULT_GATEWAY_FOR_NEW_DEVICES), bytes + 4);
    GENLIB__IpAddressStringToBytes(m_settings.ReadSetting(APP_SETTING__DEFAULT_DNS1_FOR_NEW_DEVICES), bytes + 10);
    GENLIB__IpAddressStringToBytes(m_settings.ReadSetting(APP_SETTING__DEFAULT_DNS2_FOR_NEW_DEVICES), bytes + 16);
    return block;
}

// The prefix is chosen by device type, and an unknown type gets no prefix, so its description is
// just the ID. An IP interface with ID 12 gets "Tarm__12".
QString QueltNetwork::newDeviceDescription(quint8 deviceType, quint16 deviceId)
{
    QString prefix;
    switch (deviceType) {
    case QueltDevices::TYPE_DOOR_PANEL:
        prefix = m_settings.ReadSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_DOOR_PANEL);
        break;
    case QueltDevices::TYPE_VIDEO_INTERCOM:
    case QueltDevices::TYPE_AUDIO_INTERCOM:
        prefix = m_settings.ReadSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_INTERCOM);
        break;
    case QueltDevices::TYPE_IO_MODULE:
        prefix = m_settings.ReadSetting(APP_SETTING__DEFAULT_DESCR_FOR_NEW_IO_MODULE);
        break;
    case QueltDevices::TYPE_IP_INTERFACE:
        prefix = QStringLiteral("Tarm__");
        break;
    default:
        break;
    }
    // The device keeps 31 characters in its code page; the registry keeps the same text.
    return GENLIB__CodePageToText(GENLIB__TextToCodePage(prefix + QString::number(deviceId)).left(31));
}

// Sends the new ID, the IP, the network block and four description parts, returning 1 to 7 at the
// first step that fails. setUpNewDeviceSettings then goes on with steps 8 to 13. A missing free ID
// or address returns -1 with the message set.
int QueltNetwork::setUpNewDevice(const QString &macText, QString *message)
{
    unsigned char mac[6] = {};
    GENLIB__MacAddressStringToBytes(macText, mac);
    // The address is read once, before the IP is changed, and every command for this device,
    // including those after SET_DEVICE_IP, goes to this same address.
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(macText);
    const quint8 type = m_registry->GetDeviceParameter_TypeOfDevice(macText);
    const uint16_t model = m_registry->GetDeviceParameter_ModelID(macText);
    Command command;

    // Both are taken before the first command, so a device is given an ID only with an address.
    const quint16 newId = m_registry->GetFirstFreeDeviceID_ForNewDevices();
    // A zero ID stands for no free ID being left.
    if (newId == 0) {
        *message = tr("No free device ID is left for the new device (Device MAC:%1)").arg(macText);
        return -1;
    }
    unsigned char ip[4] = {};
    if (!m_registry->GetFirstFreeIpAddress_ForNewDevices(ip)) {
        *message = tr("No free IP address is left for the new device (Device MAC:%1)").arg(macText);
        return -1;
    }

    command.Build_SetDeviceIdByMac(newId, mac);
    if (!setupExchange(command.ToByteArray(), address, Command::SET_DEVICE_ID, m_timings.setupEchoWaitMs,
                       QStringLiteral("RITRASMISSIONE COMANDO 'SET DEVICE ID' (")))
        return 1;
    // The registry takes each value as soon as the device acknowledges it. A later failure
    // therefore leaves a record holding the ID the device already has, and InitializeNewDevices no
    // longer treats that record as new.
    m_registry->SetDeviceParameter_DeviceID(mac, newId);

    command.Build_SetDeviceIp(ip, newId);
    if (!setupExchange(command.ToByteArray(), address, Command::SET_DEVICE_IP, m_timings.setupEchoWaitMs,
                       QStringLiteral("RITRASMISSIONE COMANDO 'SET DEVICE IP' (")))
        return 2;
    m_registry->SetDeviceIpAddress(macText, ip);

    // From here on, memory writes are checked against newId, the ID the device was just given.
    if (!setupExchange(memoryWriteFrame(newId, 0x160, newDeviceNetworkBlock()), address, Command::WRITE_DEVICE_MEMORY,
                       m_timings.setupMemoryWriteWaitMs,
                       QStringLiteral("RITRASMISSIONE COMANDO 'SET GATEWAY, SUBNET, DNS' ("), newId))
        return 3;

    const QString description = newDeviceDescription(type, newId);
    // All four parts are built from the same description. A failure returns 4 to 7, for parts 1 to
    // 4.
    for (uint8_t part = 1; part <= 4; ++part) {
        command.Build_SetDescriptionPart(newId, part, description);
        if (!setupExchange(command.ToByteArray(), address, command.GetCommandCode(), m_timings.setupEchoWaitMs,
                           QStringLiteral("RITRASMISSIONE COMANDO 'SET DEVICE DESCRIPTION PT%1' (").arg(part)))
            return 3 + part;
    }
    // The registry stores the description only after all four parts have been acknowledged.
    m_registry->SetDeviceParameter_DeviceDescription(macText, description);
    return setUpNewDeviceSettings(macText, newId, address, type, model, message);
}

// Steps run in a fixed order: I/O default descriptions (8), language (9), keypad prompts (10 and
// 11), voice language (12), date and time (never fails) and the offline image read (13). The
// firmware is looked up by newId, which the registry already holds by this point.
int QueltNetwork::setUpNewDeviceSettings(const QString &macText, quint16 newId, const QString &address, quint8 type,
                                         uint16_t model, QString *message)
{
    unsigned char firmware[3] = {};
    m_registry->GetDeviceParameter_DeviceFirmwareVersion(newId, firmware);
    const auto atLeast = [&firmware](uint8_t major, uint8_t minor, uint8_t patch, bool comparePatch) {
        return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], major, minor, patch,
                                                comparePatch);
    };
    const uint16_t language = m_settings.ReadSetting(APP_SETTING__DEFAULT_LANGUAGE_FOR_NEW_DEVICES).toUShort();
    // Tables are indexed only within their range; any other setting takes the English entries.
    const int tableLanguage = language <= 6 ? language : 0;

    // Door panels, I/O modules and audio intercoms always get the I/O default descriptions. Video
    // intercoms get them only for the models and firmware listed below.
    bool ioDescriptions = type == QueltDevices::TYPE_DOOR_PANEL || type == QueltDevices::TYPE_IO_MODULE
                          || type == QueltDevices::TYPE_AUDIO_INTERCOM;
    if (type == QueltDevices::TYPE_VIDEO_INTERCOM)
        ioDescriptions = model == 19 || model == 21 || model == 27 || (model == 17 && atLeast(1, 2, 0, false))
                         || (model == 24 && atLeast(1, 2, 1, true));
    if (ioDescriptions) {
        Command command;
        command.Build_SimpleCommand(newId, Command::SET_DEVICE_IO_DEFAULT_DESCR);
        if (!setupExchange(command.ToByteArray(), address, Command::SET_DEVICE_IO_DEFAULT_DESCR,
                           m_timings.setupLongWaitMs,
                           QStringLiteral("RITRASMISSIONE COMANDO 'SET DEVICE I/O DEFAULT DESCR' (")))
            return 8;
    }

    // An address of 0 means the model has no language byte to write.
    uint32_t languageAddress = 0;
    if ((model == 17 && atLeast(1, 3, 0, false)) || model == 19 || model == 21 || model == 27
        || (model == 24 && atLeast(1, 2, 0, false)))
        languageAddress = 0x2DF4;
    else if (model == 18 && atLeast(2, 3, 0, false))
        languageAddress = 0x1788;
    if (languageAddress != 0) {
        sleepMs(50);
        if (!setupExchange(memoryWriteFrame(newId, languageAddress, QByteArray(1, char(language & 0xFF))), address,
                           Command::WRITE_DEVICE_MEMORY, m_timings.setupMemoryWriteWaitMs,
                           QStringLiteral("RITRASMISSIONE COMANDO 'SET DEVICE LANGUAGE' ("), newId))
            return 9;
    }

    // Both prompts are written as zero-filled 31-byte blocks, at 0x500 and 0x540. The search
    // prompt is filled only for submodel 1. Any other submodel gets all zeros written at 0x540.
    if (model == 18 && atLeast(2, 3, 0, false)) {
        QByteArray flatPrompt(31, '\0');
        flatPrompt.replace(0, int(qstrlen(NewDevicePrompt_EnterFlatNumber[tableLanguage])),
                           NewDevicePrompt_EnterFlatNumber[tableLanguage]);
        if (!setupExchange(memoryWriteFrame(newId, 0x500, flatPrompt), address, Command::WRITE_DEVICE_MEMORY,
                           m_timings.setupLongWaitMs, QStringLiteral("RITRASMISSIONE COMANDO ("), newId))
            return 10;
        QByteArray searchPrompt(31, '\0');
        if (m_registry->GetDeviceParameter_Submodel(macText) == 1)
            searchPrompt.replace(0, int(qstrlen(NewDevicePrompt_Search[tableLanguage])),
                                 NewDevicePrompt_Search[tableLanguage]);
        if (!setupExchange(memoryWriteFrame(newId, 0x540, searchPrompt), address, Command::WRITE_DEVICE_MEMORY,
                           m_timings.setupLongWaitMs, QStringLiteral("RITRASMISSIONE COMANDO ("), newId))
            return 11;
    }

    // A door panel whose model is not 16, 18, 25 or 28 stops the set-up with -1. Models 16 and 18
    // below firmware 2.3.0 skip the voice write. For menu language 2, list A gives 1 and list B
    // gives 2.
    if (type == QueltDevices::TYPE_DOOR_PANEL) {
        sleepMs(10);
        // Voice-message languages: list A (Pado, Pafe, Pava), list B (PemoV), by menu language.
        static const uint8_t listA[7] = {0, 2, 1, 3, 0, 4, 0};
        static const uint8_t listB[7] = {0, 3, 2, 4, 0, 5, 0};
        uint32_t voiceAddress = 0;
        uint8_t voiceLanguage = 0;
        if (model == 16 || model == 25 || model == 28) {
            voiceAddress = model == 16 ? 0x17A0 : 0x4950;
            voiceLanguage = listA[tableLanguage];
            if (model == 16 && !atLeast(2, 3, 0, false))
                voiceAddress = 0;
        } else if (model == 18) {
            voiceAddress = atLeast(2, 3, 0, false) ? 0x17A0 : 0;
            voiceLanguage = listB[tableLanguage];
        } else {
            *message = QStringLiteral("UNKNOWN DEVICE (ERROR 45099)");
            return -1;
        }
        if (voiceAddress != 0
            && !setupExchange(memoryWriteFrame(newId, voiceAddress, QByteArray(1, char(voiceLanguage))), address,
                              Command::WRITE_DEVICE_MEMORY, m_timings.setupMemoryWriteWaitMs,
                              QStringLiteral("RITRASMISSIONE COMANDO 'SET VOICE ANNUNCIATIONS LANGUAGE' ("), newId))
            return 12;
    }

    // The result of the date and time exchange is ignored.
    sleepMs(20);
    Command dateTime;
    dateTime.Build_SetDateTime(QDateTime::currentDateTime(), true);
    // A device that does not take the time is still set up.
    setupExchange(dateTime.ToByteArray(), address, Command::SET_DATETIME, m_timings.setupEchoWaitMs,
                  QStringLiteral("RITRASMISSIONE COMANDO 'SET DATETIME' ("));

    // In offline working mode, a full image of ImageSize bytes is read back and stored in the
    // registry. A failed read returns 13.
    if (m_offlineWorkingMode) {
        std::vector<unsigned char> image(QueltOptionsFormImages::ImageSize, 0);
        if (!readImageOfModel(newId, model, address, image.data(), false, 0))
            return 13;
        debugLine(QStringLiteral("EEPROM LETTA (DEVICE APPENA INIZIALIZZATO)"));
        m_registry->SetDeviceParameter_DeviceEepromMap(macText, image.data());
    }
    return 0;
}
