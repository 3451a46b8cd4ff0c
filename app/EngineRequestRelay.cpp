#include "EngineRequestRelay.h"

#include "QueltNetwork.h"
#include "genlib_network_adapters.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

EngineRequestRelay::EngineRequestRelay(QueltNetwork *engine)
    : engine(engine), cards(GENLIB__GetNetworkAdaptersList())
{
}

void EngineRequestRelay::OnShutdownQueltNetwork()
{
    if (shutdownRequested)
        return;
    shutdownRequested = true;
    closing = true;
    windowCalls.Close();
    engine->DeviceWrites().Close();
    // A run that only reads stops before its next device; one that writes ends its work.
    engine->thread()->requestInterruption();
    QueltNetwork *target = engine;
    QMetaObject::invokeMethod(
        engine,
        [this, target] {
            target->OnShutdownQueltNetwork();
            QMetaObject::invokeMethod(this, [this] { shutdownFinished = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void EngineRequestRelay::WaitForShutdown()
{
    OnShutdownQueltNetwork();
    while (!shutdownFinished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool EngineRequestRelay::OnCheckIfCurrentNetworkCardHasTheZqMagicIP() const
{
    return cardIndex >= 0 && cardIndex < cards.size()
           && cards.at(cardIndex).IpAddress_Str == QLatin1String(MagicAddress);
}

bool EngineRequestRelay::OnDevicesBeingWritten()
{
    if (!engine->DeviceWrites().CloseUnlessWriting())
        return true;
    closing = true;
    return false;
}

void EngineRequestRelay::OnDevicesDetected(int cardIndex)
{
    // The index counts the cards as the system lists them at the time of the discovery.
    cards = GENLIB__GetNetworkAdaptersList();
    this->cardIndex = cardIndex;
}
