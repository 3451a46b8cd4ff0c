// Short exchanges the user interface asks for: relay trigger, global parameters, identity changes
// from the device table, join, fast restore, and the QSPI read in the socket's direct mode.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "QueltDevices.h"
#include "genlib_ipaddress.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>

// Sends the relay trigger with source ID 0 and the relay value in parameter A. It passes reply
// code 0 and never calls WaitForReply, so nothing waits for the device's answer.
void QueltNetwork::OnTrigRemoteRelay(ushort deviceId, QString address, uint32_t relayValue)
{
    debugLine(QStringLiteral("OnTrigRemoteRelay: ") + QString::number(relayValue));
    Command command;
    command.SetSourceID(0);
    command.SetDestinationID(deviceId);
    command.SetCommandCode(Command::TRIG_REMOTE_RELAY);
    command.SetParamA(relayValue);
    command.SetParamB(0);
    sendFrame(command.ToByteArray(), address, 0);
}

void QueltNetwork::OnUpdateDevicesGlobalParams(ushort callingMaxTime, ushort ringingMaxTime, QDateTime dateTime,
                                               bool dateAndTimeOnly)
{
    // The whole update runs inside this guard over m_deviceWriteRuns. When the guard does not
    // start, the method returns before any frame is sent or any signal is emitted.
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    debugLine(QStringLiteral("QueltNetwork:OnUpdateDevicesGlobalParams"));
    // Every frame here goes to the broadcast address, so each device on the segment gets the same
    // values, and no reply is awaited for any of them.
    const QString broadcast = QStringLiteral("255.255.255.255");
    Command command;
    // With dateAndTimeOnly set, only the date and time frame goes out. Otherwise the calling and
    // ringing limits are sent first, each followed by the global-parameter pause. The one Command
    // object is rebuilt by each Build_ call before it is sent.
    if (!dateAndTimeOnly) {
        command.Build_SetCallingMaxTime(callingMaxTime);
        sendFrame(command.ToByteArray(), broadcast, 0);
        sleepMs(m_timings.globalParamPauseMs);
        command.Build_SetRingingMaxTime(ringingMaxTime);
        sendFrame(command.ToByteArray(), broadcast, 0);
        sleepMs(m_timings.globalParamPauseMs);
    }
    debugLine(QStringLiteral("--DATE= ") + dateTime.toString(QStringLiteral("dd/MM/yy")));
    debugLine(QStringLiteral("--TIME= ") + dateTime.toString(QStringLiteral("hh:mm:ss")));
    command.Build_SetDateTime(dateTime, dateAndTimeOnly);
    sendFrame(command.ToByteArray(), broadcast, 0);
    // The signal comes only after the last pause. It carries the same flag, so the receiver can
    // tell whether the two limits were sent too.
    sleepMs(m_timings.dateTimePauseMs);
    emit GlobalParamsUpdated(dateAndTimeOnly);
}

// Asks one device for a single global parameter and waits with WaitForReply(100).
// GET_GLOBAL_PARAM_1_REPLY asks for the calling limit, and any other code asks for the ringing
// limit. Returns false, leaving *value untouched, when the stored reply is not from deviceId with
// that code.
bool QueltNetwork::readGlobalParam(quint16 deviceId, const QString &address, uint16_t replyCode, uint16_t *value)
{
    Command request;
    if (replyCode == Command::GET_GLOBAL_PARAM_1_REPLY)
        request.Build_GetCallingMaxTime(deviceId);
    else
        request.Build_GetRingingMaxTime(deviceId);
    sendFrame(request.ToByteArray(), address, replyCode);
    WaitForReply(100);
    // The reply mutex is held from the check until ClearHeader, so the check and the byte reads
    // see the same reply.
    QMutexLocker lock(m_replyMutex);
    if (!isReplyFrom(*m_replyRecord, deviceId, replyCode))
        return false;
    *value = uint16_t(m_replyRecord->GetCommandArraySingleByte(8) * 256 + m_replyRecord->GetCommandArraySingleByte(9));
    // The header is cleared only after the value has been taken. On a mismatch the record is left
    // as it was.
    m_replyRecord->ClearHeader();
    return true;
}

// Reads both global limits from the first initialized device into the registry, and shows the form
// only when both reads succeed. Each limit is stored as soon as it is read, so a failure at step 2
// leaves the new calling limit in the registry.
void QueltNetwork::OnGetGlobalParamsAndShowForm()
{
    debugLine(QStringLiteral("QueltNetwork:OnGetGlobalParamsAndShowForm()"));
    quint16 deviceId = 0;
    unsigned char configurationIp[4] = {};
    if (!m_registry->GetFirstInitializedDevice(&deviceId, configurationIp)) {
        emit ViewMessageBox(tr("No already initialized Quelt Devices detected!"), 3);
        return;
    }
    const QString address = QueltDevices::Get_IpAddress_String(configurationIp);
    uint16_t value = 0;
    if (!readGlobalParam(deviceId, address, Command::GET_GLOBAL_PARAM_1_REPLY, &value)) {
        emit ViewMessageBox(tr("Error while retrieve value of global parameters (step 1)"), 3);
        return;
    }
    DevicesGlobalParams params = m_registry->GetDevicesGlobalParams();
    params.Set_CallingMaxTime(value);
    m_registry->SetDevicesGlobalParams(params);
    if (!readGlobalParam(deviceId, address, Command::GET_GLOBAL_PARAM_2_REPLY, &value)) {
        emit ViewMessageBox(tr("Error while retrieve value of global parameters (step 2)"), 3);
        return;
    }
    // The params are fetched again, so step 2 starts from what the registry holds after step 1 was
    // stored.
    params = m_registry->GetDevicesGlobalParams();
    params.Set_RingingMaxTime(value);
    m_registry->SetDevicesGlobalParams(params);
    emit Show_GlobalParamsForm();
}

// The expected reply code is the command's own code. Success therefore means
// CheckReplyMatchesCommand accepts the echo that came within tableChangeEchoWaitMs.
bool QueltNetwork::sendAndCheckEcho(const Command &command, const QString &address)
{
    sendFrame(command.ToByteArray(), address, command.GetCommandCode());
    WaitForReply(m_timings.tableChangeEchoWaitMs);
    return CheckReplyMatchesCommand();
}

bool QueltNetwork::changeDescription(const QString &macText, quint16 deviceId, const QString &address,
                                     const QString &description)
{
    // The description goes out in four parts, 1 to 4, and each must be echoed before the next is
    // sent. The first part that fails names its number in the error, asks the table to restore
    // column 3 for this MAC, and stops; parts already sent stay on the device.
    for (uint8_t part = 1; part <= 4; ++part) {
        Command command;
        command.Build_SetDescriptionPart(deviceId, part, description);
        if (!sendAndCheckEcho(command, address)) {
            emit ViewMessageBox(
                tr("An error was occurred while setting parameter DEVICE_DESCRIPTION %1").arg(part), 2);
            emit SetPrecedentValueOnDevicesTable(3, macText);
            return false;
        }
    }
    // Other listeners and the registry learn of the new description only after all four parts were
    // echoed.
    BroadcastDeviceInfoChanged(macText, QString(), QString(), description);
    m_registry->SetDeviceParameter_DeviceDescription(macText, description);
    return true;
}

// Column 0 sets the ID of the device found by MAC text to value and ignores data. Any other column
// sends the four address bytes at data, with value as the device ID. When the echo is missing,
// that column's table cell is put back and nothing is recorded.
bool QueltNetwork::changeIdOrAddress(const QString &macText, ushort value, ushort column, const void *data,
                                     const QString &address)
{
    Command command;
    if (column == 0)
        command.Build_SetDeviceIdByMacText(value, macText);
    else
        command.Build_SetDeviceIp(static_cast<const unsigned char *>(data), value);
    if (!sendAndCheckEcho(command, address)) {
        const QString header = column == 0 ? QStringLiteral("Device ID") : QStringLiteral("Device IP");
        emit ViewMessageBox(tr("An error was occurred while setting parameter ") + header, 2);
        emit SetPrecedentValueOnDevicesTable(column, macText);
        return false;
    }
    if (column == 0) {
        BroadcastDeviceInfoChanged(macText, QString::number(value), QString(), QString());
        m_registry->SetDeviceParameter_DeviceID(macText, value);
    } else {
        const auto *ip = static_cast<const unsigned char *>(data);
        BroadcastDeviceInfoChanged(macText, QString(), GENLIB__IpAddressToString(ip), QString());
        m_registry->SetDeviceIpAddress(macText, ip);
    }
    return true;
}

// A value typed into the device table: column 0 the new ID, 1 the four address bytes, 3 the
// description; each travels by value.
void QueltNetwork::OnQueltDeviceParamChangedFromMainWindow(QString macText, ushort deviceId, ushort column,
                                                          QVariant value)
{
    // Runs under the same write guard as the global update. The main window is disabled while the
    // change is sent and enabled again at the end.
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    emit ChangeStatusLabelText(QStringLiteral("UPDATING..."));
    emit EnableDisableMainWindow(false);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(macText);
    // pause is cleared only by a failed description change. That case re-enables the window at
    // once and skips the end pause. ID and address changes keep the pause whatever their result.
    bool pause = true;
    if (column == 3) {
        pause = changeDescription(macText, deviceId, address, value.toString());
        if (!pause)
            emit EnableDisableMainWindow(true);
    } else if (column == 0) {
        // The new ID is taken from value; deviceId is not used for this column.
        changeIdOrAddress(macText, ushort(value.toUInt()), column, nullptr, address);
    } else if (column == 1) {
        // An address that does not hold exactly four bytes sends nothing. The status text, the
        // pause and the re-enable still follow.
        const QByteArray ip = value.toByteArray();
        if (ip.size() == 4)
            changeIdOrAddress(macText, deviceId, column, ip.constData(), address);
    }
    if (pause)
        sleepMs(m_timings.tableChangeEndPauseMs);
    emit ChangeStatusLabelText(QString());
    emit EnableDisableMainWindow(true);
}

// Sends the join command to the given address. The byte pointer parameter is not read, and no
// reply is awaited.
void QueltNetwork::OnStartJoinProcedure(ushort deviceId, unsigned char *, QString address)
{
    Command command;
    command.Build_Join(deviceId);
    sendFrame(command.ToByteArray(), address, 0);
}

void QueltNetwork::OnRestoreBackupFast(bool fast)
{
    m_fastRestore = fast;
}

// Polls SocketDataAvailable every millisecond, using the value the connected receiver returns
// through the signal. Returns false once qspiIdleTimeoutMs have passed since this call began, so
// the limit applies to each gap between datagrams, not to the whole read.
bool QueltNetwork::waitForSocketData()
{
    QElapsedTimer idle;
    idle.start();
    while (!emit SocketDataAvailable()) {
        if (idle.elapsed() >= qint64(m_timings.qspiIdleTimeoutMs))
            return false;
        sleepMs(1);
    }
    return true;
}

// Reads a QSPI area into m_transferBuffer with one request followed by a stream of reply frames
// taken straight from the socket. The buffer is first zeroed to QspiBufferSize, so bytes that
// never arrive read as zero. The void pointer parameter is not used.
bool QueltNetwork::ReadAllQspiFromDevice(quint16 deviceId, void *, uint32_t start, uint32_t length,
                                         bool showProgress, uchar progressWindow)
{
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    debugLine(QStringLiteral("QueltNetwork::ReadAllQspiFromDevice"));
    m_transferBuffer.fill('\0', int(QspiBufferSize));
    // Without showProgress, window 0 is passed to every progress call.
    const uchar window = showProgress ? progressWindow : 0;
    hideProgress(window);
    updateProgress(window, QStringLiteral("lettura memoria"), 0, 100, 1);
    sleepMs(1);
    // The normal receive slot is switched off so the reply frames stay available to
    // GetSocketAvailableData below. It is switched back on after the loop whether or not the read
    // completed.
    emit DisableSocketDataReceivedSlot();

    Command request;
    request.SetDestinationID(deviceId);
    // Command 616 carries the start offset in parameter A and the byte count in parameter B.
    request.SetCommandCode(616);
    request.SetParamA(start);
    request.SetParamB(length);
    sendFrame(request.ToByteArray(), address, 0);

    // The stream ends when the asked length has come; a device that goes quiet ends it too.
    const uint32_t wanted = qMin(length, QspiBufferSize);
    uint32_t frames = 0;
    uint32_t received = 0;
    QByteArray datagram(Command::FrameHeaderSize + Command::MaxDataSize, '\0');
    // A zero length counts as complete before the loop, so no datagram is read and the call
    // returns true.
    bool complete = received >= wanted;
    while (!complete && waitForSocketData()) {
        int size = 0;
        emit GetSocketAvailableData(reinterpret_cast<unsigned char *>(datagram.data()), &size);
        Command frame;
        // A datagram is skipped unless it is at least a header long, fits the buffer, parses, has
        // code 617, comes from deviceId, and states a data length equal to its parameter B.
        // Skipped datagrams do not count toward progress.
        if (size < Command::FrameHeaderSize || size > datagram.size()
            || !frame.ParseFromBytes(datagram.constData(), size) || frame.GetCommandCode() != 617
            || frame.GetSourceID() != deviceId || frame.GetDataLength() != frame.GetParamB())
            continue;
        // The copy is cut to what is still wanted, so a longer last frame never writes past
        // wanted. With wanted 1000 and 900 already received, a 256-byte frame adds 100.
        const uint32_t take = qMin(frame.GetDataLength(), wanted - received);
        m_transferBuffer.replace(int(received), int(take), reinterpret_cast<const char *>(frame.GetData()),
                                 int(take));
        received += take;
        ++frames;
        // The progress maximum is length divided by 1024, and the value is the count of accepted
        // frames; length 8192 gives a maximum of 8.
        updateProgress(window, QStringLiteral("lettura memoria"), 0, length / 1024, frames);
        complete = received >= wanted;
    }
    emit EnableSocketDataReceivedSlot();
    hideProgress(window);
    if (!complete) {
        debugLine(QStringLiteral("QueltNetwork::ReadAllQspiFromDevice: TIME-OUT"));
        return false;
    }
    debugLine(QStringLiteral("AREA DI MEMORIA LETTA"));
    debugLine(QStringLiteral("QueltNetwork::ReadAllQspiFromDevice: AREA DI MEMORIA LETTA CON SUCCESSO"));
    return true;
}
