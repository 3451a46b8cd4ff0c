#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <cstring>
#include <memory>

#include "../app/messagebox_watcher.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "options_dialog_bench.h"
#include "form_change_device_options_io_module_bilo.h"
#include "widget_device_output_settings.h"
#include "widget_lurvane_settings.h"
#include "widget_options_base.h"
#include "TestRegistry.h"

namespace {

const QString BiloMac = QStringLiteral("00:1A:FF:00:00:64");
const QString FirmwareRefusal = QStringLiteral(
    "The device current firmware version does not support this feature, please update to the latest firmware");

// A Bilo's image with outputs "Gate" and "Door" at the firmware, its setup run over it before the load.
QByteArray BiloImage(int major, int minor, int patch, const std::function<void(unsigned char *)> &setup = nullptr)
{
    QByteArray image = OptionsDialogBench::Image(Eeprom_IO_Module_Bilo::EEPROM_SIZE, 20, major, minor, patch);
    image.replace(Eeprom_IO_Module_Bilo::BASE_OUTPUT1 + 6, 4, "Gate");
    image.replace(Eeprom_IO_Module_Bilo::BASE_OUTPUT2 + 6, 4, "Door");
    // Both inputs' actions disabled, as a device keeps them.
    image[Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY1] = 1;
    image[Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY2] = 1;
    if (setup)
        setup(PanelTest::Raw(image));
    return image;
}

struct BiloDialogBench : OptionsDialogBench::Bench<form_change_device_options_io_module_bilo>
{
    explicit BiloDialogBench(const QByteArray &image) : Bench(20, image) {}
    void show()
    {
        dialog->OnShow_Module_Bilo_OptionsForm(OptionsDialogBench::DeviceId, ip, QStringLiteral("192.168.1.100"),
                                               PanelTest::Raw(image));
    }
    template <typename T> T *child(const char *name) { return Child<T>(name); }
    QTabWidget *tabs() { return Tabs(); }
    QLineEdit *out1Name()
    {
        return child<QWidget>("widgetOUT1_Settings")->findChild<widget_device_output_settings *>()->findChild<QLineEdit *>(
            "txtOutputName");
    }
    bool applyEnabled() { return ApplyButton()->isEnabled(); }
};

} // namespace

// The I/O module's dialog: its page gates, the Lurvane panel's view of the module while it is
// edited, the registry's output names after a write, and the hidden MQTT group.
class TestIoModuleBiloDialog : public QObject
{
    Q_OBJECT

private slots:
    void pageGates_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("refused");
        QTest::newRow("1.1.9 inputs") << "1.1.9" << 1 << true;
        QTest::newRow("1.1.9 HTTP") << "1.1.9" << 3 << false;
        QTest::newRow("1.1.0 Lurvane") << "1.1.0" << 4 << false;
        QTest::newRow("1.0.5 HTTP") << "1.0.5" << 3 << true;
        QTest::newRow("1.0.5 Lurvane") << "1.0.5" << 4 << true;
        QTest::newRow("1.0.5 outputs") << "1.0.5" << 2 << false;
        QTest::newRow("1.0.5 advanced") << "1.0.5" << 5 << false;
        QTest::newRow("1.2.0 inputs") << "1.2.0" << 1 << false;
    }
    void pageGates()
    {
        QFETCH(QString, firmware);
        QFETCH(int, page);
        QFETCH(bool, refused);
        const QStringList parts = firmware.split('.');
        BiloDialogBench bench(BiloImage(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
        bench.show();
        // A refused page leaves the page shown before: the outputs, which every firmware shows.
        const int shown = 2;
        bench.tabs()->setCurrentIndex(shown);
        const SeenMessageBox seen = answerMessageBoxes([&] { bench.tabs()->setCurrentIndex(page); }, pressOk);
        QCOMPARE(bench.tabs()->currentIndex(), refused ? shown : page);
        QCOMPARE(seen.texts, refused ? QStringList{FirmwareRefusal} : QStringList());
        QVERIFY(!bench.applyEnabled());
    }

    // Below 1.2.0 the inputs' action entries are not loaded: their editors stay empty.
    void inputActionsNeedFirmware_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("1.1.9") << 1 << false;
        QTest::newRow("1.2.0") << 2 << true;
    }
    void inputActionsNeedFirmware()
    {
        QFETCH(int, minor);
        QFETCH(bool, loaded);
        BiloDialogBench bench(BiloImage(1, minor, minor == 1 ? 9 : 0));
        bench.show();
        auto *action = bench.child<QWidget>("widgetIN1_StatusChangedToOn_AllState_Action_Settings");
        auto *kinds = action->findChild<QComboBox *>("cmbAction");
        QVERIFY(kinds);
        QCOMPARE(kinds->count() > 0, loaded);
    }

    // Renaming OUT1 shows at once among the module's outputs in the Lurvane panel; the registry
    // takes the name only from a successful write.
    void outputNameReachesLurvaneThenRegistry()
    {
        BiloDialogBench bench(BiloImage(1, 2, 0));
        bench.show();
        auto *devices = bench.child<QComboBox>("cmbOutputs_ChooseDevice");
        devices->setCurrentIndex(devices->count() - 1);
        PanelTest::TypeText(bench.out1Name(), "Garage");
        auto *outputs = bench.child<QComboBox>("cmbOutputs_ChooseDeviceSpecificOutput");
        QVERIFY2(outputs->itemText(0).contains("Garage"), qPrintable(outputs->itemText(0)));
        QVERIFY(bench.applyEnabled());
        QCOMPARE(bench.registry.GetDeviceInfo(BiloMac).Relay1_Name, QString("Gate"));
        answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(OptionsDialogBench::OtherId, true); }, pressOk);
        QCOMPARE(bench.registry.GetDeviceInfo(BiloMac).Relay1_Name, QString("Gate"));
        answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(OptionsDialogBench::DeviceId, false); }, pressOk);
        QCOMPARE(bench.registry.GetDeviceInfo(BiloMac).Relay1_Name, QString("Gate"));
        QVERIFY(bench.applyEnabled());
        answerMessageBoxes([&] { bench.dialog->OnWrite_EepromAndFiles_Esit(OptionsDialogBench::DeviceId, true); }, pressOk);
        QCOMPARE(bench.registry.GetDeviceInfo(BiloMac).Relay1_Name, QString("Garage"));
        QCOMPARE(bench.registry.GetDeviceInfo(BiloMac).Relay2_Name, QString("Door"));
        QVERIFY(!bench.applyEnabled());
    }

    // A new description in the base panel renames the module's own entry in the Lurvane panel.
    void baseEditRenamesTheOwnLurvaneEntry()
    {
        BiloDialogBench bench(BiloImage(1, 2, 0));
        bench.show();
        PanelTest::TypeText(bench.base.findChild<QLineEdit *>("txtDeviceDescription"), "Lift B");
        auto *devices = bench.child<QComboBox>("cmbOutputs_ChooseDevice");
        QVERIFY2(devices->itemText(devices->count() - 1).contains("Lift B"),
                 qPrintable(devices->itemText(devices->count() - 1)));
    }

    // Input actions of kinds the editor does not know open with Apply off, show no kind, and
    // stay byte for byte through an edit of another field.
    void unknownInputActionsKeptThroughAnotherEdit()
    {
        const QByteArray entry1 = ActionTest::Kind(77).u32(4, 0xA5A5A5A5).text(12, "kept").u8(511, 0xEE).bytes;
        const QByteArray entry2 = QByteArray(ActionTest::ENTRY_SIZE, '\xFF');
        BiloDialogBench bench(BiloImage(1, 2, 0, [&](unsigned char *image) {
            std::memcpy(image + Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY1, entry1.constData(), size_t(entry1.size()));
            std::memcpy(image + Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY2, entry2.constData(), size_t(entry2.size()));
        }));
        bench.show();
        QVERIFY(!bench.applyEnabled());
        const QStringList named = {"Unknown Action (77)", "Unknown Action (65535)"};
        const char *editors[] = {"widgetIN1_StatusChangedToOn_AllState_Action_Settings",
                                 "widgetIN2_StatusChangedToOn_AllState_Action_Settings"};
        for (int input = 0; input < 2; ++input) {
            auto *kinds = bench.child<QWidget>(editors[input])->findChild<QComboBox *>("cmbAction");
            QCOMPARE(kinds->currentIndex(), -1);
            QCOMPARE(kinds->placeholderText(), named.at(input));
        }
        PanelTest::TypeText(bench.out1Name(), "Garage");
        QVERIFY(bench.applyEnabled());
        const QByteArray handed = bench.HandedImage();
        QCOMPARE(handed.mid(Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY1, ActionTest::ENTRY_SIZE).toHex(), entry1.toHex());
        QCOMPARE(handed.mid(Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY2, ActionTest::ENTRY_SIZE).toHex(), entry2.toHex());
    }

    // The MQTT client's values stay out of sight and out of the image.
    void mqttGroupStaysHidden()
    {
        BiloDialogBench bench(
            BiloImage(1, 2, 0, [](unsigned char *image) { image[Eeprom_IO_Module_Bilo::ADDRESS_MQTT_ENABLED] = 1; }));
        bench.show();
        bench.tabs()->setCurrentIndex(5);
        QVERIFY(!bench.child<QGroupBox>("groupMQTT")->isVisibleTo(bench.dialog.get()));
        PanelTest::PasteText(bench.child<QLineEdit>("txtMqttBrokerIP"), "10.1.1.1");
        PanelTest::PasteText(bench.child<QLineEdit>("txtMqttDeviceTopic"), "lift");
        QVERIFY(!bench.applyEnabled());
        QCOMPARE(bench.HandedImage().toHex(), bench.image.toHex());
    }
};

CORDANE_TEST_MAIN(TestIoModuleBiloDialog)
#include "tst_io_module_bilo_dialog.moc"
