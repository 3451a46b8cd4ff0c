#include <QtTest>
#include <QSignalSpy>
#include "QueltFirmwareUpdater.h"

// Stands for the engine: the four request signals the updater binds itself to.
class RequestSource : public QObject
{
    Q_OBJECT
signals:
    bool StartDeviceSearchAndUpdateProcess(QString, uint32_t, bool, bool, QString, QString, QStringList);
    bool StartDeviceSearchAndBackupProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *,
                                           bool, QByteArray *, bool, QByteArray *);
    bool StartDeviceSearchAndRestoreProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *,
                                            bool, QByteArray *, bool, QByteArray *);
    bool SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString, QString, QStringList);
};

class StatusReceiver : public QObject
{
    Q_OBJECT
public slots:
    void OnUpdateDeviceProcess_NewStatus(int, int, int, QString, bool, bool, bool, bool) { ++calls; }

public:
    int calls = 0;
};

class TestFirmwareUpdaterLayer : public QObject
{
    Q_OBJECT
    RequestSource source;
    StatusReceiver receiver;

    QueltFirmwareUpdater *makeUpdater()
    {
        return new QueltFirmwareUpdater(
            nullptr, &source, "2StartDeviceSearchAndUpdateProcess(QString,uint32_t,bool,bool,QString,QString,QStringList)",
            "2StartDeviceSearchAndBackupProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *, bool, QByteArray *, bool, QByteArray *)",
            "2StartDeviceSearchAndRestoreProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *, bool, QByteArray *, bool, QByteArray *)",
            "2SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString, QString, QStringList)",
            &receiver, "1OnUpdateDeviceProcess_NewStatus(int,int,int,QString, bool, bool, bool,bool)");
    }

private slots:
    void emissionsReturnTheScriptedAnswer()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        QVERIFY(!emit source.StartDeviceSearchAndUpdateProcess("fw.zqfw", 50, false, false, "172.20.0.1", "", {}));
        QCOMPARE(updater->LastOperation(), int(QueltFirmwareUpdater::Update));
        QCOMPARE(updater->LastTexts().first(), QString("fw.zqfw"));
        updater->SetAnswer(QueltFirmwareUpdater::Update, true);
        QVERIFY(emit source.StartDeviceSearchAndUpdateProcess("fw.zqfw", 50, false, false, "172.20.0.1", "", {}));
        updater->SetAnswer(QueltFirmwareUpdater::Restore, true);
        QVERIFY(emit source.StartDeviceSearchAndRestoreProcess(50, false, "172.20.0.1", "", {"a"}, false, nullptr,
                                                                false, nullptr, false, nullptr));
        QCOMPARE(updater->LastList(), QStringList{"a"});
        QVERIFY(!emit source.SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(50, false, "172.20.0.1", "", {}));
    }

    void backupHandsBackTheWantedData()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        updater->SetBackupData("one", "two", "three");
        QByteArray first, second("keep"), third;
        QVERIFY(!emit source.StartDeviceSearchAndBackupProcess(50, false, "172.20.0.1", "", {}, true, &first,
                                                                false, &second, true, &third));
        QVERIFY(first.isEmpty()); // a failed backup hands back nothing
        updater->SetAnswer(QueltFirmwareUpdater::Backup, true);
        QVERIFY(emit source.StartDeviceSearchAndBackupProcess(50, false, "172.20.0.1", "", {}, true, &first,
                                                               false, &second, true, &third));
        QCOMPARE(first, QByteArray("one"));
        QCOMPARE(second, QByteArray("keep"));
        QCOMPARE(third, QByteArray("three"));
    }

    void statusReachesTheReceiverAndChecksAreScriptable()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        emit updater->UpdateDeviceProcess_NewStatus(0, 1, 2, QString(), false, false, false, false);
        QCOMPARE(receiver.calls, 1);
        QVERIFY(updater->CheckDevicesConfigurationFilePresence());
        updater->SetConfigurationFilePresent(false);
        QVERIFY(!updater->CheckDevicesConfigurationFilePresence());
        QVERIFY(!updater->GetQueltFirmwareUpdater_Version_Str().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFirmwareUpdaterLayer)
#include "tst_firmware_updater_layer.moc"
