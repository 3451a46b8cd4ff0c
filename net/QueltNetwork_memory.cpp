// Device memory: whole images read and written in 1024-byte blocks, one area read, and the
// broadcast that tells every device of another device's new identity.
#include "QueltNetwork.h"

#include "QueltDevices.h"
#include "genlib_models.h"

#include <cstring>

// Integer division of the model's image size by MemoryBlockSize: an image of 8192 bytes gives 8
// blocks, a remainder is dropped, and a size of 0 gives 0 blocks, which readImageOfModel treats as
// failure.
uint32_t QueltNetwork::imageBlockCount(uint16_t modelCode)
{
    // The two FTP-class intercoms share one image size; an unknown model has no image.
    const uint16_t sizeModel = modelCode == 27 ? 24 : modelCode;
    return GENLIB__GetEepromSizeFromModelID(sizeModel) / MemoryBlockSize;
}

bool QueltNetwork::ReadDeviceEEPROM(quint16 deviceId, const QString &address, unsigned char *buffer,
                                    bool showProgress, uchar progressWindow)
{
    // The model is looked up in the registry. The buffer must hold imageBlockCount(model) blocks
    // of MemoryBlockSize bytes, because each block is copied to its own offset without a bound
    // check.
    return readImageOfModel(deviceId, m_registry->GetDeviceParameterModelID(deviceId), address, buffer, showProgress,
                            progressWindow);
}

bool QueltNetwork::readImageOfModel(quint16 deviceId, uint16_t model, const QString &address, unsigned char *buffer,
                                    bool showProgress, uchar progressWindow)
{
    const uint32_t blocks = imageBlockCount(model);
    if (blocks == 0)
        return false;
    const bool slowModel = model == 24 || model == 27;
    const uint32_t waitMs = slowModel ? m_timings.slowMemoryReplyWaitMs : m_timings.memoryReplyWaitMs;
    // Window 0 is passed to the progress calls when showProgress is false.
    const uchar window = showProgress ? progressWindow : 0;
    hideProgress(window);
    updateProgress(window, tr("Reading Settings.."), 0, blocks, 0);

    // Blocks are requested one at a time in ascending order; block 3 asks for offset 3072 and is
    // copied to buffer + 3072.
    for (uint32_t block = 0; block < blocks; ++block) {
        const uint32_t offset = block * MemoryBlockSize;
        Command request;
        request.Build_ReadMemory(deviceId, offset, MemoryBlockSize);
        Command reply;
        const bool answered = exchange(request.ToByteArray(), address, Command::READ_DEVICE_MEMORY, waitMs,
                                       [deviceId, offset](const Command &r) {
                                           // Offset and length must echo the request, so a late
                                           // reply to an earlier block cannot be taken for this
                                           // one.
                                           return isReplyFrom(r, deviceId, Command::READ_DEVICE_MEMORY)
                                                  && r.GetParamA() == offset && r.GetParamB() == MemoryBlockSize;
                                       },
                                       &reply);
        // A reply's data must be exactly one block plus two bytes, and only the first
        // MemoryBlockSize bytes are copied. Any missing or mis-sized block ends the read with
        // false, leaving the earlier blocks already in the buffer.
        if (!answered || reply.GetDataLength() != MemoryBlockSize + 2) {
            hideProgress(window);
            return false;
        }
        std::memcpy(buffer + offset, reply.GetData(), MemoryBlockSize);
        updateProgress(window, tr("Reading Settings.."), 0, blocks, block);
    }
    hideProgress(window);
    return true;
}

bool QueltNetwork::ReadDeviceMemoryArea(quint16 deviceId, const QString &address, uint32_t offset, uint32_t length,
                                        unsigned char *buffer)
{
    // One request covers at most one block, and the reply wait is fixed at 100 ms.
    if (length > MemoryBlockSize)
        return false;
    Command request;
    request.Build_ReadMemory(deviceId, offset, length);
    Command reply;
    const bool answered = exchange(request.ToByteArray(), address, Command::READ_DEVICE_MEMORY, 100,
                                   [deviceId, offset, length](const Command &r) {
                                       return isReplyFrom(r, deviceId, Command::READ_DEVICE_MEMORY)
                                              && r.GetParamA() == offset && r.GetParamB() == length;
                                   },
                                   &reply);
    if (!answered)
        return false;
    // A zero-length read counts as done once the matching reply arrives, and the buffer is not
    // touched.
    if (length == 0)
        return true;
    if (reply.GetDataLength() != length + 2)
        return false;
    std::memcpy(buffer, reply.GetData(), length);
    return true;
}

bool QueltNetwork::WriteDeviceEEPROM(quint16 deviceId, const unsigned char *image, uint32_t imageSize,
                                     bool showProgress, uchar progressWindow)
{
    // Only whole images go to a device: a part of a block would be left unwritten.
    if (imageSize == 0 || imageSize % MemoryBlockSize != 0 || imageSize / MemoryBlockSize > 0xFFFF)
        return false;
    // The checks above keep the block count within 16 bits and every offset, block *
    // MemoryBlockSize, within uint32_t.
    const uint32_t blocks = imageSize / MemoryBlockSize;
    const uchar window = showProgress ? progressWindow : 0;
    hideProgress(window);
    updateProgress(window, tr("Saving Settings.."), 0, blocks, 0);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);

    for (uint32_t block = 0; block < blocks; ++block) {
        const uint32_t offset = block * MemoryBlockSize;
        Command request;
        request.SetSourceID(0);
        request.SetDestinationID(deviceId);
        request.SetCommandCode(Command::WRITE_DEVICE_MEMORY);
        request.SetParamA(offset);
        // ParamB is 1016 only on the last block, while every frame carries MemoryBlockSize image
        // bytes.
        request.SetParamB(block + 1 == blocks ? 1016 : MemoryBlockSize);
        const QByteArray frame = request.ToByteArray()
                                 + QByteArray(reinterpret_cast<const char *>(image + offset), int(MemoryBlockSize));
        const bool acknowledged = exchange(frame, address, Command::WRITE_DEVICE_MEMORY, 3000,
                                           [deviceId, offset](const Command &r) {
                                               // An acknowledgement counts only with 'O' and 'K' at
                                               // bytes 10 and 11 and the block's offset echoed in
                                               // ParamB; each block waits up to 3000 ms for it.
                                               return isReplyFrom(r, deviceId, Command::WRITE_DEVICE_MEMORY)
                                                      && r.GetCommandArraySingleByte(10) == 'O'
                                                      && r.GetCommandArraySingleByte(11) == 'K'
                                                      && r.GetParamB() == offset;
                                           });
        // A block without an acknowledgement ends the write with false and no end command is sent;
        // the blocks already sent are not undone.
        if (!acknowledged) {
            hideProgress(window);
            return false;
        }
        updateProgress(window, tr("Saving Settings.."), 0, blocks, block);
        sleepMs(20);
    }
    sleepMs(100);
    Command end;
    // The end command goes out with source 0xFFFF and reply code 0. Nothing waits for an answer
    // before the 200 ms pause and the true result.
    end.SetSourceID(0xFFFF);
    end.SetDestinationID(deviceId);
    end.SetCommandCode(Command::WRITE_DEVICE_MEMORY_END);
    sendFrame(end.ToByteArray(), address, 0);
    sleepMs(200);
    hideProgress(window);
    return true;
}

void QueltNetwork::BroadcastDeviceInfoChanged(const QString &macText, const QString &newIdText,
                                              const QString &newIpText, const QString &newDescription)
{
    // Every item by MAC: two devices may share an ID.
    const quint16 deviceId = m_registry->GetDeviceParameter_DeviceID(macText);
    unsigned char ip[4] = {};
    // The current ID, address, description and type are read from the registry by MAC before the
    // broadcast is built, so they describe the device as it was; the new values arrive as text.
    m_registry->GetDeviceIpAddress(macText, ip);
    const QString description = m_registry->GetDeviceParameter_DeviceDescription_Str(macText);
    const quint8 type = m_registry->GetDeviceParameter_TypeOfDevice(macText);

    Command broadcast;
    broadcast.Build_DeviceChangedBroadcast(deviceId, ip, description, macText, type, newIdText, newIpText,
                                           newDescription);
    // Sent to the limited broadcast address without awaiting a reply, then changeBroadcastPauseMs
    // passes before returning.
    sendFrame(broadcast.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
    sleepMs(m_timings.changeBroadcastPauseMs);
}
