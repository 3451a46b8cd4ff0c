// The real program closed right after a backup has read its last device: the close is taken once
// the run no longer counts, before the backup dialog has heard that the reads are over. The
// program ends, and the file at the chosen path holds every device.
#include <QtTest>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "../net/backup_file_records.h"
#include "BackupManager.h"
#include "MainWindow.h"
#include "backup_end_close.h"
#include "backup_run_waits.h"
#include "file_dialog_answer.h"
#include "form_backup_system.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

class TestClosingAtABackupsEndOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    QTemporaryDir work;

    static QString mac(int id) { return QStringLiteral("02:00:00:00:09:%1").arg(id, 2, 10, QLatin1Char('0')); }

    // Two intercoms Kenu, which Cordane backs up by itself: the image over UDP, the files over FTP.
    QByteArray siteJson() const override
    {
        const QString kenu = QStringLiteral(R"({"model": 24, "mac": "%1", "id": %2, "ip": "172.20.1.%2",
                                             "firmware": "%3", "description": "Kenu %2",
                                             "files": [{"name": "ring.wav", "size": %4}]})");
        return QStringLiteral(R"({"devices": [%1, %2]})")
            .arg(kenu.arg(mac(31)).arg(31).arg("1.3.2").arg(1500), kenu.arg(mac(32)).arg(32).arg("1.4.0").arg(2500))
            .toLatin1();
    }

private slots:
    void closingRightAfterTheLastReadKeepsTheWholeFile()
    {
        QVERIFY(work.isValid());
        const QString path = work.filePath("site.sbkq");
        QMap<QString, QByteArray> images;
        for (int id : {31, 32})
            images.insert(mac(id), simulatorReply(lan, QStringLiteral("dump %1 0 131072").arg(mac(id)), "MEM"));

        CordaneStartup startup(place->realMachine());
        std::unique_ptr<BackupEndClose> close;
        enum Step { Discover, Open, Choose, Create, Wait } step = Discover;
        QStringList shownAfterTheClose;
        const int exitCode = runProgramWithTick(startup, "closing at a backup's end", [&](MainWindow *window) {
            QMessageBox *box = visibleMessageBox();
            if (close && close->Sent()) {
                shownAfterTheClose << windowsShownAfterTheClose();
                if (box)
                    answerWithOk(box);
                return;
            }
            // None is expected: "System Backup completed" comes behind the close, which drops it.
            if (box) {
                answerWithOk(box);
                return;
            }
            form_backup_system *dialog = startup.BackupSystemForm();
            QAction *backup = window->findChild<QAction *>("actionCreateSystemBackup");
            switch (step) {
            case Discover:
                if (!window->isVisible())
                    return;
                useTestLanDiscoveryWaits(startup.Engine(), 150);
                useShortBackupWaits(startup.Engine(), 300);
                close = std::make_unique<BackupEndClose>(startup, path, [&startup] {
                    return !startup.Engine()->IsWritingDevices();
                });
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Open;
                return;
            case Open:
                if (window->findChild<QLabel *>("lblDetectedDevicesNumber")->text() != "2" || !backup->isEnabled())
                    return;
                backup->trigger();
                // The file dialog runs in the event loop, where the next step answers it.
                QMetaObject::invokeMethod(dialog->findChild<QPushButton *>("pbSelectFolder"), "click",
                                          Qt::QueuedConnection);
                step = Choose;
                return;
            case Choose:
                if (answerShownFileDialog(path))
                    step = Create;
                return;
            case Create:
                if (clickWhenEnabled(dialog->findChild<QPushButton *>("pbCreateBackup")))
                    step = Wait;
                return;
            case Wait:
                return;
            }
        });
        QVERIFY2(close && close->Sent(), "the close came right after the last read");
        QVERIFY(!close->Refused());
        QCOMPARE(exitCode, 0);
        shownAfterTheClose.removeDuplicates();
        QVERIFY2(shownAfterTheClose.isEmpty(), qPrintable(shownAfterTheClose.join(", ")));
        for (QThread *thread : workerThreads(startup))
            QVERIFY(thread->isFinished());

        // The file holds both devices, each with its image and its files; nothing else is left.
        QVERIFY2(QFile::exists(path), "the file is at the chosen path");
        const QMap<QString, SystemBackupReader::Record> records = readBackupFileRecords(path);
        QCOMPARE(records.keys(), (QStringList{mac(31), mac(32)}));
        for (int id : {31, 32}) {
            const SystemBackupReader::Record record = records.value(mac(id));
            QCOMPARE(qUncompress(record.eepromBlock), images.value(mac(id)));
            QCOMPARE(qUncompress(record.flashBlock),
                     simulatorReply(lan, QStringLiteral("file %1 KENU_BACKUP").arg(mac(id)), "FILE"));
            QVERIFY(!record.hasQspi);
        }
        QVERIFY(!QFile::exists(BackupManager::TemporaryFilePath()));
    }
};

CORDANE_TEST_MAIN(TestClosingAtABackupsEndOnTestLan)
#include "tst_closing_at_a_backups_end_on_test_lan.moc"
