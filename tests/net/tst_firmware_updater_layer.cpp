/*
 * Tests QueltFirmwareUpdater, which binds to four request signals of a source and to a status slot
 * of a receiver, all given as signature strings. Each emitted request returns the updater's answer
 * for its operation: a queued answer if one is left, otherwise the answer set by SetAnswer, which
 * is false until set. During a request the updater plays that operation's status script to the
 * receiver and records the request, its texts and the receiver's answers to questions. Each test
 * builds a fresh updater on the shared source and receiver, and sets answers and scripts before
 * emitting.
 */
#include <QtTest>
#include <QSignalSpy>
#include "QueltFirmwareUpdater.h"
#include "TestRegistry.h"

// Stands for the engine: the four request signals the updater binds itself to.
class RequestSource : public QObject
{
    Q_OBJECT
signals:
    // These signals return bool, so over a direct connection emit yields the connected slot's
    // return value; the tests read the updater's answer this way.
    bool StartDeviceSearchAndUpdateProcess(QString, uint32_t, bool, bool, QString, QString, QStringList);
    // Each QByteArray pointer follows a bool that says whether that blob is wanted; unwanted
    // pointers keep their contents.
    bool StartDeviceSearchAndBackupProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *,
                                           bool, QByteArray *, bool, QByteArray *);
    bool StartDeviceSearchAndRestoreProcess(uint32_t, bool, QString, QString, QStringList, bool, QByteArray *,
                                            bool, QByteArray *, bool, QByteArray *);
    bool SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t, bool, QString, QString, QStringList);
};

// Records the status calls as "value text question finished ok" and answers questions with Yes.
class StatusReceiver : public QObject
{
    Q_OBJECT
public slots:
    // Returning question answers each question with Yes, which the updater then records.
    bool OnUpdateDeviceProcess_NewStatus(int, int, int value, QString text, bool question, bool, bool finished,
                                         bool ok)
    {
        // Bools print as 1 or 0, and an empty text leaves two spaces, e.g. "0  0 1 1".
        calls << QStringLiteral("%1 %2 %3 %4 %5").arg(value).arg(text).arg(question).arg(finished).arg(ok);
        return question;
    }

public:
    QStringList calls;
};

class TestFirmwareUpdaterLayer : public QObject
{
    Q_OBJECT
    RequestSource source;
    StatusReceiver receiver;

    // The leading "2" and "1" are the codes that the SIGNAL and SLOT macros prefix; the updater
    // has no parent and each test owns it through a QScopedPointer.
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
        // With no answer set, the update request returns false but is still recorded as Update,
        // with the firmware path as its first text.
        QVERIFY(!emit source.StartDeviceSearchAndUpdateProcess("fw.zqfw", 50, false, false, "172.20.0.1", "", {}));
        QCOMPARE(updater->LastOperation(), int(QueltFirmwareUpdater::Update));
        QCOMPARE(updater->LastTexts().first(), QString("fw.zqfw"));
        updater->SetAnswer(QueltFirmwareUpdater::Update, true);
        QVERIFY(emit source.StartDeviceSearchAndUpdateProcess("fw.zqfw", 50, false, false, "172.20.0.1", "", {}));
        updater->SetAnswer(QueltFirmwareUpdater::Restore, true);
        QVERIFY(emit source.StartDeviceSearchAndRestoreProcess(50, false, "172.20.0.1", "", {"a"}, false, nullptr,
                                                                false, nullptr, false, nullptr));
        QCOMPARE(updater->LastList(), QStringList{"a"});
        // Answers are kept per operation, so release, never set, still returns false.
        QVERIFY(!emit source.SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(50, false, "172.20.0.1", "", {}));
    }

    void backupHandsBackTheWantedData()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        // Sets one blob for each of the three output pointers.
        updater->SetBackupData("one", "two", "three");
        QByteArray first, second("keep"), third;
        QVERIFY(!emit source.StartDeviceSearchAndBackupProcess(50, false, "172.20.0.1", "", {}, true, &first,
                                                                false, &second, true, &third));
        // The first and third pointers were wanted, but the false answer left them untouched.
        QVERIFY(first.isEmpty()); // a failed backup hands back nothing
        updater->SetAnswer(QueltFirmwareUpdater::Backup, true);
        QVERIFY(emit source.StartDeviceSearchAndBackupProcess(50, false, "172.20.0.1", "", {}, true, &first,
                                                               false, &second, true, &third));
        QCOMPARE(first, QByteArray("one"));
        // The second pointer was not wanted, so it keeps "keep" even on success.
        QCOMPARE(second, QByteArray("keep"));
        QCOMPARE(third, QByteArray("three"));
    }

    void queuedAnswersServeOneRequestEachAndRequestsAreRecorded()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        updater->SetAnswer(QueltFirmwareUpdater::Update, true);
        // Queued answers are used one per request ahead of the fixed answer: the requests get
        // false, true and false, and the fourth falls back to the SetAnswer true.
        updater->QueueAnswers(QueltFirmwareUpdater::Update, {false, true, false});
        QList<bool> results;
        for (const char *path : {"a.zqfw", "b.zqfw", "c.zqfw", "d.zqfw"})
            results << emit source.StartDeviceSearchAndUpdateProcess(path, 50, path[0] == 'b', false, "172.20.0.1",
                                                                     "", {});
        QCOMPARE(results, (QList<bool>{false, true, false, true}));
        const QList<QueltFirmwareUpdater::Request> requests = updater->Requests();
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests.at(1).firmwarePath, QString("b.zqfw"));
        // The third argument is the erase flag, true only for "b.zqfw".
        QVERIFY(requests.at(1).eraseFlag);
        QVERIFY(!requests.at(2).eraseFlag);
        QCOMPARE(requests.at(3).cardAddress, QString("172.20.0.1"));
        // ClearRecord empties the recorded requests.
        updater->ClearRecord();
        QVERIFY(updater->Requests().isEmpty());
    }

    void statusScriptRunsDuringEachRequestAndRecordsAnswers()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        QueltFirmwareUpdater::StatusCall progress;
        progress.value = 40;
        progress.text = "writing";
        QueltFirmwareUpdater::StatusCall question;
        question.text = "erase?";
        question.question = true;
        QueltFirmwareUpdater::StatusCall finished;
        finished.finished = true;
        // The script runs during every Update request and sends progress, then a question, then a
        // finish.
        updater->SetStatusScript(QueltFirmwareUpdater::Update, {progress, question, finished});
        updater->QueueAnswers(QueltFirmwareUpdater::Update, {true, false});

        emit source.StartDeviceSearchAndUpdateProcess("a.zqfw", 50, false, false, "172.20.0.1", "", {});
        emit source.StartDeviceSearchAndUpdateProcess("b.zqfw", 50, false, false, "172.20.0.1", "", {});
        // The finishing call's ok follows the request's answer: 1 for the first request, answered
        // true, and 0 for the second, answered false.
        QCOMPARE(receiver.calls, QStringList({"40 writing 0 0 0", "0 erase? 1 0 0", "0  0 1 1", "40 writing 0 0 0",
                                              "0 erase? 1 0 0", "0  0 1 0"}));
        // Each of the two questions got Yes from the receiver, so two true answers are recorded.
        QCOMPARE(updater->QuestionAnswers(), (QList<bool>{true, true}));
        // Other operations keep their own (empty) script.
        emit source.StartDeviceSearchAndRestoreProcess(50, false, "172.20.0.1", "", {}, false, nullptr, false,
                                                       nullptr, false, nullptr);
        QCOMPARE(receiver.calls.size(), 6);
        // The receiver is shared by all test functions, so its calls are cleared for the next one.
        receiver.calls.clear();
    }

    void checksAreScriptable()
    {
        QScopedPointer<QueltFirmwareUpdater> updater(makeUpdater());
        // The configuration file counts as present until SetConfigurationFilePresent changes it.
        QVERIFY(updater->CheckDevicesConfigurationFilePresence());
        updater->SetConfigurationFilePresent(false);
        QVERIFY(!updater->CheckDevicesConfigurationFilePresence());
        QVERIFY(!updater->GetQueltFirmwareUpdater_Version_Str().isEmpty());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestFirmwareUpdaterLayer)
#include "tst_firmware_updater_layer.moc"
