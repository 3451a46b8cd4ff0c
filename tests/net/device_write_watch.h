#ifndef DEVICE_WRITE_WATCH_H
#define DEVICE_WRITE_WATCH_H

#include "Command.h"
#include "QueltNetwork.h"

#include <QMutex>
#include <QStringList>
#include <memory>

// Watches every way the engine changes a device: a frame of a command that changes what the
// device holds or puts it into boot mode, an FTP upload, a call of the firmware-updater library
// that writes. At that moment, in the engine's thread, it reads whether a run that writes to the
// devices has counted itself (QueltNetwork::IsWritingDevices) and lists each write that went out
// while none had.
class DeviceWriteWatch
{
public:
    // Made while the engine is idle; it must end before the engine.
    explicit DeviceWriteWatch(QueltNetwork *engine)
    {
        const std::shared_ptr<Record> record = m_record;
        const auto direct = Qt::DirectConnection;
        m_connections << QObject::connect(
            engine, &QueltNetwork::SendCommand, engine,
            [record, engine](const QByteArray &frame, const QString &address) {
                Command sent;
                if (sent.ParseByteArray(frame) && IsWriteCode(sent.GetCommandCode()))
                    record->note(QStringLiteral("command %1 to %2 (ID %3)")
                                     .arg(sent.GetCommandCode())
                                     .arg(address)
                                     .arg(quint8(frame[4]) | quint8(frame[5]) << 8),
                                 engine->IsWritingDevices());
            },
            direct);
        const auto upload = [record, engine](const QString &address, const QString &, const QString &, ushort,
                                             const QString &path) {
            record->note(QStringLiteral("FTP upload of %1 to %2").arg(path, address), engine->IsWritingDevices());
        };
        m_connections << QObject::connect(engine, &QueltNetwork::UploadFile_ViaFtp, engine, upload, direct);
        m_connections << QObject::connect(engine, &QueltNetwork::UploadFile_ViaFtp_FromBuffer, engine, upload, direct);
        m_connections << QObject::connect(
            engine, &QueltNetwork::StartDeviceSearchAndUpdateProcess, engine,
            [record, engine] { record->note(QStringLiteral("updater library: update"), engine->IsWritingDevices()); },
            direct);
        m_connections << QObject::connect(
            engine, &QueltNetwork::StartDeviceSearchAndRestoreProcess, engine,
            [record, engine] { record->note(QStringLiteral("updater library: restore"), engine->IsWritingDevices()); },
            direct);
    }
    ~DeviceWriteWatch()
    {
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            QObject::disconnect(connection);
    }
    DeviceWriteWatch(const DeviceWriteWatch &) = delete;
    DeviceWriteWatch &operator=(const DeviceWriteWatch &) = delete;

    // The commands that change what a device holds (its identity, settings, image, files, the
    // other devices' copies of its identity) or put it into boot mode. Not among them: the
    // configuration address (582), which the device keeps only until it is released, and the
    // file opening (600), which reads open too; the firmware and backup names it carries go out
    // only after the boot mode.
    static bool IsWriteCode(uint16_t code)
    {
        switch (code) {
        case Command::SET_DEVICE_ID:
        case Command::SET_DEVICE_IP:
        case Command::SET_GLOBAL_PARAM_1:
        case Command::SET_GLOBAL_PARAM_2:
        case Command::SET_DATETIME:
        case Command::SET_DEVICE_DESCRIPTION_PT1:
        case Command::SET_DEVICE_DESCRIPTION_PT1 + 1:
        case Command::SET_DEVICE_DESCRIPTION_PT1 + 2:
        case Command::SET_DEVICE_DESCRIPTION_PT4:
        case Command::WRITE_DEVICE_MEMORY:
        case Command::WRITE_DEVICE_MEMORY_END:
        case Command::RESET_TO_FACTORY:
        case Command::SET_DEVICE_IO_DEFAULT_DESCR:
        case Command::DEVICE_CHANGED_INFO_A:
        case Command::DEVICE_CHANGED_INFO_B:
        case Command::ENTER_BOOTLOADER:
        case Command::FILE_WRITE:
        case Command::ERASE_DEVICE:
            return true;
        default:
            return false;
        }
    }

    int writesSeen() const { return m_record->count(); }
    QStringList uncountedWrites() const { return m_record->uncounted(); }

private:
    // Shared with the engine's thread.
    class Record
    {
    public:
        void note(const QString &write, bool counted)
        {
            QMutexLocker lock(&m_mutex);
            ++m_count;
            if (!counted)
                m_uncounted << write + QStringLiteral(" outside a counted run");
        }
        int count()
        {
            QMutexLocker lock(&m_mutex);
            return m_count;
        }
        QStringList uncounted()
        {
            QMutexLocker lock(&m_mutex);
            return m_uncounted;
        }

    private:
        QMutex m_mutex;
        int m_count = 0;
        QStringList m_uncounted;
    };

    std::shared_ptr<Record> m_record = std::make_shared<Record>();
    QList<QMetaObject::Connection> m_connections;
};

#endif
