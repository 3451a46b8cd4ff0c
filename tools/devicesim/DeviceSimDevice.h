#ifndef DEVICESIMDEVICE_H
#define DEVICESIMDEVICE_H

#include "DeviceSimFrame.h"
#include "DeviceSimSpec.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

// A reply the device wants to send and the address it leaves from (host order).
struct DeviceSimReply
{
    DeviceSimFrame frame;
    quint32 from = 0;
};

// One simulated device: its memory image, its files and the answers it gives to each command.
// FTP-class devices keep their files in a folder that an FTP server shares.
class DeviceSimDevice
{
public:
    DeviceSimDevice(const DeviceSimSpec &spec, const QString &ftpFolder);

    // Back to the state the site description gives: image, files, no configuration address.
    void reset();
    // receivedOn: the device address the frame was sent to, 0 for a broadcast.
    QList<DeviceSimReply> handle(const DeviceSimFrame &frame, quint32 receivedOn);
    // Lines describing what the device did since the last call.
    QStringList takeEvents();
    // Relays of other devices that this device's own relays triggered since the last call, as
    // (device ID, relay) pairs: a door panel's relay linked to another device's relay.
    QList<QPair<quint16, quint8>> takeLinkedRelays();
    void triggerRelay(quint32 relay);

    quint16 id() const;
    quint32 ownAddress() const;
    quint32 configurationAddress() const { return m_configurationAddress; }
    QList<quint32> addresses() const;
    QString macText() const;
    bool matchesName(const QString &name) const;
    quint16 model() const { return m_spec.model; }
    const QByteArray &image() const { return m_image; }
    QString ftpFolder() const { return m_ftpFolder; }
    QStringList ftpRefused() const { return m_spec.ftpRefused; }
    int ftpCutAfter() const { return m_spec.ftpCutAfter; }
    QStringList fileNames() const;
    QByteArray fileContents(const QString &name, bool *exists = nullptr) const;
    quint32 replyAddress(quint32 receivedOn) const;
    // The QSPI memory the device streams on command 616: a pattern of the byte addresses.
    static QByteArray qspiContents(quint32 start, quint32 length);
    static constexpr quint32 QspiReadLimit = 4 * 1024 * 1024;

private:
    DeviceSimFrame echo(const DeviceSimFrame &frame) const;
    DeviceSimFrame reply(quint16 code, quint32 paramA, quint32 paramB, const QByteArray &data = QByteArray()) const;
    bool addressedToMe(const DeviceSimFrame &frame) const;

    QList<DeviceSimFrame> answer(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerIdentity(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerMemory(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerFiles(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerQspiRead(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerFileOpen(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerFirmwareName(const DeviceSimFrame &frame);
    static QString textHex(const QByteArray &field);
    QList<DeviceSimFrame> answerBootMode(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerBackupRestore(const DeviceSimFrame &frame);
    static bool readNameField(const DeviceSimFrame &frame, QString *name);
    QList<DeviceSimFrame> answerFileWrite(const DeviceSimFrame &frame);
    QList<DeviceSimFrame> answerNotices(const DeviceSimFrame &frame);
    void storeFile(const QString &name, const QByteArray &contents);
    void event(const QString &text);
    // Where the model keeps its two relays; 0 for models without them.
    static quint32 relaysBase(quint16 model);

    DeviceSimSpec m_spec;
    QString m_ftpFolder;
    QByteArray m_image;
    QStringList m_fileOrder;
    QMap<QString, QByteArray> m_files;
    quint32 m_configurationAddress = 0;
    // An image write that changes the ID is answered under the old one until its end (561).
    int m_writeId = -1;
    quint16 m_globalParam1 = 0;
    quint16 m_globalParam2 = 0;
    quint16 m_nextHandle = 1;
    QHash<quint16, QString> m_openFiles;
    QHash<quint16, QByteArray> m_pendingWrites;
    // Set by the boot-mode command: with mode 0 an FTP-class device takes the next file name as
    // the firmware to install, with mode 2 as the "KENU_BACKUP" to restore its files from. Mode 1
    // puts that file, made from its files, into its FTP folder.
    int m_bootMode = NoBootMode;
    static constexpr int NoBootMode = -1;
    QStringList m_events;
    QList<QPair<quint16, quint8>> m_linkedRelays;
};

#endif
