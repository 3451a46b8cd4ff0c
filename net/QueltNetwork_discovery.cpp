// Discovery: the card choice, the broadcasts that find the devices, their configuration
// addresses, the device sets refused, and the end of a run (success or failure exit).
#include "QueltNetwork.h"

#include "QueltDevices.h"
#include "genlib_ipaddress.h"

#include <mutex>

void QueltNetwork::OnStartDiscoveryProcedure()
{
    QString errorText;
    // Mode 1 broadcasts to every device; the error text is dropped because interactive mode shows
    // faults itself.
    DiscoverDevices(1, QVector<quint16>(), true, true, &errorText);
}

bool QueltNetwork::DiscoverDevices(uint8_t mode, QVector<quint16> deviceIds, bool interactive, bool announce,
                                   QString *errorText)
{
    // The engine picks the card only when the setting reads exactly 1.
    const bool engineChooses =
        m_settings.ReadSetting(APP_SETTING__LET_CORDANE_DECIDE_NETWORK_CARD_TO_USE) == QLatin1String("1");
    m_connected = false;
    // The card list is fetched again on each run, so every index refers to the current list.
    m_networkCards = m_networkCardLister();
    m_cardCount = uint32_t(m_networkCards.size());
    emit QueltNetworkConnected(false);
    ResetArpTable();
    // A client is stopped only when a card was bound, and the index is then reset.
    if (m_boundCardIndex != NoCardBound)
        emit StopClient();
    m_boundCardIndex = NoCardBound;

    const QVector<uint32_t> order = discoveryCardOrder(engineChooses);
    // The registry is emptied before the search, so it holds only the devices found now.
    m_registry->RemoveAllDevices();
    searchCards(order, engineChooses, mode, deviceIds);

    // With no device found, the connection and address checks are skipped, but the firmware and
    // offline checks below still run.
    if (m_registry->GetDeviceCount() == 0) {
        if (interactive && !m_offlineWorkingMode)
            hideProgress(1);
    } else {
        const DiscoveryFault fault = connectAndCheckFoundDevices(interactive);
        if (fault.kind != 0)
            return failDiscovery(fault, interactive, errorText);
        if (interactive && !m_offlineWorkingMode)
            hideProgress(1);
    }

    const DiscoveryFault fault = checkDevicesAfterReads();
    if (fault.kind != 0)
        return failDiscovery(fault, interactive, errorText);
    // Short-circuit order: the question is asked only when interactive and some device is
    // uninitialized, and set-up is tried only on a Yes.
    if (interactive && m_registry->CheckIfThereAreDevicesNotYetInitialized()
        && emit ViewMessageBox_YesOrNo(tr("New Quelt Devices Detected"),
                                       tr("There are one or more unitialized devices detected, initialize it? "
                                          "(Uninitialized devices can't be used)"),
                                       1) == QuestionAnswer::Yes
        && !InitializeNewDevices()) {
        // The set-up has shown what failed; the installer is told once more and the run ends.
        hideProgress(1);
        emit ViewMessageBox(QLatin1String(QT_TRANSLATE_NOOP("MainWindow", "INIT ERROR")), 3);
        emit ResetMainWindow();
        return failDiscovery(discoveryFault(3, QStringLiteral("INIT ERROR")), false, errorText);
    }
    const DiscoveryFault relayFault = readRelayNames(interactive);
    if (relayFault.kind != 0)
        return failDiscovery(relayFault, interactive, errorText);

    // In offline mode, once devices were found, a release frame is broadcast after a 100 ms pause.
    if (m_offlineWorkingMode && m_registry->GetDeviceCount() > 0) {
        sleepMs(100);
        Command release;
        release.Build_ReleaseDevices();
        sendFrame(release.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
    }
    // The index names the card in the adapter list's own order, the order of the main window's list.
    if (announce)
        emit DevicesDetected(int(m_cardIndex));
    if (interactive)
        hideProgress(1);
    // The caller must pass a non-null pointer; it is cleared on success and filled by
    // failDiscovery on failure.
    errorText->clear();
    return true;
}

QVector<uint32_t> QueltNetwork::discoveryCardOrder(bool engineChooses)
{
    QVector<uint32_t> order;
    if (engineChooses) {
        // Every card in list order, except that a later card on the configuration network goes first.
        for (uint32_t index = 0; index < m_cardCount; ++index)
            order.append(index);
        // Starting at 1 leaves a configuration card that is already first in place. Example: with
        // three cards where card 2 is on the configuration network, the order becomes 2, 1, 0.
        for (uint32_t index = 1; index < m_cardCount; ++index) {
            if (m_networkCards.at(int(index)).IpAddress_Str == QLatin1String("172.20.0.1")) {
                std::swap(order[0], order[int(index)]);
                break;
            }
        }
        return order;
    }
    bool isNumber = false;
    uint32_t chosen = m_settings.ReadSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX).toUInt(&isNumber);
    if (!isNumber)
        chosen = 0;
    // An out-of-range stored index is reset to 0 in the settings; with no cards the order stays
    // empty and no card is searched.
    if (chosen >= m_cardCount) {
        m_settings.WriteSetting(APP_SETTING__NETWORK_CARD_TO_USE_IDX, QStringLiteral("0"));
        chosen = 0;
    }
    if (chosen < m_cardCount)
        order.append(chosen);
    return order;
}

void QueltNetwork::searchCards(const QVector<uint32_t> &order, bool engineChooses, uint8_t mode,
                               const QVector<quint16> &deviceIds)
{
    // With no card taken the index stays out of range and is announced as -1.
    m_cardIndex = UINT32_MAX;
    for (uint32_t index : order) {
        // The search stops at the first card whose broadcast found devices, so m_cardIndex names
        // that card.
        if (m_registry->GetDeviceCount() > 0)
            break;
        m_registry->RemoveAllDevices();
        // Configuration addresses restart from the same counter for each card tried.
        m_configurationAddressCounter = 11;
        m_cardIndex = index;
        const NetworkCardInfo &card = m_networkCards.at(int(index));
        // Wireless cards are skipped only when the engine chooses, yet m_cardIndex still moves to
        // them.
        if (engineChooses && card.IsWireless)
            continue;
        // The client is bound to this card only while its broadcasts go out and the listen pause
        // runs.
        emit StartClient(card.IpAddress_Str, DevicePort);
        broadcastDiscovery(mode, deviceIds, card.MacAddress_Str);
        emit StopClient();
    }
}

void QueltNetwork::broadcastDiscovery(uint8_t mode, const QVector<quint16> &deviceIds, const QString &pcMacText)
{
    const QString broadcast = QStringLiteral("255.255.255.255");
    Command command;
    // Mode 1 announces the PC's MAC and discovers with the broadcast id. Mode 2 does both for each
    // listed device id, with 2 ms between frames. Any other mode sends nothing.
    if (mode == 1) {
        command.Build_MacAnnounce(Command::BroadcastID, pcMacText);
        sendFrame(command.ToByteArray(), broadcast, 0);
        sleepMs(m_timings.macAnnouncePauseMs);
        command.Build_Discover(Command::BroadcastID);
        sendFrame(command.ToByteArray(), broadcast, 0);
        sleepMs(m_timings.discoverListenMs);
    } else if (mode == 2) {
        for (quint16 deviceId : deviceIds) {
            command.Build_MacAnnounce(deviceId, pcMacText);
            sendFrame(command.ToByteArray(), broadcast, 0);
            sleepMs(2);
        }
        sleepMs(m_timings.macAnnouncePauseMs);
        for (quint16 deviceId : deviceIds) {
            command.Build_Discover(deviceId);
            sendFrame(command.ToByteArray(), broadcast, 0);
            sleepMs(2);
        }
        sleepMs(m_timings.discoverListenMs);
    }
}

QueltNetwork::DiscoveryFault QueltNetwork::connectAndCheckFoundDevices(bool interactive)
{
    // Order: bind to the card, clear ARP, run the offline checks, assign or check addresses, clear
    // ARP again, then read the identities.
    ConnectOnCard(m_cardIndex);
    ResetArpTable();
    if (m_offlineWorkingMode) {
        if (m_registry->CheckIfThereAreDuplicatedDeviceIDs() || m_registry->CheckIfThereAreDuplicatedDeviceIPs())
            return discoveryFault(2, tr("There are two or more devices with the same ID, IP and/or Description, "
                                        "please disable the offline mode in application preferences, close the "
                                        "program and then reopen the Cordane"));
        if (m_registry->CheckIfThereAreDevicesNotYetInitialized())
            return discoveryFault(2, tr("There are one or more uninitialized devices, please disable offline mode "
                                        "in application preferences, close the program and then reopen the "
                                        "Cordane"));
    }
    const NetworkCardInfo card = m_networkCards.at(int(m_cardIndex));
    // On the configuration-network card each device gets a new configuration address; on any other
    // card the devices must already share the card's subnet.
    const DiscoveryFault fault = card.IpAddress_Str == QLatin1String("172.20.0.1") ? assignConfigurationAddresses()
                                                                                  : checkOwnLanDevices();
    if (fault.kind != 0)
        return fault;
    ResetArpTable();
    return readDeviceIdentities(interactive);
}

bool QueltNetwork::GetNextConfigurationIpAddress(unsigned char *address)
{
    uint32_t value = uint32_t(m_configurationAddressCounter) + 1;
    // Low bytes 0, 1, 254 and 255 are skipped. Example: counter 255 gives 256 (low byte 0), then
    // 257 (low byte 1), then 258, so the last two bytes are 1 and 2.
    while ((value & 0xFF) == 0 || (value & 0xFF) == 1 || (value & 0xFF) == 254 || (value & 0xFF) == 255)
        ++value;
    m_configurationAddressCounter = uint16_t(value);
    // The counter is kept to 16 bits; past 65000 it would wrap onto addresses already handed out.
    if (value > 65000) {
        // Once capped at 65000, every later call reaches 65001 and fails as well.
        m_configurationAddressCounter = 65000;
        debugLine(QStringLiteral("ERROR 5676"));
        return false;
    }
    // The counter's high and low bytes become the last two address bytes; after a search resets it
    // to 11, the first call gives 0 and 12.
    address[0] = 172;
    address[1] = 20;
    address[2] = uchar(value >> 8);
    address[3] = uchar(value & 0xFF);
    return true;
}

QueltNetwork::DiscoveryFault QueltNetwork::assignConfigurationAddresses()
{
    for (const QString &macText : registryMacTexts()) {
        unsigned char address[4] = {};
        if (!GetNextConfigurationIpAddress(address))
            return discoveryFault(3, tr("Too many devices: no configuration address is left for the device ")
                                         + macText);
        unsigned char mac[6] = {};
        GENLIB__MacAddressStringToBytes(macText, mac);
        // The address is recorded in the registry before it is sent to the device.
        m_registry->SetDeviceConfigurationIpAddress(mac, address);
        Command command;
        command.Build_SetConfigurationIpByMac(address, mac);
        // Sent by broadcast and matched by MAC, it succeeds only on a SET_DEVICE_CONF_IP reply
        // echoing the last sent frame within discoveryReplyWaitMs; the first failure ends the
        // loop.
        const bool set = exchange(command.ToByteArray(), QStringLiteral("255.255.255.255"),
                                  Command::SET_DEVICE_CONF_IP, m_timings.discoveryReplyWaitMs,
                                  [this](const Command &) { return replyEchoesLastSentLocked(); });
        if (!set)
            return discoveryFault(3, tr("An error was occurred while initialing device (can't set Device CONF IP)"));
    }
    return {};
}

QueltNetwork::DiscoveryFault QueltNetwork::checkOwnLanDevices()
{
    const bool duplicatedIds = m_registry->CheckIfThereAreDuplicatedDeviceIDs();
    const bool duplicatedIps = m_registry->CheckIfThereAreDuplicatedDeviceIPs();
    if (duplicatedIds)
        debugLine(QStringLiteral("conflitto ID"));
    if (duplicatedIps)
        debugLine(QStringLiteral("conflitto IP"));
    // These kind 2 faults ask the installer to move the PC card to the configuration network and
    // repeat discovery.
    if (duplicatedIds || duplicatedIps)
        return discoveryFault(2, tr("There are two or more devices with the same ID, IP and/or Description, please "
                                    "change the IP address of your PC's network card to 172.20.0.1 and then repeat "
                                    "the discovery process"));
    if (m_registry->CheckIfThereAreDevicesNotYetInitialized())
        return discoveryFault(2, tr("There are one or more uninitialized devices on the system, please change the "
                                    "IP address of your PC's network card to 172.20.0.1 and then repeat the "
                                    "discovery process"));
    const NetworkCardInfo card = m_networkCards.at(int(m_cardIndex));
    const QStringList macTexts = registryMacTexts();
    // Every device is checked before any is changed, so one device outside the card's subnet
    // leaves every configuration address as it was.
    for (const QString &macText : macTexts) {
        const QueltDevice device = m_registry->GetDeviceInfo(macText);
        debugLine(QStringLiteral("MY IP: ") + card.IpAddress_Str);
        debugLine(QStringLiteral("DEVICE IP ") + device.IpAddress_Str);
        debugLine(QStringLiteral("DEVICE SUBNET ") + card.SubnetMask_Str);
        if (!GENLIB__AreIpAddressesInSameSubnet(card.IpAddress, device.IpAddress, card.SubnetMask)) {
            debugLine(QStringLiteral("DEVICE IS NOT ON MY NET"));
            return discoveryFault(2, tr("There are one or more devices that are in a different subnet and cannot be "
                                        "reached, please change the ip address of your PC's network card to "
                                        "172.20.0.1 and then repeat the discovery process"));
        }
        debugLine(QStringLiteral("DEVICE IS ON MY NET"));
    }
    for (const QString &macText : macTexts) {
        const QueltDevice device = m_registry->GetDeviceInfo(macText);
        // On the own LAN, each device's configuration address is its present IP.
        m_registry->SetDeviceConfigurationIpAddress(device.MacAddress, device.IpAddress);
    }
    return {};
}

QueltNetwork::DiscoveryFault QueltNetwork::checkDevicesAfterReads()
{
    // The newer-firmware check runs both online and offline; the checks after it run only offline.
    if (m_registry->CheckIfThereAreDevicesWithNewerFirmware())
        return discoveryFault(2, tr("A newer version of the 'Cordane' is available. Please download the latest "
                                    "version from ")
                                     + QStringLiteral("https://www.quelt.example/support") + QLatin1Char('.'));
    if (!m_offlineWorkingMode)
        return {};
    if (m_registry->CheckIfThereAreDevicesWithOldFirmware())
        return discoveryFault(2, tr("There are one or more devices with an old firmware, please disable the offline "
                                    "mode in application preferences, close the program and then reopen the "
                                    "Cordane"));
    if (m_registry->CheckIfThereAreDuplicatedDeviceIDs() || m_registry->CheckIfThereAreDuplicatedDeviceIPs()
        || m_registry->CheckIfThereAreDuplicatedDeviceDescriptions())
        return discoveryFault(2, tr("There are two or more devices with the same ID and/or IP and/or Description, "
                                    "please disable the offline mode in application preferences, close the program "
                                    "and then reopen the Cordane"));
    return {};
}

bool QueltNetwork::failDiscovery(const DiscoveryFault &fault, bool interactive, QString *errorText)
{
    // The message and window reset happen only when interactive, but the text is stored in either
    // case.
    if (interactive) {
        hideProgress(1);
        emit ViewMessageBox(fault.message, fault.kind);
        emit ResetMainWindow();
    }
    *errorText = fault.message;
    // The registry is emptied and, after a 50 ms pause, the release procedure starts before false
    // is returned.
    m_registry->RemoveAllDevices();
    sleepMs(50);
    OnStartReleaseProcedure();
    return false;
}

QStringList QueltNetwork::registryMacTexts() const
{
    // The registry's recursive mutex is held while its key list is copied out, so the caller
    // iterates a snapshot.
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    return m_registry->GetDevicesHash()->keys();
}
