/*
 * Checks that a relay name stored in the device's own code page survives an edit of the other
 * relay's name through the real options dialog. siteJson seeds one simulated device with two relay
 * names, action files and two tables. The test dumps the device memory before the run, then builds
 * a step list: discoverAndOpen's steps first, then its own steps that read relay 2, retype relay 1
 * and apply. driveProgramSteps runs this list against the shared program, and the test then
 * compares a second dump with the first, where only relay 1's bytes may differ.
 */
#include <QtTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "../panels/table_panel_support.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "door_panel_dialog_filled.h"
#include "form_change_device_options_pdc_pado.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

// Device texts in the devices' code page, from the real main window on the private test LAN: a
// Pado's relay name holding the euro sign shows as typed, and an Apply of the other relay's name
// leaves its bytes in the device as they were.
class TestTextsCodePageOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    static constexpr int PadoId = 130;
    // Byte length of each memory dump; the test requires the dump to be exactly this long before
    // using any offsets into it.
    static constexpr int ImageSize = 32768;
    // Memory offsets where the two relay names start, 0x30 (48) bytes apart, so the 0x60-byte
    // comparison from Relay1Name covers both names.
    static constexpr int Relay1Name = 0x16D0;
    static constexpr int Relay2Name = 0x1700;
    // "Porta €2" as the code page stores it.
    static QByteArray relay2NameBytes() { return QByteArray::fromHex("506f72746120803200"); }

    // Texts that driveProgramSteps records during the run; one step waits on them, and the final
    // check wants exactly one.
    QStringList messages;

    // The simulator's site description: one device whose memory holds the network settings and
    // both relay names, and whose files are the dialog's action files plus two tables given as
    // hex.
    QByteArray siteJson() const override
    {
        QStringList files;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            files << QStringLiteral(R"({"name": "%1", "size": 683})").arg(name);
        files << QStringLiteral(R"({"name": "users_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 44, 20).toHex()));
        files << QStringLiteral(R"({"name": "rfid_tags_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 32, 20).toHex()));
        // Mask 255.255.0.0 and gateway 172.20.0.254; relay 1 is "Door", relay 2 "Porta €2".
        const QString memory = QStringLiteral(R"({"at": 352, "hex": "ffff0000ac1400fe01"}, )"
                                              R"({"at": %1, "text": "Door"}, {"at": %2, "hex": "%3"})")
                                   .arg(Relay1Name)
                                   .arg(Relay2Name)
                                   .arg(QString(relay2NameBytes().toHex()));
        // %1 takes the id, and a single two-argument arg() fills %2 with the memory entries and %3
        // with the joined files.
        return QStringLiteral(R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:27:30", "id": %1, "ip": "172.20.27.130", "description": "Entrance",
             "firmware": "2.5.0", "submodel": 128, "memory": [%2], "files": [%3]}]})")
            .arg(PadoId)
            .arg(memory, files.join(", "))
            .toUtf8();
    }

    // Reads the device's memory from offset 0 for ImageSize bytes through the simulator, from the
    // reply tagged MEM.
    QByteArray image() { return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(PadoId).arg(ImageSize), "MEM"); }

    // Offline mode is switched off before the shared program starts, so discovery can reach the
    // test LAN.
    void prepareCases() override
    {
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgram(shared, *place);
    }

    static QTableWidget *devicesTable(CordaneStartup &startup)
    {
        return startup.GetMainWindow()->findChild<QTableWidget *>("tableQueltDevices");
    }
    // Discovery, then the settings button of the Pado's row, then its dialog with the action files read.
    static QList<std::function<bool()>> discoverAndOpen(CordaneStartup &startup)
    {
        // Each step returns true when it is done. The second step returns false until the Pado is
        // listed.
        return {[&startup] {
                    startup.GetMainWindow()->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                    return true;
                },
                [&startup] {
                    QTableWidget *table = devicesTable(startup);
                    // The table can still be empty, or list another id, before discovery answers;
                    // only row 0 is checked, and the settings button sits in column 6.
                    const QTableWidgetItem *id = table->rowCount() > 0 ? table->item(0, 0) : nullptr;
                    if (!id || id->text() != QString::number(PadoId))
                        return false;
                    return clickWhenEnabled(qobject_cast<QPushButton *>(table->cellWidget(0, 6)));
                },
                DoorPanelDialogSteps::Filled([&startup] { return startup.PadoDialog(); })};
    }

private slots:
    // OUTPUTS shows relay 2 as "Porta €2"; relay 1 renamed "Main" and applied: the device's image
    // differs only in relay 1's name.
    void relayNameInTheCodePageKeptThroughAnApplyOfTheOther()
    {
        // The "before" image is taken before any UI action, so "expected" is the device as it was,
        // except for the 5 bytes at Relay1Name.
        const QByteArray before = image();
        QCOMPARE(before.size(), ImageSize);
        QCOMPARE(before.mid(Relay2Name, 9).toHex(' '), relay2NameBytes().toHex(' '));
        QByteArray expected = before;
        // The explicit length 5 keeps the terminating zero; without it the array would be only the
        // 4 letters and the old name's fifth byte would stay.
        expected.replace(Relay1Name, 5, QByteArray("Main\0", 5));

        CordaneStartup &startup = shared->program();
        QString relay2Shown;
        QList<std::function<bool()>> steps = discoverAndOpen(startup);
        steps << [&startup, &relay2Shown] {
            DoorPanelOptionsDialog *dialog = startup.PadoDialog();
            auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
            // The tab holding the relay fields is made current before they are read and typed
            // into.
            tabs->setCurrentWidget(dialog->findChild<QWidget *>("tab_8"));
            relay2Shown = dialog->findChild<QLineEdit *>("txtRelay2Name")->text();
            auto *relay1 = dialog->findChild<QLineEdit *>("txtRelay1Name");
            relay1->setFocus();
            // Selecting all makes the typed "Main" replace "Door" instead of being added to it.
            relay1->selectAll();
            QTest::keyClicks(relay1, "Main");
            // The Apply button belongs to OptionsBase, not to the Pado dialog itself.
            startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges")->click();
            return true;
        } << [this, &startup] {
            if (!messages.contains("Device Correctly Updated"))
                return false;
            // The dialog is closed only once the success message has been seen, which ends this
            // step.
            startup.PadoDialog()->close();
            return true;
        };
        driveProgramSteps(*shared, steps, &messages, "the relay name run");
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image();
        // Comparing both names first as spaced hex gives a readable failure, and the next line
        // then checks the whole image.
        QCOMPARE(written.mid(Relay1Name, 0x60).toHex(' '), expected.mid(Relay1Name, 0x60).toHex(' '));
        QCOMPARE(written, expected);
        // The shown text was captured inside a step and is checked here, after the run.
        QCOMPARE(relay2Shown, QString::fromUtf8("Porta \u20AC2"));
    }
};

CORDANE_TEST_MAIN(TestTextsCodePageOnTestLan)
#include "tst_texts_code_page_on_test_lan.moc"
