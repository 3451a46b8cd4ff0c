#ifndef BACKUP_DIALOG_SUPPORT_H
#define BACKUP_DIALOG_SUPPORT_H

#include "../net/backup_test_support.h"
#include "appsettings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QHostAddress>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A real backup manager in its thread with the engine's stand-in, and a folder of the test's own
// for Settings.ini, "temp.o" and the backup files.
class BackupDialogBench
{
public:
    BackupDialogBench()
    {
        AppSettings::Set_StoreDirectory(folder.path());
        BackupManager::Set_TemporaryFileDirectory(folder.path());
        manager = std::make_unique<BackupManager>();
        engine = std::make_unique<EngineStandIn>(manager.get());
    }
    ~BackupDialogBench()
    {
        engine.reset();
        manager.reset();
        BackupManager::Set_TemporaryFileDirectory(QString());
        AppSettings::Set_StoreDirectory(QString());
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // A door panel, a video intercom, an I/O module, an audio intercom and an IP interface.
    static QList<TestDevice> site()
    {
        return {device("00:1A:FF:00:00:01", 0x10, 120, "192.168.1.10", "Gate", 0xBB),
                device("00:1A:FF:00:00:02", 0x14, 15, "192.168.1.9", "Relay", 0xCC),
                device("00:1A:FF:00:00:03", 0x11, 7, "192.168.1.100", "Flat 7", 0xAA),
                device("00:1A:FF:00:00:04", 0x16, 30, "10.0.0.5", "Porter", 0xDD),
                device("00:1A:FF:00:00:05", 0x17, 65535, "10.0.0.4", "Bus", 0xEE)};
    }
    static TestDevice device(const QString &mac, quint16 model, quint16 id, const QString &ip,
                             const QByteArray &description, uchar type)
    {
        TestImage image;
        image.modelCode = model;
        image.deviceId = id;
        const quint32 address = QHostAddress(ip).toIPv4Address();
        image.ip = QByteArray(1, char(address >> 24)) + char(address >> 16) + char(address >> 8) + char(address);
        image.description = description;
        image.deviceType = type;
        image.major = 3;
        image.minor = uchar(id % 10);
        image.patch = 1;
        return {mac, image.bytes(), QByteArray(), "flash of " + description};
    }

    // Has the manager collect devices as in a backup run, without writing a file.
    void collect(const QList<TestDevice> &devices) { engine->backupRun(devices.size(), devices, devices.size()); }
    // A backup file written by the manager from devices.
    QString writeBackup(const QString &name, const QList<TestDevice> &devices)
    {
        collect(devices);
        const QString file = path(name);
        onManager([&] { manager->OnBackupCompleted(file); });
        return file;
    }
    // Waits until the manager has handled everything queued before, then delivers what it sent.
    void settle()
    {
        onManager([] {});
        QCoreApplication::processEvents();
    }
    template <typename Work> void onManager(Work work)
    {
        QMetaObject::invokeMethod(manager.get(), work, Qt::BlockingQueuedConnection);
    }

    QTemporaryDir folder;
    std::unique_ptr<BackupManager> manager;
    std::unique_ptr<EngineStandIn> engine;
};

// Damaged and foreign versions of a good backup file.
struct DamagedBackup
{
    static QByteArray wrongMagic(QByteArray file)
    {
        file[3] = 'X';
        return file;
    }
    // A byte of the first record's payload changed, its check value kept.
    static QByteArray badCheckValue(QByteArray file)
    {
        const int offset = int(TestBackupFile::tableEntry(file, 0));
        file[offset + SystemBackupFile::RecordHeaderSize + 12] = char(file[offset + SystemBackupFile::RecordHeaderSize + 12] ^ 0x5A);
        return file;
    }
    static QByteArray truncated(const QByteArray &file) { return file.left(file.size() - 3); }
    static QByteArray offsetOutside(QByteArray file)
    {
        TestBackupFile::setU32(file, SystemBackupFile::TableOffset, quint32(file.size() - 10));
        return file;
    }
    // Rows of a test table with the columns "bytes" (QByteArray; empty: no file at all) and
    // "codes" (QList<int>, the manager's error codes in order).
    static void addRows(const QByteArray &good)
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("wrong magic") << wrongMagic(good) << QList<int>{1, 256};
        QTest::newRow("foreign file") << QByteArray("PK\x03\x04 not a backup") << QList<int>{1, 256};
        QTest::newRow("bad check value") << badCheckValue(good) << QList<int>{256};
        QTest::newRow("truncated") << truncated(good) << QList<int>{256};
        QTest::newRow("offset outside the file") << offsetOutside(good) << QList<int>{256};
        QTest::newRow("missing file") << QByteArray() << QList<int>{256, 256};
    }
};

// Clicks a radio button on its indicator: the middle of a wide button may not be clickable.
inline void clickIndicator(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A backup dialog whose file dialogs are answered from a list (empty: cancelled).
template <typename Dialog> class ScriptedBackupDialog : public Dialog
{
public:
    using Dialog::Dialog;
    QStringList answers;
    QStringList startDirectories; // of every file dialog asked

protected:
    QString ChooseBackupFile(const QString &startDirectory) override
    {
        startDirectories << startDirectory;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Opens a dialog as the main window does: visible, enabled, shown.
inline void openAsMainWindowDoes(QDialog *dialog)
{
    dialog->setVisible(true);
    dialog->setEnabled(true);
    dialog->show();
}

// The fixed, window-modal frame every backup dialog is built with.
inline void verifyFixedFrame(QDialog *dialog, const QString &name, const QString &title, const QSize &size)
{
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(!dialog->isVisible());
}

// The busy box a dialog keeps among its children, or null.
inline QMessageBox *busyBoxOf(QWidget *dialog)
{
    return dialog->findChild<QMessageBox *>();
}

#endif
