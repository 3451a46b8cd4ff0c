#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "../core/model_image_check.h"
#include "../panels/table_panel_support.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "door_panel_dialog_filled.h"
#include "form_change_device_options_pdc_pado.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "sip_call_refusal_steps.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

// The SIP server field of a Pado's options dialog, from the real main window on the private test
// LAN: a dotted text of digits is judged as an address and never written as a server name, and a
// name of that shape the device holds keeps its bytes through an Apply of another field.
class TestSipServerTextOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    // Hall's client has the server 192.168.1.20; Yard's has no address and the server name
    // "192.168.001.010", with a DNS server.
    static constexpr int HallId = 150;
    static constexpr int YardId = 151;
    static constexpr int SiteDevices = 2;
    static constexpr int ImageSize = 32768;
    static constexpr int Sip = Eeprom_OutdoorPanel__Pado::BASE_SIP;
    static constexpr int ServerAddress = Sip + 0x198;
    static constexpr int ServerName = Sip + 0x240;
    static constexpr int UserId = Sip;
    static constexpr const char *StoredName = "192.168.001.010";

    QStringList messages;

    // The client of user and authorization name "100", password "pw", domain "sip.lan", server port
    // 5060, local ports 5062, 4000 and 4010, expiry 5 minutes, at the server address given.
    static QString sipMemory(const char *serverAddressHex)
    {
        return QStringLiteral(R"({"at": %1, "text": "100"}, {"at": %2, "text": "pw"}, {"at": %3, "text": "sip.lan"}, )"
                              R"({"at": %4, "hex": "%5"}, {"at": %6, "hex": "13c4000013c6000005000000"}, )"
                              R"({"at": %7, "hex": "0fa000000faa0000"}, {"at": %8, "text": "100"}, )"
                              R"({"at": %9, "hex": "01"})")
            .arg(UserId)
            .arg(Sip + 0x88)
            .arg(Sip + 0x110)
            .arg(ServerAddress)
            .arg(QLatin1String(serverAddressHex))
            .arg(Sip + 0x1A0)
            .arg(Sip + 0x1AC)
            .arg(Sip + 0x1B4)
            .arg(Sip + 0x23C);
    }

    QByteArray siteJson() const override
    {
        QStringList files;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            files << QStringLiteral(R"({"name": "%1", "size": 683})").arg(name);
        files << QStringLiteral(R"({"name": "users_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 44, 20).toHex()));
        files << QStringLiteral(R"({"name": "rfid_tags_table", "hex": "%1"})")
                     .arg(QString(TablePanelTest::TableFile({}, 32, 20).toHex()));
        // Mask 255.255.0.0, gateway 172.20.0.254 on; Yard's DNS 172.20.0.53.
        const QString network = QStringLiteral(R"({"at": 352, "hex": "ffff0000ac1400fe01"})");
        const QString hall = network + ", " + sipMemory("c0a80114");
        const QString yard = network + QStringLiteral(R"(, {"at": 362, "hex": "ac140035"}, )") + sipMemory("00000000")
                             + QStringLiteral(R"(, {"at": %1, "text": "%2"})").arg(ServerName).arg(StoredName);
        return QStringLiteral(R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:27:50", "id": %1, "ip": "172.20.27.150", "description": "Hall",
             "firmware": "2.5.0", "submodel": 128, "memory": [%3], "files": [%5]},
            {"model": 16, "mac": "02:00:00:00:27:51", "id": %2, "ip": "172.20.27.151", "description": "Yard",
             "firmware": "2.5.0", "submodel": 128, "memory": [%4], "files": [%5]}]})")
            .arg(HallId)
            .arg(YardId)
            .arg(hall, yard, files.join(", "))
            .toUtf8();
    }

    QByteArray image(int id)
    {
        return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(id).arg(ImageSize), "MEM");
    }

    void prepareCases() override
    {
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgram(shared, *place);
    }

    static QPushButton *applyButton(CordaneStartup &startup)
    {
        return startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges");
    }
    // Discovery, the settings button of the device's row, its dialog with the action files read,
    // then its SIP page shown.
    static QList<std::function<bool()>> openSipPage(CordaneStartup &startup, int id)
    {
        auto dialog = [&startup]() -> DoorPanelOptionsDialog * { return startup.PadoDialog(); };
        return {[&startup] {
                    startup.GetMainWindow()->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                    return true;
                },
                [&startup, id] {
                    auto *table = startup.GetMainWindow()->findChild<QTableWidget *>("tableQueltDevices");
                    if (table->rowCount() < SiteDevices)
                        return false;
                    for (int row = 0; row < table->rowCount(); ++row)
                        if (table->item(row, 0) && table->item(row, 0)->text() == QString::number(id))
                            return clickWhenEnabled(qobject_cast<QPushButton *>(table->cellWidget(row, 6)));
                    return false;
                },
                DoorPanelDialogSteps::Filled(dialog),
                [dialog] {
                    auto *tabs = dialog()->findChild<QTabWidget *>("tabWidget");
                    auto *server = dialog()->findChild<QLineEdit *>("txtSipServer");
                    for (int tab = 0; tab < tabs->count(); ++tab)
                        if (tabs->widget(tab)->isAncestorOf(server))
                            tabs->setCurrentIndex(tab);
                    return server->isVisible();
                }};
    }
    static void typeOver(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Notes whether Apply is on, and presses it if so.
    static void applyIfEnabled(CordaneStartup &startup, bool &applyEnabled)
    {
        applyEnabled = applyButton(startup)->isEnabled();
        if (applyEnabled)
            applyButton(startup)->click();
    }

private slots:
    void init() { releaseListedDevices(shared->window()); }

    // Hall's server typed as "192.168.001.010": the server's warning shows and Apply stays off. The
    // dialog closed with its edit discarded leaves the device as it was; the address corrected is
    // applied as the address, with no server name.
    void dottedTextIsAnAddress_data()
    {
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("discarded") << QString() << QByteArray::fromHex("c0a80114");
        QTest::newRow("corrected") << QString("192.168.1.10") << QByteArray::fromHex("c0a8010a");
    }
    void dottedTextIsAnAddress()
    {
        QFETCH(QString, correction);
        QFETCH(QByteArray, address);
        const QByteArray before = image(HallId);
        QCOMPARE(before.size(), ImageSize);
        QCOMPARE(before.mid(ServerAddress, 4).toHex(' '), QByteArray("c0 a8 01 14"));
        QByteArray expected = before;
        expected.replace(ServerAddress, 4, address);

        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> QDialog * { return startup.PadoDialog(); };
        bool warned = false;
        bool applyWhileRefused = true;
        bool applyEnabled = false;
        QList<std::function<bool()>> steps = openSipPage(startup, HallId);
        steps << [&] {
            auto *server = dialog()->findChild<QLineEdit *>("txtSipServer");
            typeOver(server, StoredName);
            warned = dialog()->findChild<QLabel *>("lblServerUrlOrIP__Warnings")->isVisible();
            applyWhileRefused = applyButton(startup)->isEnabled();
            if (correction.isEmpty())
                return true;
            typeOver(server, correction);
            applyIfEnabled(startup, applyEnabled);
            return true;
        } << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        driveProgramSteps(*shared, steps, &messages, "the SIP server text run");
        QVERIFY(warned);
        QVERIFY(!applyWhileRefused);
        QCOMPARE(applyEnabled, !correction.isEmpty());
        QCOMPARE(messages.join('|'), correction.isEmpty() ? QString() : QString("Device Correctly Updated"));
        const QByteArray written = image(HallId);
        QCOMPARE(written.mid(ServerAddress, 4).toHex(' '), expected.mid(ServerAddress, 4).toHex(' '));
        QCOMPARE(written.mid(ServerName, 136).toHex(' '), expected.mid(ServerName, 136).toHex(' '));
        QCOMPARE(ModelImageCheck::Differences(written, expected), QString());
    }

    // Yard holds the server name "192.168.001.010": the page shows it without a warning, and the
    // user ID changed and applied leaves every other byte as the device held it.
    void storedDottedNameKeptThroughAnotherEdit()
    {
        const QByteArray before = image(YardId);
        QCOMPARE(before.mid(ServerName, 16), QByteArray(StoredName, 16));
        QByteArray expected = before;
        expected.replace(UserId, 4, QByteArray("101", 4));

        CordaneStartup &startup = shared->program();
        auto dialog = [&startup]() -> QDialog * { return startup.PadoDialog(); };
        QString shown;
        bool warned = true;
        bool applyEnabled = false;
        QList<std::function<bool()>> steps = openSipPage(startup, YardId);
        steps << [&] {
            shown = dialog()->findChild<QLineEdit *>("txtSipServer")->text();
            typeOver(dialog()->findChild<QLineEdit *>("txtSipUserID"), "101");
            warned = dialog()->findChild<QLabel *>("lblServerUrlOrIP__Warnings")->isVisible();
            applyIfEnabled(startup, applyEnabled);
            return true;
        } << SipCallRefusalSteps::CloseOnceWritten(dialog, messages, applyEnabled);
        driveProgramSteps(*shared, steps, &messages, "the stored server name run");
        QCOMPARE(shown, QString(StoredName));
        QVERIFY(!warned);
        QVERIFY(applyEnabled);
        QCOMPARE(messages.join('|'), QString("Device Correctly Updated"));
        const QByteArray written = image(YardId);
        QCOMPARE(written.mid(Sip, 0x350).toHex(' '), expected.mid(Sip, 0x350).toHex(' '));
        QCOMPARE(ModelImageCheck::Differences(written, expected), QString());
    }
};

CORDANE_TEST_MAIN(TestSipServerTextOnTestLan)
#include "tst_sip_server_text_on_test_lan.moc"
