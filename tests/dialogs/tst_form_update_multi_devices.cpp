/*
 * Tests the firmware dialog that takes one file per model, using a subclass whose file picker is
 * replaced by a queue of scripted answers and a record of the filters it was asked for. Each test
 * starts from init, which builds a three-device registry and shows a fresh dialog fed that
 * registry; cleanup destroys both. Helpers find children by object name, queue an answer and click
 * a model's "pb" button, and spy on UpdateMultiDevices. That signal carries the device ids, a map
 * from model code to file path, and the erase flag.
 */
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "form_update_multi_devices.h"
#include "update_dialog_support.h"
#include "TestRegistry.h"

// The developer dialog with one firmware file per model on the offscreen platform: the rows
// turning lime and red, the map by model code, Update without a file, and the reset on close.
class ScriptedMultiDialog : public form_update_multi_devices
{
public:
    // ChooseFirmwareFile takes these from the front; once the queue is empty it returns a null
    // QString, so an unqueued click behaves like a cancel.
    QStringList answers; // one per file dialog, in order; "" cancels
    QStringList filters;

protected:
    // No real file dialog opens on the offscreen platform: the start path is ignored and the
    // filter is kept for the filter test.
    QString ChooseFirmwareFile(const QString &, const QString &filter) override
    {
        filters << filter;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

using FileMap = QMap<unsigned short, QString>;

class TestFormUpdateMultiDevices : public QObject
{
    Q_OBJECT
    std::unique_ptr<UpdateDialogRegistry> site;
    std::unique_ptr<ScriptedMultiDialog> dialog;

    // findChild returns null for an unknown name, and the helpers below dereference it unchecked,
    // so a renamed widget crashes the test rather than failing it.
    template <typename T> T *child(const QString &name) { return dialog->findChild<T *>(name); }
    QPushButton *update() { return child<QPushButton>("pbUpdate"); }
    QString statusSheet(const QString &model) { return child<QLabel>("status_" + model)->styleSheet(); }
    // The answer has to be queued before the click, because the click handler asks
    // ChooseFirmwareFile straight away; "Pado" clicks the button named "pbPado".
    void choose(const QString &model, const QString &answer)
    {
        dialog->answers << answer;
        QTest::mouseClick(child<QPushButton>("pb" + model), Qt::LeftButton);
    }
    // The caller owns the returned spy, and each test creates it after making its choices so that
    // only the Update click is counted.
    QSignalSpy *spy()
    {
        return new QSignalSpy(dialog.get(), &form_update_multi_devices::UpdateMultiDevices);
    }

private slots:
    // Three devices with model codes 16, 24 and 23; the dialog is shown before the registry is
    // handed to it.
    void init()
    {
        site = std::make_unique<UpdateDialogRegistry>();
        site->add(0x01, 30, 16, "172.20.1.30", "Gate");
        site->add(0x02, 40, 24, "172.20.1.40", "Flat 4");
        site->add(0x03, 60, 23, "172.20.1.60", "Bus");
        dialog = std::make_unique<ScriptedMultiDialog>();
        dialog->show();
        dialog->OnAddDeviceToUpdateMultiDevicesForm(&site->registry);
    }
    void cleanup()
    {
        // The dialog goes first, since it was given a pointer into the registry and must not
        // outlive it.
        dialog.reset();
        site.reset();
    }

    // This check uses its own unfed instance: every one of the seven rows starts with the
    // selector-less red sheet, while the rows changed by a choice carry the "#status_" selector,
    // so the strings are compared exactly.
    void constructedIdleWithRedRows()
    {
        ScriptedMultiDialog fresh;
        QCOMPARE(fresh.windowTitle(), QString("Update Device Firmware"));
        QCOMPARE(fresh.size(), QSize(320, 420));
        QVERIFY(!fresh.findChild<QPushButton *>("pbUpdate")->isEnabled());
        for (const char *model : {"Pado", "Pemo", "Corv", "Mesk", "Mavo", "Kenu", "Bilo"}) {
            QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("status_") + model)->styleSheet(),
                     QString("QLabel{background-color: red}"));
            QVERIFY(!fresh.findChild<QLabel *>(QStringLiteral("img_") + model)->pixmap(Qt::ReturnByValue).isNull());
        }
        QVERIFY(!fresh.findChild<QCheckBox *>("cbEraseDevice")->isChecked());
    }

    void choosingAndCancellingTurnsTheRowLimeAndRed()
    {
        choose("Pado", "/fw/pado.zqfw");
        QCOMPARE(statusSheet("Pado"), QString("QLabel#status_Pado{background-color: lime}"));
        QVERIFY(update()->isEnabled());
        choose("Kenu", "/fw/kenu.tgz");
        // Cancelling Pado turns its row red again, but Update stays enabled because Kenu still has
        // a file, and the emitted map holds only Kenu's code 24.
        choose("Pado", "");
        QCOMPARE(statusSheet("Pado"), QString("QLabel#status_Pado{background-color: red}"));
        QCOMPARE(statusSheet("Kenu"), QString("QLabel#status_Kenu{background-color: lime}"));
        QVERIFY(update()->isEnabled());
        std::unique_ptr<QSignalSpy> sent(spy());
        QTest::mouseClick(update(), Qt::LeftButton);
        QCOMPARE(sent->size(), 1);
        QCOMPARE(sent->first().at(1).value<FileMap>(), (FileMap{{24, "/fw/kenu.tgz"}}));
    }

    // Map keys are model codes: Pado 16, Mesk 17, Pemo 18, Mavo 19, Bilo 20, Corv 22, Kenu 24; the
    // second row shows that a later choice for the same model overwrites the first.
    void updateSendsEveryDeviceAndTheFilesByModelCode_data()
    {
        QTest::addColumn<QStringList>("choices"); // model=path, in order
        QTest::addColumn<FileMap>("files");
        QTest::addColumn<bool>("erase");
        QTest::newRow("one model") << QStringList{"Pado=/fw/a.zqfw"} << FileMap{{16, "/fw/a.zqfw"}} << false;
        QTest::newRow("second file replaces the first") << QStringList{"Pado=/fw/a.zqfw", "Pado=/fw/b.zqfw"}
                                                        << FileMap{{16, "/fw/b.zqfw"}} << true;
        QTest::newRow("every row's code")
            << QStringList{"Pado=p", "Pemo=e", "Corv=c", "Mesk=m", "Mavo=v", "Kenu=k", "Bilo=b"}
            << FileMap{{16, "p"}, {18, "e"}, {22, "c"}, {17, "m"}, {19, "v"}, {24, "k"}, {20, "b"}} << false;
    }
    void updateSendsEveryDeviceAndTheFilesByModelCode()
    {
        QFETCH(QStringList, choices);
        QFETCH(FileMap, files);
        QFETCH(bool, erase);
        for (const QString &choice : choices)
            choose(choice.section('=', 0, 0), choice.section('=', 1));
        child<QCheckBox>("cbEraseDevice")->setChecked(erase);
        std::unique_ptr<QSignalSpy> sent(spy());
        QTest::mouseClick(update(), Qt::LeftButton);
        QCOMPARE(sent->size(), 1);
        // The ids are every registry device in hash order, whatever models got files; the count of
        // 3 is the registry size, and after sending, the dialog disables itself.
        QCOMPARE(sent->first().at(0).value<QList<unsigned short>>(), site->idsInHashOrder());
        QCOMPARE(sent->first().at(1).value<FileMap>(), files);
        QCOMPARE(sent->first().at(2).toBool(), erase);
        QCOMPARE(dialog->GetUpdateDeviceCount(), 3);
        QVERIFY(!dialog->isEnabled());
    }

    // A choice followed by a cancel leaves Bilo without a file, so Update emits nothing, the
    // dialog stays enabled and the count stays 0.
    void updateWithoutAFileDoesNothing()
    {
        choose("Bilo", "/fw/bilo.zqfw");
        choose("Bilo", "");
        std::unique_ptr<QSignalSpy> sent(spy());
        QTest::mouseClick(update(), Qt::LeftButton);
        QCOMPARE(sent->size(), 0);
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->GetUpdateDeviceCount(), 0);
    }

    // After the dialog is refed with an empty registry, Update still emits, but with an empty id
    // list; the dialog is disabled anyway.
    void emptyRegistrySendsAnEmptyList()
    {
        QueltDevices empty;
        dialog->OnAddDeviceToUpdateMultiDevicesForm(&empty);
        choose("Corv", "/fw/corv.zqfw");
        std::unique_ptr<QSignalSpy> sent(spy());
        QTest::mouseClick(update(), Qt::LeftButton);
        QCOMPARE(sent->size(), 1);
        QVERIFY(sent->first().at(0).value<QList<unsigned short>>().isEmpty());
        QCOMPARE(dialog->GetUpdateDeviceCount(), 0);
        QVERIFY(!dialog->isEnabled());
    }

    void fileFilterFollowsDeveloperMode_data()
    {
        QTest::addColumn<bool>("developer");
        QTest::addColumn<QString>("filter");
        QTest::newRow("developer") << true << "Quelt Update Files (*.zqfw; *.tgz; *.hex;)";
        QTest::newRow("normal") << false << "Quelt Update Files (*.zqfw; *.tgz;)";
    }
    void fileFilterFollowsDeveloperMode()
    {
        QFETCH(bool, developer);
        QFETCH(QString, filter);
        dialog->developerMode = developer;
        // Even a cancelled choice opens the file dialog once, which is enough to record the
        // filter.
        choose("Mesk", "");
        QCOMPARE(dialog->filters, QStringList{filter});
    }

    void escapeLeavesItOpenAndClosingResetsIt()
    {
        choose("Pado", "/fw/pado.zqfw");
        child<QCheckBox>("cbEraseDevice")->setChecked(true);
        QTest::mouseClick(update(), Qt::LeftButton);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());

        dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->GetUpdateDeviceCount(), 0);
        QVERIFY(!child<QCheckBox>("cbEraseDevice")->isChecked());
        QVERIFY(!update()->isEnabled());
        QCOMPARE(statusSheet("Pado"), QString("QLabel{background-color: red}"));
        // The map went with the close: a new choice starts from nothing.
        dialog->setEnabled(true);
        dialog->show();
        // The earlier Update click disabled the dialog, so the test enables it again by hand
        // before making this fresh choice.
        choose("Kenu", "/fw/kenu.tgz");
        std::unique_ptr<QSignalSpy> sent(spy());
        QTest::mouseClick(update(), Qt::LeftButton);
        QCOMPARE(sent->first().at(1).value<FileMap>(), (FileMap{{24, "/fw/kenu.tgz"}}));
    }
};

CORDANE_TEST_MAIN(TestFormUpdateMultiDevices)
#include "tst_form_update_multi_devices.moc"
