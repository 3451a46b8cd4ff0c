#include <QtTest>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "MainWindow.h"
#include "QueltDevice_FileManager.h"
#include "TestLanBench.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "widget_options_base.h"
#include "../addressbook/action_test_support.h"
#include "../panels/panel_test_support.h"

// The video intercom dialogs driven from the real main window on the private test LAN: discovery,
// the row's settings button, one edit through the widgets, Apply, and the simulated device's image
// and file compared byte for byte (Kebo's files travel over FTP).
class TestIntercomDialogsOnTestLan : public QObject
{
    Q_OBJECT
    std::unique_ptr<StartupTestPlace> place;
    TestLanBench lan;

    static constexpr int BookRows = 4;

    static QByteArray EmptyBook()
    {
        return ActionTest::ActionFile(QByteArray(BookRows * ActionTest::BOOK_ROW_SIZE, '\0'));
    }
    static QByteArray DisabledAction() { return ActionTest::ActionFile(ActionTest::Kind(1).bytes); }

    static QString FilesJson(bool withBook)
    {
        QStringList files;
        for (const char *trigger : {"button_answer__short_pressure", "button_key__short_pressure",
                                    "button_privacy__short_pressure", "button_service__short_pressure",
                                    "in1__status_changed_to_on", "in2__status_changed_to_on"})
            for (const char *state : {"__standby_state", "__conversation_and_ringing_state"})
                files << QString(R"({"name": "action_settings__%1%2", "hex": "%3"})")
                             .arg(trigger, state, QString(DisabledAction().toHex()));
        if (withBook)
            files << QString(R"({"name": "address_book__intercoms", "hex": "%1"})").arg(QString(EmptyBook().toHex()));
        return files.join(", ");
    }

    // Subnet mask 255.255.0.0, administrator password "1234", three rings, black style; on the
    // ZQDorr bus (Kebo) videophone address 1, extension 1.
    static QString Memory(bool onBus = false)
    {
        return QString(R"([{"at": 352, "hex": "ffff0000"}, {"at": 11828, "text": "1234"}, {"at": 11760, "hex": "03"},
                  {"at": 11766, "hex": "01"}%1])")
            .arg(onBus ? R"(, {"at": 65536, "hex": "0101"})" : "");
    }

    static QByteArray siteJson()
    {
        const QString device = R"({"model": %1, "mac": "%2", "id": %3, "ip": "%4", "description": "%5",
                                  "firmware": "%6", "memory": %7, "files": [%8]})";
        QStringList devices{
            device.arg("17", "02:00:00:00:03:00", "300", "172.20.3.100", "Mesk", "2.1.0", Memory(), FilesJson(true)),
            device.arg("27", "02:00:00:00:03:01", "301", "172.20.3.101", "Kebo", "1.0.0", Memory(true), FilesJson(false)),
            device.arg("19", "02:00:00:00:03:02", "302", "172.20.3.102", "Mavo", "2.1.0", Memory(), FilesJson(true)),
            device.arg("21", "02:00:00:00:03:03", "303", "172.20.3.103", "Moru", "1.0.0", Memory(), FilesJson(true))};
        return ("{\"devices\": [" + devices.join(", ") + "]}").toUtf8();
    }

    // What one run edits and checks.
    struct Scenario
    {
        QString mac;
        QString id;
        quint16 model = 0;
        int imageSize = 0;
        std::function<OptionsDialogFrame *(CordaneStartup &)> dialog;
        // One step of the edit per call; true once the edit is complete. Without an edit the dialog
        // is only opened and closed again.
        std::function<bool(OptionsDialogFrame *)> edit;
        QString file;
        QMap<int, quint8> imageChanges;
        std::function<QByteArray(const QByteArray &)> fileChange;
    };

    QByteArray dumped(const QString &kind, const QString &mac, const QString &what, int fromLine)
    {
        const QString head = kind + ' ' + mac + ' ' + what + ' ';
        for (const QString &line : lan.lines().mid(fromLine))
            if (line.startsWith(head))
                return QByteArray::fromHex(line.mid(head.size()).toLatin1());
        return QByteArray();
    }

    static QPushButton *SettingsButton(MainWindow *window, const QString &id)
    {
        auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem *item = table->item(row, column); item && item->text() == id && column == 0)
                    for (int other = 0; other < table->columnCount(); ++other)
                        if (auto *button = qobject_cast<QPushButton *>(table->cellWidget(row, other)))
                            return button;
        return nullptr;
    }

    void run(const Scenario &scenario)
    {
        CordaneStartup startup(place->realMachine());
        enum Step { Discover, Listed, Open, Edit, Applied, Dump, Check, Done } step = Discover;
        QStringList messages;
        QByteArray imageBefore, imageAfter, fileBefore, fileAfter;
        int dumpLine = 0;
        quint16 shownModel = 0;
        QElapsedTimer running;
        running.start();
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            MainWindow *window = startup.GetMainWindow();
            if (!window || !window->isVisible())
                return;
            if (running.elapsed() > 80000)
                window->close();
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    ok->click();
                return;
            }
            OptionsDialogFrame *dialog = scenario.dialog(startup);
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (window->findChild<QTableWidget *>("tableQueltDevices")->rowCount() == 4) {
                    dumpLine = lan.lines().size();
                    lan.control(QString("dump %1 0 %2").arg(scenario.mac).arg(scenario.imageSize));
                    lan.control(QString("file %1 %2").arg(scenario.mac, scenario.file));
                    SettingsButton(window, scenario.id)->click();
                    step = Open;
                }
                break;
            case Open:
                if (dialog->isVisible() && dialog->FileManager()->Get_NumberOfFiles() == 12) {
                    imageBefore = dumped("MEM", scenario.mac, "0", dumpLine);
                    fileBefore = dumped("FILE", scenario.mac, scenario.file, dumpLine);
                    shownModel = startup.Registry()->GetDeviceParameterModelID(dialog->DeviceId());
                    if (scenario.edit) {
                        step = Edit;
                    } else {
                        dialog->close();
                        step = Check;
                    }
                }
                break;
            case Edit:
                if (scenario.edit(dialog)) {
                    startup.OptionsBase()->findChild<QPushButton *>("btnApplyAllChanges")->click();
                    step = Applied;
                }
                break;
            case Applied:
                if (messages.contains("Device Correctly Updated")) {
                    dumpLine = lan.lines().size();
                    lan.control(QString("dump %1 0 %2").arg(scenario.mac).arg(scenario.imageSize));
                    lan.control(QString("file %1 %2").arg(scenario.mac, scenario.file));
                    step = Dump;
                }
                break;
            case Dump:
                imageAfter = dumped("MEM", scenario.mac, "0", dumpLine);
                fileAfter = dumped("FILE", scenario.mac, scenario.file, dumpLine);
                if (!imageAfter.isEmpty() && !fileAfter.isEmpty()) {
                    dialog->close();
                    step = Check;
                }
                break;
            case Check:
                if (!dialog->isVisible()) {
                    step = Done;
                    window->close();
                }
                break;
            case Done:
                break;
            }
        });
        driver.start(50);
        const DeadlockWatchdog watchdog("the intercom dialog run", std::chrono::seconds(110));
        QCOMPARE(startup.Run(QByteArray()), 0);
        driver.stop();

        QCOMPARE(int(step), int(Done));
        QCOMPARE(shownModel, scenario.model);
        if (!scenario.edit) {
            QCOMPARE(messages, QStringList());
            return;
        }
        QCOMPARE(messages, QStringList{"Device Correctly Updated"});
        QCOMPARE(imageBefore.size(), scenario.imageSize);
        QByteArray expected = imageBefore;
        for (auto change = scenario.imageChanges.cbegin(); change != scenario.imageChanges.cend(); ++change)
            expected[change.key()] = char(change.value());
        QCOMPARE(ActionTest::Hex(imageAfter), ActionTest::Hex(expected));
        QVERIFY(!fileBefore.isEmpty());
        QCOMPARE(ActionTest::Hex(fileAfter), ActionTest::Hex(scenario.fileChange(fileBefore)));
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            QSKIP(qPrintable(reason));
        place = std::make_unique<StartupTestPlace>();
        QVERIFY2(lan.start(siteJson(), &reason), qPrintable(reason));
    }

    void cleanupTestCase() { lan.stop(); }

    void meskRingsAndAnIntercomInItsBook()
    {
        Scenario scenario;
        scenario.mac = "02:00:00:00:03:00";
        scenario.id = "300";
        scenario.model = 17;
        scenario.imageSize = 0x8000;
        scenario.dialog = [](CordaneStartup &startup) { return startup.IntercomOptionsForm(); };
        int phase = 0;
        scenario.edit = [&phase](OptionsDialogFrame *dialog) {
            auto *tabs = dialog->findChild<QTabWidget *>("tabWidget");
            if (phase == 0) {
                PanelTest::ChooseByKeyboard(dialog->findChild<QComboBox *>("cmbNumberOfRings"), 3);
                tabs->setCurrentIndex(5);
                phase = 1;
                return false;
            }
            if (!dialog->FileManager()->Is_FilePresent("address_book__intercoms"))
                return false;
            QWidget *book = dialog->findChild<QWidget *>("widgetIntercomsAddressBook");
            auto *offer = book->findChild<QComboBox *>("cmbAvailableIntercomsToAdd");
            offer->setCurrentIndex(offer->findText("Mavo", Qt::MatchContains));
            book->findChild<QPushButton *>("btnAddIntercomToAddressBook")->click();
            return true;
        };
        scenario.file = "address_book__intercoms";
        scenario.imageChanges = {{0x2DF0, 4}};
        scenario.fileChange = [](const QByteArray &before) {
            const ActionTest::BookRow row = ActionTest::RowOfType(2).u16(2, 302).ip(4, 172, 20, 3, 102).text(8, "Mavo").u16(136, 1002);
            QByteArray after = before;
            after.replace(ActionTest::FILE_HEAD, ActionTest::BOOK_ROW_SIZE, row.bytes);
            return after;
        };
        run(scenario);
    }

    void keboBusExtensionAndAButtonActionOverFtp()
    {
        Scenario scenario;
        scenario.mac = "02:00:00:00:03:01";
        scenario.id = "301";
        scenario.model = 27;
        scenario.imageSize = 0x20000;
        scenario.dialog = [](CordaneStartup &startup) { return startup.KeboOptionsForm(); };
        scenario.edit = [](OptionsDialogFrame *dialog) {
            PanelTest::ChooseByKeyboard(dialog->findChild<QComboBox *>("cmbZQDorr_ExtensionNumber"), 2);
            dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
            QWidget *placeholder =
                dialog->findChild<QWidget *>("widgetButtonPrivacy_ShortPressure_StandbyState_Action_Settings");
            auto *kinds = placeholder->findChild<QComboBox *>("cmbAction");
            kinds->setCurrentIndex(kinds->findText("Enable/Disable Privacy Mode"));
            return true;
        };
        scenario.file = "action_settings__button_privacy__short_pressure__standby_state";
        scenario.imageChanges = {{0x10001, 3}};
        scenario.fileChange = [](const QByteArray &before) {
            QByteArray after = before;
            after.replace(ActionTest::FILE_HEAD, ActionTest::ENTRY_SIZE, ActionTest::Kind(8).bytes);
            return after;
        };
        run(scenario);
    }

    void mavoAndMoruOpenToo_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<quint16>("model");
        QTest::newRow("Mavo") << "302" << quint16(19);
        QTest::newRow("Moru") << "303" << quint16(21);
    }

    void mavoAndMoruOpenToo()
    {
        Scenario scenario;
        QFETCH(QString, id);
        QFETCH(quint16, model);
        scenario.mac = QString("02:00:00:00:03:0%1").arg(id.right(1));
        scenario.id = id;
        scenario.model = model;
        scenario.imageSize = 0x8000;
        scenario.dialog = [](CordaneStartup &startup) { return startup.IntercomOptionsForm(); };
        scenario.file = "address_book__intercoms";
        run(scenario);
    }
};

QTEST_MAIN(TestIntercomDialogsOnTestLan)
#include "tst_intercom_dialogs_on_test_lan.moc"
