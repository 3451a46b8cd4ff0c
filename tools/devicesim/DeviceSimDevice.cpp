/*
 * Simulates one networked device for a test tool. It keeps a byte image of the device's memory
 * built from a spec, answers command frames by their code, and logs what it did as text. handle()
 * is the entry point: answer() dispatches on the code to the helpers, and each answer frame is
 * then given the address it leaves from. The commands share state: the configuration address, the
 * write ID of a whole-image write, open file handles and pending writes, the boot mode and two
 * global parameters. Files live in an in-memory map, or in the FTP folder when one is given.
 * Callers drain the log and relay links with takeEvents and takeLinkedRelays.
 */
#include "DeviceSimDevice.h"

#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "eeprom__section_outputs_settings.h"

#include "DeviceSimImage.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QtEndian>

namespace {
// Boot mode 1 writes this file and answerBackupRestore reads it; the backup leaves it out, so a
// backup never contains an older backup.
constexpr char KenuBackupName[] = "KENU_BACKUP";
} // namespace

// The global parameters start from the spec's calling and ringing times; reset leaves them alone,
// so values set by 507 or 510 survive a factory reset.
DeviceSimDevice::DeviceSimDevice(const DeviceSimSpec &spec, const QString &ftpFolder)
    : m_spec(spec), m_ftpFolder(ftpFolder), m_globalParam1(spec.callingTime), m_globalParam2(spec.ringingTime)
{
    reset();
}

// Rebuilds the image and clears the configuration address, then stores the spec's files again.
// Files stored since, open handles, pending writes, boot mode and write ID stay as they are.
void DeviceSimDevice::reset()
{
    m_image = DeviceSimImage::build(m_spec);
    m_configurationAddress = 0;
    for (const auto &file : m_spec.files)
        storeFile(file.first, file.second);
}

quint16 DeviceSimDevice::id() const
{
    return DeviceSimImage::deviceId(m_image);
}

quint32 DeviceSimDevice::ownAddress() const
{
    return DeviceSimImage::ipAddress(m_image);
}

QList<quint32> DeviceSimDevice::addresses() const
{
    // The own address always comes first; the configuration address is added only when it is set
    // and differs, so the list holds one or two entries.
    QList<quint32> list{ownAddress()};
    if (m_configurationAddress != 0 && m_configurationAddress != ownAddress())
        list.append(m_configurationAddress);
    return list;
}

QString DeviceSimDevice::macText() const
{
    return QString::fromLatin1(m_spec.mac.toHex(':').toUpper());
}

bool DeviceSimDevice::matchesName(const QString &name) const
{
    // "*" matches every device; the MAC is compared without regard to case, and the decimal ID
    // matches too.
    return name == QLatin1String("*") || name.compare(macText(), Qt::CaseInsensitive) == 0
           || name == QString::number(id());
}

quint32 DeviceSimDevice::replyAddress(quint32 receivedOn) const
{
    // A known receiving address wins; with 0, the configuration address is used if set, else the
    // device's own.
    if (receivedOn != 0)
        return receivedOn;
    return m_configurationAddress != 0 ? m_configurationAddress : ownAddress();
}

QStringList DeviceSimDevice::takeEvents()
{
    QStringList events;
    // Swapping with an empty list hands the collected entries over and empties the member, so each
    // entry is returned once.
    events.swap(m_events);
    return events;
}

QList<QPair<quint16, quint8>> DeviceSimDevice::takeLinkedRelays()
{
    QList<QPair<quint16, quint8>> linked;
    // Same hand-over as takeEvents: each queued link is returned once.
    linked.swap(m_linkedRelays);
    return linked;
}

quint32 DeviceSimDevice::relaysBase(quint16 model)
{
    // Gives the offset of the model's outputs section in the image, or 0 for other models;
    // triggerRelay reads 0 as "no relays".
    switch (model) {
    case 16: // Pado
    case 18: // PemoV
        return Eeprom_OutdoorPanel__Pado::BASE_OUTPUTS;
    case 25: // Pafe
    case 28: // Pava
        return Eeprom_OutdoorPanel__Pafe::BASE_OUTPUTS;
    default:
        return 0;
    }
}

void DeviceSimDevice::triggerRelay(quint32 relay)
{
    // Every trigger is logged; only relays 1 and 2 of a model with an outputs section can be
    // remotized, and then the remote device's ID and relay number are queued.
    event(QStringLiteral("relay %1").arg(relay));
    const quint32 base = relaysBase(model());
    if (base == 0 || (relay != 1 && relay != 2))
        return;
    // The accessor needs a non-const pointer, so it gets a copy's buffer, and m_image is untouched
    // by this call.
    QByteArray image = m_image;
    const eeprom__section_outputs_settings relays(reinterpret_cast<unsigned char *>(image.data()), quint32(image.size()),
                                                  base);
    if (relay == 1 && relays.Get_OutputsSettings__Relay1_IsRemotized())
        m_linkedRelays.append({relays.Get_OutputsSettings__Relay1_RemoteDeviceToTrigId(),
                               relays.Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId()});
    if (relay == 2 && relays.Get_OutputsSettings__Relay2_IsRemotized())
        m_linkedRelays.append({relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigId(),
                               relays.Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId()});
}

QList<DeviceSimReply> DeviceSimDevice::handle(const DeviceSimFrame &frame, quint32 receivedOn)
{
    const QList<DeviceSimFrame> answers = answer(frame);
    // For example, a command received on 0 while a configuration address is set is answered from
    // that address, except a 501, which leaves from the own address.
    const quint32 from = replyAddress(receivedOn);
    QList<DeviceSimReply> replies;
    for (const DeviceSimFrame &answerFrame : answers) {
        DeviceSimReply reply;
        reply.frame = answerFrame;
        // Discovery answers leave from the device's own address, everything else from the
        // address the command reached.
        reply.from = answerFrame.code() == 501 ? ownAddress() : from;
        replies.append(reply);
    }
    return replies;
}

DeviceSimFrame DeviceSimDevice::echo(const DeviceSimFrame &frame) const
{
    // The echo keeps everything of the received frame except its data, which is emptied.
    DeviceSimFrame copy = frame;
    copy.setData(QByteArray());
    return copy;
}

DeviceSimFrame DeviceSimDevice::reply(quint16 code, quint32 paramA, quint32 paramB, const QByteArray &data) const
{
    // A reply carries the current ID, so after a 502 the device already answers under its new one.
    DeviceSimFrame frame = DeviceSimFrame::make(id(), 0, code, paramA, paramB);
    frame.setData(data);
    return frame;
}

bool DeviceSimDevice::addressedToMe(const DeviceSimFrame &frame) const
{
    // 0xFFFF reaches every device. m_writeId keeps frames sent to the old ID arriving during a
    // whole-image write; it is -1 otherwise, which no 16-bit destination equals.
    return frame.destination() == 0xFFFF || frame.destination() == id() || int(frame.destination()) == m_writeId;
}

QList<DeviceSimFrame> DeviceSimDevice::answer(const DeviceSimFrame &frame)
{
    const quint16 code = frame.code();
    // 502 and 582 are handled before the address check because they pick the device by MAC, not by
    // ID.
    if (code == 502) { // set ID, addressed by MAC
        if (frame.headerBytes(8, 6) != m_spec.mac)
            return {};
        // The new ID is little-endian in header bytes 14 and 15; for example, 0x34 and 0x12 give
        // 0x1234.
        DeviceSimImage::setDeviceId(m_image, quint16(frame.headerByte(14) | (frame.headerByte(15) << 8)));
        event(QStringLiteral("id %1").arg(id()));
        return {echo(frame)};
    }
    if (code == 582) { // configuration address, addressed by the MAC's last four bytes
        if (frame.headerBytes(12, 4) != m_spec.mac.mid(2, 4))
            return {};
        // The address is big-endian in header bytes 8 to 11; for example, C0 A8 01 0A gives
        // 192.168.1.10.
        m_configurationAddress = qFromBigEndian<quint32>(frame.headerBytes(8, 4).constData());
        event(QStringLiteral("configuration-address %1").arg(QHostAddress(m_configurationAddress).toString()));
        return {echo(frame)};
    }
    if (!addressedToMe(frame))
        return {};
    if (code == 500 || code == 505 || code == 527 || (code >= 529 && code <= 536) || code == 503)
        return answerIdentity(frame);
    if (code == 560 || code == 561 || code == 576)
        return answerMemory(frame);
    if (code >= 600 && code <= 603)
        return answerFiles(frame);
    if (code == 616)
        return answerQspiRead(frame);
    if (code == 614) {
        // 614 reports the number of files, in the order fileNames gives, in parameter A.
        return {reply(614, quint32(fileNames().size()), 0)};
    }
    if (code == 615) {
        const QStringList names = fileNames();
        const quint32 index = frame.paramA();
        // An index past the last file gets no answer.
        if (index >= quint32(names.size()))
            return {};
        // The 160-byte header holds the size little-endian at byte 0 and the name from byte 8, cut
        // to 127 bytes so that bytes 135 to 159 stay zero. crcLowFirst returns the bytes followed
        // by their CRC.
        QByteArray header(160, '\0');
        const QByteArray contents = fileContents(names.at(int(index)));
        qToLittleEndian<quint32>(quint32(contents.size()), header.data());
        DeviceSimImage::place(header, 8, names.at(int(index)).toLatin1().left(127));
        return {reply(615, index, 1, DeviceSimFrame::crcLowFirst(header))};
    }
    return answerNotices(frame);
}

QList<DeviceSimFrame> DeviceSimDevice::answerIdentity(const DeviceSimFrame &frame)
{
    const quint16 code = frame.code();
    if (code == 500) {
        // The discovery answer carries the MAC in header bytes 8 to 13 and the image's device type
        // in byte 14.
        DeviceSimFrame discovered = reply(501, 0, 0);
        for (int i = 0; i < 6; ++i)
            discovered.setHeaderByte(8 + i, quint8(m_spec.mac.at(i)));
        discovered.setHeaderByte(14, quint8(m_image.at(DeviceSimImage::DeviceType)));
        return {discovered};
    }
    if (code == 503) {
        // The new IP goes straight into the image, so ownAddress and the reply addresses change at
        // once.
        DeviceSimImage::setIpAddress(m_image, qFromBigEndian<quint32>(frame.headerBytes(8, 4).constData()));
        event(QStringLiteral("ip %1").arg(QHostAddress(ownAddress()).toString()));
        return {echo(frame)};
    }
    if (code == 505)
        return {reply(506, qFromLittleEndian<quint32>(m_image.constData() + DeviceSimImage::IpAddress), 0)};
    if (code == 527)
        return {reply(528, m_spec.reportedModel >= 0 ? quint32(m_spec.reportedModel) : m_spec.model, 0)};
    // 529 to 532 read and 533 to 536 write the four 8-byte description parts. For example, 535
    // writes index 2 at Description + 16, and 531 reads it back with an answer code of 539.
    const bool set = code >= 533;
    const int part = set ? code - 533 : code - 529;
    const int at = DeviceSimImage::Description + 8 * part;
    if (set) {
        m_image.replace(at, 8, frame.headerBytes(8, 8));
        event(QStringLiteral("description-part %1").arg(part + 1));
        return {echo(frame)};
    }
    DeviceSimFrame described = reply(quint16(537 + part), 0, 0);
    for (int i = 0; i < 8; ++i)
        described.setHeaderByte(8 + i, quint8(m_image.at(at + i)));
    return {described};
}

QList<DeviceSimFrame> DeviceSimDevice::answerMemory(const DeviceSimFrame &frame)
{
    // Offset and length are widened to 64 bits so that offset + length cannot wrap when checked
    // against the image size.
    const quint64 offset = frame.paramA();
    const quint64 length = frame.paramB();
    const quint64 size = quint64(m_image.size());
    if (frame.code() == 561) {
        m_writeId = -1;
        event(QStringLiteral("memory-write-end source %1").arg(frame.source()));
        return {};
    }
    if (frame.code() == 576) {
        // A read larger than 1024 bytes or past the image end gets no answer.
        if (length > 1024 || offset + length > size)
            return {};
        const QByteArray bytes = m_image.mid(int(offset), int(length));
        return {reply(576, quint32(offset), quint32(length), DeviceSimFrame::crcLowFirst(bytes))};
    }
    // A write needs at least length data bytes; any beyond that are dropped by left(length).
    if (offset + length > size || length > quint64(frame.data().size()))
        return {};
    // A whole-image write starts at offset 0 and ends with 561; until then the device keeps
    // answering under the ID it had, even when the image brings a new one. Single writes of a
    // field (the set-up of a new device) answer under the current ID.
    if (offset == 0 && m_writeId < 0)
        m_writeId = id();
    // For example, device 12 gets a write at offset 0 that sets its ID to 40. Acks still leave as
    // 12, and frames to 12 are taken, until 561 resets m_writeId to -1.
    const quint16 idBefore = m_writeId < 0 ? id() : quint16(m_writeId);
    m_image.replace(int(offset), int(length), frame.data().left(int(length)));
    event(QStringLiteral("memory-write %1 %2").arg(offset).arg(length));
    // The ack carries the offset in parameter B and 'O', 'K' in header bytes 10 and 11.
    DeviceSimFrame ack = DeviceSimFrame::make(idBefore, 0, 560, 0, quint32(offset));
    ack.setHeaderByte(10, 'O');
    ack.setHeaderByte(11, 'K');
    return {ack};
}

// A text field's bytes up to its NUL, in hexadecimal.
QString DeviceSimDevice::textHex(const QByteArray &field)
{
    // Without a NUL, indexOf gives -1 and left(-1) keeps the whole field.
    return QString::fromLatin1(field.left(field.indexOf('\0')).toHex());
}

QByteArray DeviceSimDevice::qspiContents(quint32 start, quint32 length)
{
    // Each byte depends only on its address, so any range always reads the same; for example,
    // address 1024 gives (31744 + 1) & 0xFF = 1.
    QByteArray bytes(int(length), '\0');
    for (quint32 i = 0; i < length; ++i) {
        const quint32 address = start + i;
        bytes[int(i)] = char((address * 31 + (address >> 10)) & 0xFF);
    }
    return bytes;
}

// The QSPI area comes as a stream of 617 frames of up to 1024 bytes: A the address, B the length.
QList<DeviceSimFrame> DeviceSimDevice::answerQspiRead(const DeviceSimFrame &frame)
{
    const quint32 start = frame.paramA();
    // Reads are capped at QspiReadLimit and cut into 1024-byte frames; for example, 2500 bytes
    // from 0x1000 give 1024, 1024 and 452 at 0x1000, 0x1400 and 0x1800. A length of 0 gives no
    // frames.
    const quint32 length = qMin(frame.paramB(), QspiReadLimit);
    event(QStringLiteral("qspi-read %1 %2").arg(start).arg(length));
    QList<DeviceSimFrame> stream;
    for (quint32 done = 0; done < length; done += 1024) {
        const quint32 size = qMin(quint32(1024), length - done);
        stream.append(reply(617, start + done, size, qspiContents(start + done, size)));
    }
    return stream;
}

QList<DeviceSimFrame> DeviceSimDevice::answerFiles(const DeviceSimFrame &frame)
{
    const quint16 code = frame.code();
    if (code == 600)
    {
        // Boot mode 0 reads a firmware name and mode 2 a backup name; any other mode opens a file.
        if (m_bootMode == 0)
            return answerFirmwareName(frame);
        return m_bootMode == 2 ? answerBackupRestore(frame) : answerFileOpen(frame);
    }
    if (code == 602)
        return answerFileWrite(frame);
    // 601 packs the handle in the high 16 bits of parameter A and the length in the low 16, while
    // 603 carries the handle alone. For example, 0x00030200 is handle 3 with 512 bytes.
    const quint16 handle = quint16(code == 601 ? frame.paramA() >> 16 : frame.paramA());
    if (!m_openFiles.contains(handle))
        return {};
    const QString name = m_openFiles.value(handle);
    if (code == 601) {
        const quint64 length = frame.paramA() & 0xFFFF;
        const quint64 offset = frame.paramB();
        const QByteArray contents = fileContents(name);
        // A chunk larger than 1024 bytes or past the file end gets no answer.
        if (length > 1024 || offset + length > quint64(contents.size()))
            return {};
        const QByteArray chunk = contents.mid(int(offset), int(length));
        return {reply(601, frame.paramA(), frame.paramB(), DeviceSimFrame::crcLowFirst(chunk))};
    }
    // 603: close; a write becomes the file when its size is the announced one.
    const QByteArray written = m_pendingWrites.take(handle);
    m_openFiles.remove(handle);
    // A close without any 602 finds no pending buffer, since take gives a null array, so nothing
    // is stored; the handle is freed either way.
    if (!written.isNull() && quint32(written.size()) == frame.paramB()) {
        storeFile(name, written);
        event(QStringLiteral("file-written %1 %2").arg(name).arg(written.size()));
    }
    return {reply(603, frame.paramA(), frame.paramB())};
}

// The 128-byte name field of command 600 and its CRC (high byte first).
bool DeviceSimDevice::readNameField(const DeviceSimFrame &frame, QString *name)
{
    const QByteArray area = frame.data();
    // The name needs 128 bytes plus a big-endian CRC. The data of left(128) is NUL-terminated, so
    // the name stops at its first NUL or after 128 characters.
    if (area.size() < 130
        || DeviceSimFrame::crc(area.left(128)) != quint16((quint8(area.at(128)) << 8) | quint8(area.at(129))))
        return false;
    *name = QString::fromLatin1(area.left(128).constData());
    return true;
}

QList<DeviceSimFrame> DeviceSimDevice::answerFileOpen(const DeviceSimFrame &frame)
{
    const quint32 failed = 0xFFFFFFFF;
    QString name;
    if (!readNameField(frame, &name))
        return {reply(600, failed, failed)};
    bool exists = false;
    const QByteArray contents = fileContents(name, &exists);
    event(QStringLiteral("file-open %1 mode %2%3").arg(name).arg(frame.paramA()).arg(exists ? "" : " missing"));
    if (!exists)
        return {reply(600, failed, failed)};
    // Handles count up from m_nextHandle and are not reused; the reply gives the handle and the
    // file's size.
    const quint16 handle = m_nextHandle++;
    m_openFiles.insert(handle, name);
    return {reply(600, handle, quint32(contents.size()))};
}

// The name of an uploaded ".tgz" in the device's FTP folder installs it and ends boot mode; a name
// with a bad CRC or of a missing file is not confirmed.
QList<DeviceSimFrame> DeviceSimDevice::answerFirmwareName(const DeviceSimFrame &frame)
{
    event(QStringLiteral("firmware-name %1").arg(QString::fromLatin1(frame.toBytes().toHex())));
    QString name;
    if (!readNameField(frame, &name))
        return {};
    bool exists = false;
    const QByteArray firmware = fileContents(name, &exists);
    // The name must exist and end in ".tgz", compared case-sensitively; otherwise there is no
    // reply at all. Installing only logs the size and ends boot mode.
    if (!exists || !name.endsWith(QLatin1String(".tgz"))) {
        event(QStringLiteral("firmware-missing %1").arg(name));
        return {};
    }
    m_bootMode = NoBootMode;
    event(QStringLiteral("firmware-installed %1 %2").arg(name).arg(firmware.size()));
    return {reply(600, 0, 0)};
}

// Only the FTP-class devices take their firmware or backup by name; the others wait for the updater.
QList<DeviceSimFrame> DeviceSimDevice::answerBootMode(const DeviceSimFrame &frame)
{
    const quint32 mode = frame.paramA();
    // A mode above 2, or a device without an FTP folder, gives NoBootMode; the reply still carries
    // the requested mode.
    m_bootMode = m_ftpFolder.isEmpty() || mode > 2 ? NoBootMode : int(mode);
    event(QStringLiteral("command 590 %1").arg(mode));
    if (m_bootMode == 1) {
        // Every file except the backup itself is serialized as a QMap through QDataStream into the
        // backup file.
        QMap<QString, QByteArray> files;
        for (const QString &name : fileNames())
            if (name != QLatin1String(KenuBackupName))
                files.insert(name, fileContents(name));
        QByteArray backup;
        QDataStream stream(&backup, QIODevice::WriteOnly);
        stream << files;
        storeFile(QLatin1String(KenuBackupName), backup);
        event(QStringLiteral("kenu-backup-made %1 %2").arg(files.size()).arg(backup.size()));
    }
    return {reply(590, mode, 0)};
}

// The name "KENU_BACKUP" after boot mode 2 restores the files that backup holds.
QList<DeviceSimFrame> DeviceSimDevice::answerBackupRestore(const DeviceSimFrame &frame)
{
    event(QStringLiteral("backup-name %1").arg(QString::fromLatin1(frame.toBytes().toHex())));
    QString name;
    bool exists = false;
    if (!readNameField(frame, &name) || name != QLatin1String(KenuBackupName))
        return {};
    // On a missing file or an unreadable stream there is no reply and boot mode stays. Restored
    // files overwrite same-named ones, and others remain.
    const QByteArray backup = fileContents(name, &exists);
    QMap<QString, QByteArray> files;
    QDataStream stream(backup);
    stream >> files;
    if (!exists || stream.status() != QDataStream::Ok) {
        event(QStringLiteral("kenu-backup-unreadable"));
        return {};
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        storeFile(file.key(), file.value());
    m_bootMode = NoBootMode;
    event(QStringLiteral("kenu-backup-restored %1").arg(files.size()));
    return {reply(600, 0, 0)};
}

QList<DeviceSimFrame> DeviceSimDevice::answerFileWrite(const DeviceSimFrame &frame)
{
    // An all-zero 602 with no data is a notice and touches no file.
    if (frame.paramA() == 0 && frame.paramB() == 0 && frame.data().isEmpty()) {
        event(QStringLiteral("ftp-upload-notice"));
        return {reply(602, 0, 0)};
    }
    // The packing is the same as 601; the data is the chunk plus its big-endian CRC, so its size
    // must be length + 2.
    const quint16 handle = quint16(frame.paramA() >> 16);
    const int length = int(frame.paramA() & 0xFFFF);
    const quint64 offset = frame.paramB();
    const QByteArray area = frame.data();
    if (!m_openFiles.contains(handle) || area.size() != length + 2)
        return {};
    const QByteArray chunk = area.left(length);
    if (DeviceSimFrame::crc(chunk) != quint16((quint8(area.at(length)) << 8) | quint8(area.at(length + 1)))) {
        event(QStringLiteral("file-write bad chunk crc"));
        return {};
    }
    if (!m_pendingWrites.contains(handle))
        m_pendingWrites.insert(handle, fileContents(m_openFiles.value(handle)));
    QByteArray &pending = m_pendingWrites[handle];
    // For example, 512 bytes at offset 1024 of a 1200-byte file reach 1536, which is past the end,
    // so there is no answer.
    if (offset + quint64(length) > quint64(pending.size()))
        return {};
    pending.replace(int(offset), length, chunk);
    return {reply(602, frame.paramA(), frame.paramB())};
}

QList<DeviceSimFrame> DeviceSimDevice::answerNotices(const DeviceSimFrame &frame)
{
    switch (frame.code()) {
    case 6:
        triggerRelay(frame.paramA());
        return {};
    case 12:
        event(QStringLiteral("pc-mac %1").arg(QString::fromLatin1(frame.headerBytes(8, 6).toHex(':').toUpper())));
        return {};
    case 507:
    case 510:
        (frame.code() == 507 ? m_globalParam1 : m_globalParam2) = quint16(frame.headerByte(8) | (frame.headerByte(9) << 8));
        event(QStringLiteral("global-param %1 %2").arg(frame.code() == 507 ? 1 : 2)
                  .arg(frame.code() == 507 ? m_globalParam1 : m_globalParam2));
        return {};
    case 508:
    case 511: {
        const quint16 value = frame.code() == 508 ? m_globalParam1 : m_globalParam2;
        DeviceSimFrame answerFrame = reply(quint16(frame.code() + 1), 0, 0);
        answerFrame.setHeaderByte(8, quint8(value >> 8));
        answerFrame.setHeaderByte(9, quint8(value & 0xFF));
        return {answerFrame};
    }
    case 513:
        event(QStringLiteral("datetime %1").arg(QString::fromLatin1(frame.headerBytes(8, 8).toHex())));
        // The date is always logged, but echoed only when header byte 15 is 1.
        return frame.headerByte(15) == 1 ? QList<DeviceSimFrame>{echo(frame)} : QList<DeviceSimFrame>{};
    case 523:
        // With the configuration address cleared, replies fall back to the own address.
        m_configurationAddress = 0;
        event(QStringLiteral("released"));
        return {};
    case 590:
        return answerBootMode(frame);
    case 585:
        // reset keeps m_events, so the factory-reset entry follows the earlier ones.
        reset();
        event(QStringLiteral("factory-reset"));
        return {};
    case 586:
        event(QStringLiteral("command %1 %2").arg(frame.code()).arg(frame.paramA()));
        return {echo(frame)};
    case 604:
        // Echoed from the device itself, which the PC checks.
        event(QStringLiteral("command %1 %2").arg(frame.code()).arg(frame.paramA()));
        return {reply(604, frame.paramA(), frame.paramB())};
    case 587:
    case 588: {
        // Both areas end in a low-first CRC of the rest. 587 holds the ID little-endian at 0, the
        // IP big-endian at 2, the description at 6, the MAC at 38 and the new description at 51.
        const int size = frame.code() == 587 ? 85 : 112;
        const QByteArray area = frame.data().left(size);
        const bool good = area.size() == size
                          && DeviceSimFrame::crcLowFirst(area.left(size - 2)) == area;
        // For 588 the flags byte tells which output names changed; 587 tells whose identity it is.
        QString change;
        if (good && frame.code() == 588)
            change = QStringLiteral(" change=%1").arg(quint8(area.at(45)));
        else if (good)
            change = QStringLiteral(" id=%1 ip=%2 mac=%3 description=%4 new-description=%5")
                         .arg(quint8(area.at(0)) | (quint8(area.at(1)) << 8))
                         .arg(QHostAddress(qFromBigEndian<quint32>(area.constData() + 2)).toString(),
                              QString::fromLatin1(area.mid(38, 6).toHex(':').toUpper()),
                              textHex(area.mid(6, 32)), textHex(area.mid(51, 32)));
        event(QStringLiteral("changed-info %1 %2%3").arg(frame.code()).arg(good ? "crc-ok" : "crc-bad", change));
        return {};
    }
    default:
        event(QStringLiteral("command %1").arg(frame.code()));
        return {};
    }
}

QStringList DeviceSimDevice::fileNames() const
{
    // Without a folder, names keep their first-stored order; with one, regular files come sorted
    // by name, the order 615 indexes.
    if (m_ftpFolder.isEmpty())
        return m_fileOrder;
    return QDir(m_ftpFolder).entryList(QDir::Files, QDir::Name);
}

QByteArray DeviceSimDevice::fileContents(const QString &name, bool *exists) const
{
    if (m_ftpFolder.isEmpty()) {
        if (exists)
            *exists = m_files.contains(name);
        return m_files.value(name);
    }
    QFile file(QDir(m_ftpFolder).filePath(name));
    // A name containing '/' or equal to ".." counts as missing, as does a file that cannot be
    // opened, and either reads as empty.
    const bool inFolder = !name.contains('/') && name != QLatin1String("..") && file.open(QIODevice::ReadOnly);
    if (exists)
        *exists = inFolder;
    return inFolder ? file.readAll() : QByteArray();
}

void DeviceSimDevice::storeFile(const QString &name, const QByteArray &contents)
{
    if (m_ftpFolder.isEmpty()) {
        // A name stored for the first time is appended to the order; overwriting it keeps its
        // place.
        if (!m_files.contains(name))
            m_fileOrder.append(name);
        m_files.insert(name, contents);
        return;
    }
    QFile file(QDir(m_ftpFolder).filePath(name));
    // The folder file is truncated before writing; a failed open is not reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}

void DeviceSimDevice::event(const QString &text)
{
    // Entries stay until takeEvents collects them.
    m_events.append(text);
}
