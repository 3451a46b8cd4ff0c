// Device files: read and write by name over the UDP file commands (open, 1024-byte chunks with
// their CRC, close) or, for the FTP-class intercoms, over FTP; and the list of a device's files.
#include "QueltNetwork.h"

#include "QueltDevices.h"
#include "QueltFtpClient.h"
#include "genlib_crc.h"

#include <QDebug>

// Appends the CRC-16 of all the bytes, high byte first. A CRC of 0x1234 adds 0x12 and then 0x34,
// so the result is two bytes longer.
QByteArray QueltNetwork::crcHighFirst(const QByteArray &bytes)
{
    const uint16_t crc =
        GENLIB__CalculateCrc16(uint16_t(bytes.size()), 0, reinterpret_cast<const unsigned char *>(bytes.constData()));
    return bytes + char(crc >> 8) + char(crc & 0xFF);
}

// Accepts a reply only if its data is the payload plus exactly two bytes, and those two are the
// payload's CRC low byte first. That is the reverse of the order crcHighFirst writes.
bool QueltNetwork::dataEndsWithCrcLowFirst(const Command &reply, uint32_t payloadLength)
{
    if (reply.GetDataLength() != payloadLength + 2)
        return false;
    const unsigned char *data = reply.GetData();
    const uint16_t crc = GENLIB__CalculateCrc16(uint16_t(payloadLength), 0, data);
    return data[payloadLength] == (crc & 0xFF) && data[payloadLength + 1] == (crc >> 8);
}

// An empty name, or one longer than FileNameFieldSize characters, is refused before any command is
// sent.
bool QueltNetwork::fileNameFits(const QString &fileName)
{
    return !fileName.isEmpty() && fileName.size() <= FileNameFieldSize;
}

// Builds the fixed name field that follows a FILE_OPEN header. Each character becomes one byte,
// and any character above 255 becomes 0. The field is zero-padded to FileNameFieldSize and closed
// by its CRC.
QByteArray QueltNetwork::fileNameField(const QString &fileName)
{
    QByteArray field(FileNameFieldSize, '\0');
    for (int i = 0; i < fileName.size() && i < FileNameFieldSize; ++i) {
        const ushort character = fileName.at(i).unicode();
        field[i] = character > 255 ? '\0' : char(character);
    }
    return crcHighFirst(field);
}

// Sends FILE_OPEN with the mode in parameter A: 0 for UDP reads and writes, 1 for the FTP read.
// The name field follows the header. A reply is accepted only from this device with neither
// parameter all ones; its parameter A is the handle and B the file size.
bool QueltNetwork::openDeviceFile(quint16 deviceId, const QString &address, const QString &fileName, uint32_t mode,
                                  uint32_t *handle, uint32_t *size)
{
    Command request;
    request.SetDestinationID(deviceId);
    request.SetCommandCode(Command::FILE_OPEN);
    request.SetParamA(mode);
    Command reply;
    const bool opened = exchange(request.ToByteArray() + fileNameField(fileName), address, Command::FILE_OPEN,
                                 m_timings.fileOpenWaitMs,
                                 [deviceId](const Command &r) {
                                     return isReplyFrom(r, deviceId, Command::FILE_OPEN)
                                            && r.GetParamA() != 0xFFFFFFFF && r.GetParamB() != 0xFFFFFFFF;
                                 },
                                 &reply);
    *handle = reply.GetParamA();
    *size = reply.GetParamB();
    return opened;
}

bool QueltNetwork::readFileChunk(quint16 deviceId, const QString &address, uint32_t handle, uint32_t offset,
                                 uint32_t length)
{
    // The handle takes the high 16 bits and the length the low. Handle 3 reading 1024 bytes gives
    // 3*65536 + 1024 = 197632, and the reply must echo that value and the offset.
    const uint32_t paramA = handle * 65536 + length;
    Command request;
    request.SetDestinationID(deviceId);
    request.SetCommandCode(Command::FILE_READ);
    request.SetParamA(paramA);
    request.SetParamB(offset);
    Command reply;
    const bool answered = exchange(request.ToByteArray(), address, Command::FILE_READ, 1000,
                                   [deviceId, paramA, offset](const Command &r) {
                                       return isReplyFrom(r, deviceId, Command::FILE_READ)
                                              && r.GetParamA() == paramA && r.GetParamB() == offset;
                                   },
                                   &reply);
    // Every chunk, the last one too, must carry exactly its bytes and their CRC.
    if (!answered || !dataEndsWithCrcLowFirst(reply, length))
        return false;
    // Only the payload is appended, without its CRC, so m_transferBuffer grows chunk by chunk in
    // file order.
    m_transferBuffer.append(reinterpret_cast<const char *>(reply.GetData()), int(length));
    return true;
}

bool QueltNetwork::writeFileChunk(quint16 deviceId, const QString &address, uint32_t handle, uint32_t offset,
                                  const QByteArray &chunk)
{
    // Uses the same packing as reads, with the chunk's size as the length. The chunk travels with
    // its CRC high byte first, and the reply must echo parameter A and the offset.
    const uint32_t paramA = handle * 65536 + uint32_t(chunk.size());
    Command request;
    request.SetDestinationID(deviceId);
    request.SetCommandCode(Command::FILE_WRITE);
    request.SetParamA(paramA);
    request.SetParamB(offset);
    return exchange(request.ToByteArray() + crcHighFirst(chunk), address, Command::FILE_WRITE, 1000,
                    [deviceId, paramA, offset](const Command &r) {
                        return isReplyFrom(r, deviceId, Command::FILE_WRITE) && r.GetParamA() == paramA
                               && r.GetParamB() == offset;
                    });
}

// Clears the transfer buffer and resets the progress of the chosen window, which is 0 when no
// progress is to be shown. The returned window must be passed on to finishFileRead.
uchar QueltNetwork::beginFileRead(const QString &operation, const QString &fileName, bool showProgress,
                                  uchar progressKind)
{
    debugLine(QStringLiteral("QueltNetwork::") + operation + QStringLiteral(" LEGGO: ") + fileName
              + QStringLiteral("...."));
    const uchar window = showProgress ? progressKind : 0;
    m_transferBuffer.clear();
    hideProgress(window);
    updateProgress(window, tr("Reading Settings.."), 0, 100, 1);
    return window;
}

// On success only the chosen window is hidden, and the caller gets the read's outcome unchanged.
bool QueltNetwork::finishFileRead(bool read, const QString &operation, const QString &fileName, uchar window)
{
    if (!read) {
        // A failed read closes the dialog it showed, and the options window's in any case.
        hideProgress(window);
        if (window != 2)
            hideProgress(2);
        return false;
    }
    debugLine(QStringLiteral("QueltNetwork::") + operation + QStringLiteral(" LETTO CON SUCCESSO: ") + fileName);
    hideProgress(window);
    return true;
}

bool QueltNetwork::ReadFileFromDevice(quint16 deviceId, const QString &fileName, bool showProgress,
                                      uchar progressKind)
{
    // Models 24 and 27 go over FTP, and every other model over the UDP file commands.
    const uint16_t model = m_registry->GetDeviceParameterModelID(deviceId);
    if (model == 24 || model == 27) {
        debugLine(QString(142, QLatin1Char('-')));
        return ReadFileFromDeviceRpi(deviceId, fileName, showProgress, progressKind);
    }
    const QString operation = QStringLiteral("ReadFileFromDevice");
    const uchar window = beginFileRead(operation, fileName, showProgress, progressKind);
    return finishFileRead(readFileOverUdp(deviceId, fileName, window), operation, fileName, window);
}

// Opens the file for reading, refuses a size above MaxDeviceFileSize, then reads the full chunks
// and a final short one. With 1024-byte chunks, a 2500-byte file is read at offsets 0 and 1024,
// then 452 bytes at 2048.
bool QueltNetwork::readFileOverUdp(quint16 deviceId, const QString &fileName, uchar window)
{
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    uint32_t handle = 0;
    uint32_t size = 0;
    if (!fileNameFits(fileName) || !openDeviceFile(deviceId, address, fileName, 0, &handle, &size)
        || size > MaxDeviceFileSize)
        return false;
    sleepMs(10);

    const uint32_t fullChunks = size / FileChunkSize;
    for (uint32_t chunk = 0; chunk < fullChunks; ++chunk) {
        if (!readFileChunk(deviceId, address, handle, chunk * FileChunkSize, FileChunkSize))
            return false;
        updateProgress(window, tr("Reading Settings.."), 0, fullChunks, chunk);
    }
    // A size that is a multiple of the chunk size needs no last read. A size of 0 reads nothing
    // and succeeds with an empty buffer.
    const uint32_t rest = size % FileChunkSize;
    return rest == 0 || readFileChunk(deviceId, address, handle, fullChunks * FileChunkSize, rest);
}

// Returns 0 when the file is written and closed, and 1 when the name is refused or the open fails.
// It returns 2 when the device file's size differs, 3 when a chunk is not acknowledged and 4 when
// the close is not. Models 24 and 27 return WriteFileToDeviceRpi's codes instead.
int QueltNetwork::WriteFileToDevice(quint16 deviceId, const QString &fileName, const QByteArray &data,
                                    bool showProgress, uchar progressKind)
{
    const uint16_t model = m_registry->GetDeviceParameterModelID(deviceId);
    if (model == 24 || model == 27)
        return WriteFileToDeviceRpi(deviceId, fileName, data, showProgress, progressKind);

    debugLine(QStringLiteral("QueltNetwork::WriteFileToDevice ") + fileName);
    const uchar window = showProgress ? progressKind : 0;
    hideProgress(window);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    uint32_t handle = 0;
    uint32_t size = 0;
    if (!fileNameFits(fileName) || !openDeviceFile(deviceId, address, fileName, 0, &handle, &size))
        return 1;
    // A file is only written over a device file of the same size.
    if (size != uint32_t(data.size()))
        return 2;
    sleepMs(10);

    const uint32_t fullChunks = size / FileChunkSize;
    // Each chunk must be acknowledged before the next is sent. With 1024-byte chunks, 2500 bytes
    // go as two full chunks and then 452 bytes at 2048.
    for (uint32_t chunk = 0; chunk < fullChunks; ++chunk) {
        const uint32_t offset = chunk * FileChunkSize;
        if (!writeFileChunk(deviceId, address, handle, offset, data.mid(int(offset), int(FileChunkSize)))) {
            hideProgress(window);
            return 3;
        }
        updateProgress(window, tr("Saving Settings.."), 0, fullChunks, chunk);
    }
    const uint32_t rest = size % FileChunkSize;
    const uint32_t restOffset = fullChunks * FileChunkSize;
    if (rest != 0 && !writeFileChunk(deviceId, address, handle, restOffset, data.mid(int(restOffset)))) {
        hideProgress(window);
        return 3;
    }
    // The pause comes after the last chunk and before FILE_CLOSE, whose reply must echo both the
    // handle and the size.
    sleepMs(50);

    Command close;
    close.SetDestinationID(deviceId);
    close.SetCommandCode(Command::FILE_CLOSE);
    close.SetParamA(handle);
    close.SetParamB(size);
    const bool closed = exchange(close.ToByteArray(), address, Command::FILE_CLOSE, m_timings.fileCloseWaitMs,
                                 [deviceId, handle, size](const Command &r) {
                                     return isReplyFrom(r, deviceId, Command::FILE_CLOSE) && r.GetParamA() == handle
                                            && r.GetParamB() == size;
                                 });
    hideProgress(window);
    return closed ? 0 : 4;
}

// Opens the file with mode 1 to learn its size, then downloads it over FTP into m_transferBuffer
// through DownloadFile_ViaFtp. The read counts only if the name passes both checks, the open and
// the download succeed, and the downloaded size matches.
bool QueltNetwork::ReadFileFromDeviceRpi(quint16 deviceId, const QString &fileName, bool showProgress,
                                         uchar progressKind)
{
    const QString operation = QStringLiteral("ReadFileFromDeviceRpi");
    const uchar window = beginFileRead(operation, fileName, showProgress, progressKind);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    uint32_t handle = 0;
    uint32_t size = 0;
    // The name becomes a path on the device's FTP server: only names of its own folder.
    bool read = QueltFtpClient::IsSafeRemotePath(fileName) && fileNameFits(fileName)
                && openDeviceFile(deviceId, address, fileName, 1, &handle, &size)
                && emit DownloadFile_ViaFtp(address, QString(), QString(), DevicePort, fileName, &m_transferBuffer,
                                            0, false, false);
    // The device announced the file's size: a shorter or longer file is not the device's file.
    if (read && uint32_t(m_transferBuffer.size()) != size) {
        debugLine(QStringLiteral("QueltNetwork::ReadFileFromDeviceRpi: %1 BYTES READ, %2 ANNOUNCED")
                      .arg(m_transferBuffer.size())
                      .arg(size));
        read = false;
    }
    return finishFileRead(read, operation, fileName, window);
}

// Returns 0 on success and 3 when the device does not acknowledge the bare FILE_WRITE notice sent
// before the upload. It returns 4 for a refused name or a failed upload. The order is notice, FTP
// upload of data, then FILE_OPEN with the name.
int QueltNetwork::WriteFileToDeviceRpi(quint16 deviceId, const QString &fileName, const QByteArray &data,
                                       bool showProgress, uchar progressKind)
{
    debugLine(QStringLiteral("QueltNetwork::WriteFileToDeviceRpi ") + fileName);
    const uchar window = showProgress ? progressKind : 0;
    hideProgress(window);
    // The data is kept in m_transferBuffer even when the name is then refused.
    m_transferBuffer = data;
    if (!QueltFtpClient::IsSafeRemotePath(fileName) || !fileNameFits(fileName))
        return 4;

    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    Command notice;
    notice.SetDestinationID(deviceId);
    notice.SetCommandCode(Command::FILE_WRITE);
    if (!exchange(notice.ToByteArray(), address, Command::FILE_WRITE, m_timings.fileOpenWaitMs,
                  [deviceId](const Command &r) { return isReplyFrom(r, deviceId, Command::FILE_WRITE); }))
        return 3;
    const bool uploaded = emit UploadFile_ViaFtp_FromBuffer(address, QString(), QString(), DevicePort, fileName,
                                                            data, 0, false, false);
    if (!uploaded) {
        hideProgress(window);
        return 4;
    }
    // Tells the device the file's name; the upload has succeeded whatever it answers.
    uint32_t handle = 0;
    uint32_t size = 0;
    openDeviceFile(deviceId, address, fileName, 0, &handle, &size);
    hideProgress(window);
    return 0;
}

// Reports the outcome together with the transfer buffer. After a failed read the buffer holds
// whatever was received before the failure, if anything.
void QueltNetwork::OnReadFileFromDevice(ushort deviceId, QString fileName, bool showProgress, uchar progressKind)
{
    const bool ok = ReadFileFromDevice(deviceId, fileName, showProgress, progressKind);
    emit FileReadedFromDevice(deviceId, fileName, ok, m_transferBuffer);
}

// Asks for the count, then for each entry by index, and appends one header per entry read. A
// missing reply or a count of 0 gives an empty list and true.
bool QueltNetwork::GetFileListFromDevice(quint16 deviceId, uint32_t *count, QVector<zqfs_file_header_typedef> *list)
{
    *count = 0;
    list->clear();
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);

    Command request;
    request.SetDestinationID(deviceId);
    request.SetCommandCode(Command::GET_FILE_LIST);
    Command reply;
    // The count comes only from an accepted reply and never exceeds what a file table holds.
    if (exchange(request.ToByteArray(), address, Command::GET_FILE_LIST, 500,
                 [deviceId](const Command &r) {
                     // A count reply has a nonzero count in A and 0 in B. Entry replies instead
                     // echo the index in A with 1 in B.
                     return isReplyFrom(r, deviceId, Command::GET_FILE_LIST) && r.GetParamA() != 0
                            && r.GetParamB() == 0;
                 },
                 &reply))
        *count = qMin(reply.GetParamA(), uint32_t(MaxFileListEntries));
    if (*count == 0)
        return true;

    // A failure at any entry returns false. *count then still holds the full count, and the list
    // holds only the entries before it.
    for (uint32_t index = 0; index < *count; ++index) {
        request.SetCommandCode(Command::GET_FILE_LIST_ENTRY);
        request.SetParamA(index);
        if (!exchange(request.ToByteArray(), address, Command::GET_FILE_LIST_ENTRY, 500,
                      [deviceId, index](const Command &r) {
                          return isReplyFrom(r, deviceId, Command::GET_FILE_LIST_ENTRY) && r.GetParamA() == index
                                 && r.GetParamB() == 1;
                      },
                      &reply))
            return false;
        if (!dataEndsWithCrcLowFirst(reply, zqfs_file_header_typedef::Size)) {
            debugLine(QStringLiteral("GetFileListFromDevice   CHECKSUM ERRATO"));
            return false;
        }
        zqfs_file_header_typedef header;
        // The header takes the Size data bytes as they came, without the two CRC bytes that follow
        // them.
        std::copy(reply.GetData(), reply.GetData() + zqfs_file_header_typedef::Size, header.bytes);
        list->append(header);
    }
    return true;
}
