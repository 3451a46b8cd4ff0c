// The end of the work with the devices: release of all devices or of one, shutdown, and the
// tests for the configuration network's address.
#include "QueltNetwork.h"

#include "QueltDevices.h"
#include "genlib_ipaddress.h"
#include "genlib_network_adapters.h"

#include <QThread>

void QueltNetwork::restartClientOnSelectedCard()
{
    m_boundCardIndex = quint16(m_cardIndex);
    emit StopClient();
    emit StartClient(m_networkCards.at(int(m_cardIndex)).IpAddress_Str, DevicePort);
}

void QueltNetwork::setConnected(bool connected)
{
    m_connected = connected;
    emit QueltNetworkConnected(connected);
}

void QueltNetwork::ConnectOnCard(uint32_t cardIndex)
{
    m_cardIndex = cardIndex;
    if (!cardIndexValid())
        return;
    restartClientOnSelectedCard();
    setConnected(true);
}

void QueltNetwork::OnStartReleaseProcedure()
{
    // The keep-alives stop first, so that none follows the release.
    setConnected(false);
    // Before any card has been chosen there is no card to send from.
    if (cardIndexValid()) {
        restartClientOnSelectedCard();
        Command release;
        release.Build_ReleaseDevices();
        sendFrame(release.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
    }
    m_registry->RemoveAllDevices();
    emit StopClient();
}

void QueltNetwork::OnShutdownQueltNetwork()
{
    if (m_connected)
        OnStartReleaseProcedure();
}

// The relay asks for it from the GUI thread; it stays asked until the thread ends.
bool QueltNetwork::IsShutdownAsked()
{
    return QThread::currentThread()->isInterruptionRequested();
}

void QueltNetwork::ReleaseDevicesAndRestartClient(quint16 deviceId)
{
    unsigned char address[4] = {};
    m_registry->GetDeviceConfigurationIpAddress(deviceId, address);
    releaseDeviceAt(GENLIB__IpAddressToString(address));
}

void QueltNetwork::releaseDeviceAt(const QString &configurationAddress)
{
    if (!cardIndexValid())
        return;
    restartClientOnSelectedCard();
    Command release;
    release.Build_ReleaseDevices();
    sendFrame(release.ToByteArray(), configurationAddress, 0);
}

bool QueltNetwork::OnCheckIfCurrentNetworkCardHasTheZqMagicIP()
{
    return cardIndexValid() && m_networkCards.at(int(m_cardIndex)).IpAddress_Str == QLatin1String("172.20.0.1");
}

bool AnyNetworkCardHasTheZqMagicIP()
{
    for (const NetworkCardInfo &card : GENLIB__GetNetworkAdaptersList()) {
        if (card.IpAddress_Str == QLatin1String("172.20.0.1"))
            return true;
    }
    return false;
}
