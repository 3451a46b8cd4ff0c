/*
 * Exercises the widget_options_base panel through Qt Test: its form layout, how editing each base
 * field (ID, IP, description, gateway, mask, DNS) changes the warnings, the edited EEPROM image
 * and the change report, and how write results, progress dialogs, firmware update requests and
 * holder changes behave. Most cases build an OptionsBaseBench::Bench, which attaches the panel to
 * an edited image, an as-read copy, a device registry and a holder widget. The tests then type or
 * paste into named line edits and inspect the bench's buffers, labels and signal spies. Each
 * X_data slot feeds rows to the slot X, whose QFETCH names must match the columns. Modal message
 * boxes are answered by a callback through answerMessageBoxes, so a test never blocks on them.
 */
#include "QueltDevices.h"
#include "appsettings.h"
#include "genlib_models.h"
#include "../core/devices_test_support.h"
#include "options_base_bench.h"
#include "panel_test_support.h"
#include "widget_options_base.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QPointer>
#include <cstring>
#include <memory>
#include "TestRegistry.h"

using namespace PanelTest;
using OptionsBaseBench::BaseField;
using OptionsBaseBench::BaseFields;
using OptionsBaseBench::Bench;
using OptionsBaseBench::OtherMac;
using OptionsBaseBench::OwnMac;

namespace {

// The device's image with "address:hex bytes" put over it.
QByteArray Patched(const QByteArray &image, const QStringList &patches)
{
    // Works on a copy, so the as-read image passed in stays as it is. The result is the image
    // expected after the edits.
    QByteArray patched = image;
    for (const QString &patch : patches) {
        // Addresses are read as hex, so "164:00000000" puts four zero bytes at offset 0x164 of the
        // copy.
        const QStringList parts = patch.split(QLatin1Char(':'));
        ModelImageCheck::Put(patched, parts.at(0).toUInt(nullptr, 16), QByteArray::fromHex(parts.at(1).toLatin1()));
    }
    return patched;
}

} // namespace

// Qt Test runs each private slot as one test function. A slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestOptionsBasePanel : public QObject
{
    Q_OBJECT
private slots:
    void form_data();
    void form();
    void attachFillsFields();
    void modelTexts_data();
    void modelTexts();
    void idField_data();
    void idField();
    void ipField_data();
    void ipField();
    void descriptionField_data();
    void descriptionField();
    void networkFields_data();
    void networkFields();
    void editSequences_data();
    void editSequences();
    void dnsFirmwareGate_data();
    void dnsFirmwareGate();
    void writeResult_data();
    void writeResult();
    void writeResultOffline();
    void progressDialogCalledTwice();
    void firmwareUpdate_data();
    void firmwareUpdate();
    void updateQuestionNamesTheDiscardedChanges_data();
    void updateQuestionNamesTheDiscardedChanges();
    void secondHolderTakesOver();
    void releasedPanelOutlivesItsHolder();
};

// Each row names a child widget, its class, the object name of its direct parent and its text
// before any device is attached. An empty text skips the text check.
void TestOptionsBasePanel::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    // These are the form's own texts, which attaching a device later replaces (see
    // attachFillsFields).
    QTest::newRow("title") << "lbl_FormTitle" << "QLabel" << "frameControls1" << "<DEVICETYPE> OPTIONS";
    QTest::newRow("device ip") << "txtDeviceIP" << "QLineEdit" << "frameControls1" << "192.168.1.100";
    QTest::newRow("dns 2") << "txtDNS_2" << "QLineEdit" << "frameControls1" << "dns2";
    QTest::newRow("description") << "txtDeviceDescription" << "QLineEdit" << "frameControls1"
                                 << "Device Description 100";
    QTest::newRow("gateway box") << "chkEnableGateway" << "QCheckBox" << "frameControls1" << "ENABLE GATEWAY";
    // Apply, firmware update and the progress bar sit in the second frame, apart from the editable
    // fields.
    QTest::newRow("apply") << "btnApplyAllChanges" << "QPushButton" << "frameControls1_2" << "CONFIRM_OR_SAVE";
    QTest::newRow("firmware") << "btnUpdateDevice" << "QPushButton" << "frameControls1_2" << "Update Firmware";
    QTest::newRow("progress") << "progBarUpdate" << "QProgressBar" << "frameControls1_2" << "";
    QTest::newRow("line") << "lineEndOfBasicSettings" << "QFrame" << "widget_options_base" << "";
}

void TestOptionsBasePanel::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    // A bare panel that is never given device parameters, so every check sees the form as built.
    widget_options_base panel;
    QWidget *widget = panel.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Pins each widget to its frame, so moving a widget to another container makes this row fail.
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    if (!text.isEmpty())
        QCOMPARE(widget->property("text").toString(), text);
    // The panel-level checks below do not depend on the row and are repeated for each one.
    QCOMPARE(panel.objectName(), QStringLiteral("widget_options_base"));
    QCOMPARE(panel.minimumHeight(), 212);
    QCOMPARE(panel.maximumHeight(), 212);
    QCOMPARE(panel.layout()->objectName(), QStringLiteral("verticalLayout"));
    // Before any device or edit, Apply is disabled and the save-to-file button and gateway box are
    // hidden.
    QVERIFY(!panel.findChild<QPushButton *>("btnApplyAllChanges")->isEnabled());
    QVERIFY(panel.findChild<QPushButton *>("btnSaveDeviceEEPROM_ToFile")->isHidden());
    QVERIFY(panel.findChild<QCheckBox *>("chkEnableGateway")->isHidden());
}

void TestOptionsBasePanel::attachFillsFields()
{
    // The default bench attaches a device whose image gives the values below. Its firmware label
    // reads 2.1.1.
    Bench bench;
    QCOMPARE(bench.edit("txtDeviceID")->text(), QStringLiteral("100"));
    QCOMPARE(bench.edit("txtDeviceIP")->text(), QStringLiteral("192.168.1.100"));
    QCOMPARE(bench.edit("txtDeviceDescription")->text(), QStringLiteral("Front door"));
    QCOMPARE(bench.edit("txtGatewayIP")->text(), QStringLiteral("192.168.1.1"));
    QCOMPARE(bench.edit("txtSubnetMask")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(bench.edit("txtDNS_1")->text(), QStringLiteral("8.8.8.8"));
    // The device's second DNS is blank in its image, so the field shows empty text rather than an
    // address.
    QCOMPARE(bench.edit("txtDNS_2")->text(), QString());
    QCOMPARE(bench.label("lblFirmwareVersion")->text(), QStringLiteral("2.1.1"));
    QCOMPARE(bench.find<QPushButton>("btnApplyAllChanges")->text(), QStringLiteral("Apply All Changes"));
    QVERIFY(bench.find<QCheckBox>("chkEnableGateway")->isChecked());
    // The warning label is styled red even while it is empty, so a warning appears red as soon as
    // it is set.
    QCOMPARE(bench.label("lblDeviceID__Warnings")->styleSheet(), QStringLiteral("QLabel { color : red }"));
    QVERIFY(bench.warning("lblDeviceID__Warnings").isEmpty());

    // The last constructor argument makes the bench offline, and then Apply reads "Confirm
    // Changes" instead of "Apply All Changes".
    Bench offline(16, 2, 1, 1, 0, true);
    QCOMPARE(offline.find<QPushButton>("btnApplyAllChanges")->text(), QStringLiteral("Confirm Changes"));
}

void TestOptionsBasePanel::modelTexts_data()
{
    // The model and submodel pick the model name and form title. For model 16 the submodel
    // separates Pado from PadoX, and for model 25 submodel 200 gives PafeX while 255 gives Pafe.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("submodel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("pado") << 16 << 0 << "Pado" << "OUTDOOR PANEL SETTINGS";
    QTest::newRow("pado x") << 16 << 128 << "PadoX" << "OUTDOOR PANEL SETTINGS";
    QTest::newRow("pemo rv") << 18 << 1 << "PemoRV" << "OUTDOOR PANEL SETTINGS";
    QTest::newRow("pemo v") << 18 << 200 << "PemoV" << "OUTDOOR PANEL SETTINGS";
    QTest::newRow("pafe x") << 25 << 200 << "PafeX" << "OUTDOOR PANEL SETTINGS";
    QTest::newRow("pafe 255") << 25 << 255 << "Pafe" << "OUTDOOR PANEL SETTINGS";
    QTest::newRow("bilo") << 20 << 0 << "Bilo" << "I/O MODULE SETTINGS";
    QTest::newRow("tarm") << 23 << 0 << "Tarm" << "TARM SETTINGS";
    QTest::newRow("kebo") << 27 << 0 << "Kebo" << "INTERCOM SETTINGS";
    // An unknown model keeps the texts of the device shown before (a Pado here).
    QTest::newRow("unknown") << 30 << 0 << "Pado" << "OUTDOOR PANEL SETTINGS";
}

// Re-attaches the bench's panel to a new image of the row's model and checks the texts it then
// shows.
void TestOptionsBasePanel::modelTexts()
{
    QFETCH(int, model);
    QFETCH(int, submodel);
    QFETCH(QString, name);
    QFETCH(QString, title);
    Bench bench;
    // A fresh 0x8000-byte image for the row's model, built by the test support helper.
    QByteArray image = DeviceImage(0x8000, uint16_t(model), 9, 9, 9);
    // The submodel byte is counted back from the image end, so it follows whatever image size is
    // handed to the panel below.
    image[0x8000 - eeprom__base::DISTANCE_SUBMODEL] = char(submodel);
    // The panel takes an edited buffer and an as-read buffer, so a second array is needed even
    // though both start equal.
    QByteArray read = image;
    // The size passed must match the image the submodel was placed in, or the panel would read the
    // submodel elsewhere.
    bench.panel->SetWidgetParameters(&bench.deviceId, bench.ip, &bench.ipText, Raw(image), Raw(read), 0x8000,
                                     &bench.registry, &bench.holder, nullptr, false);
    QCOMPARE(bench.label("lblDeviceModelName")->text(), name);
    QCOMPARE(bench.label("lbl_FormTitle")->text(), title);
    // Only the unknown model is checked for a blank first DNS, since the earlier device's texts
    // stay but its DNS does not.
    if (model == 30)
        QCOMPARE(bench.edit("txtDNS_1")->text(), QString());
}

void TestOptionsBasePanel::idField_data()
{
    // The imageId column is the ID left in the edited image, and a refused ID keeps the loaded
    // 100. In these rows, the report's second value is 0 exactly where a warning shows, and its
    // first is 0 only where the field ends as loaded.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("imageId");
    QTest::addColumn<QString>("report");
    // The rows bound the accepted range at 3 and 65500. Values just outside it, or an empty field,
    // are refused.
    QTest::newRow("too low") << "2" << false << "ID NOT VALID" << 100 << "1,0";
    QTest::newRow("too high") << "65501" << false << "ID NOT VALID" << 100 << "1,0";
    QTest::newRow("empty") << "" << false << "ID NOT VALID" << 100 << "1,0";
    QTest::newRow("lowest") << "3" << false << "" << 3 << "1,1";
    QTest::newRow("highest") << "65500" << false << "" << 65500 << "1,1";
    // ID 200 belongs to another device in the registry, and retyping the device's own 100 is
    // accepted with no change reported.
    QTest::newRow("other's record") << "200" << false << "ID USED BY ANOTHER DEVICE" << 100 << "1,0";
    QTest::newRow("own again") << "100" << false << "" << 100 << "0,1";
    // ID 300 is accepted online but refused offline as used by another device, so the offline
    // check looks further than the online one.
    QTest::newRow("other's image, online") << "300" << false << "" << 300 << "1,1";
    QTest::newRow("other's image, offline") << "300" << true << "ID USED BY ANOTHER DEVICE" << 100 << "1,0";
}

void TestOptionsBasePanel::idField()
{
    QFETCH(QString, text);
    QFETCH(bool, offline);
    QFETCH(QString, warning);
    QFETCH(int, imageId);
    QFETCH(QString, report);
    // Built with the row's offline flag as the last argument, keeping the other arguments of the
    // default device.
    Bench bench(16, 2, 1, 1, 0, offline);
    // The spy starts after the bench is built, so only reports caused by the paste are seen.
    QSignalSpy spy(bench.panel, &widget_options_base::EepromDevice__BaseParametersChanged);
    PasteText(bench.edit("txtDeviceID"), text);
    QCOMPARE(bench.warning("lblDeviceID__Warnings"), warning);
    // view() reads the edited image, so a refused ID must leave the image at 100.
    QCOMPARE(int(bench.view().Get_BaseSettings__DeviceID()), imageId);
    QCOMPARE(LastReport(spy), report);
}

void TestOptionsBasePanel::ipField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("imageIp");
    QTest::addColumn<QString>("report");
    // Only a free address is taken. Another device's address, a .255 host, a multicast address and
    // a three-part address are refused, and the image keeps 192.168.1.100.
    QTest::newRow("free") << "192.168.1.50" << "" << "192.168.1.50" << "1,1";
    QTest::newRow("other's") << "192.168.1.200" << "IP USED BY ANOTHER DEVICE" << "192.168.1.100" << "1,0";
    QTest::newRow("broadcast end") << "192.168.1.255" << "IP NOT VALID" << "192.168.1.100" << "1,0";
    QTest::newRow("multicast") << "224.1.1.1" << "IP NOT VALID" << "192.168.1.100" << "1,0";
    QTest::newRow("three parts") << "192.168.1" << "IP NOT VALID" << "192.168.1.100" << "1,0";
}

void TestOptionsBasePanel::ipField()
{
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QFETCH(QString, imageIp);
    QFETCH(QString, report);
    // Uses the default online bench, whose device holds 192.168.1.100.
    Bench bench;
    QSignalSpy spy(bench.panel, &widget_options_base::EepromDevice__BaseParametersChanged);
    PasteText(bench.edit("txtDeviceIP"), text);
    QCOMPARE(bench.warning("lblDeviceIP__Warnings"), warning);
    QCOMPARE(bench.view().Get_BaseSettings__IpAddress_Str(), imageIp);
    QCOMPARE(LastReport(spy), report);
    // Editing alone never enables Apply in these rows. writeResult enables it through
    // EnableApplyChangesButton.
    QCOMPARE(bench.find<QPushButton>("btnApplyAllChanges")->isEnabled(), false);
}

void TestOptionsBasePanel::descriptionField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("stored");
    // Builds a forty-character text to show that the field cuts input to 31 characters, both shown
    // and stored.
    const QString forty = QStringLiteral("0123456789").repeated(4);
    QTest::newRow("forty characters") << forty << forty.left(31) << "" << forty.left(31);
    // Empty and duplicate descriptions are refused, and the image keeps the loaded "Front door".
    QTest::newRow("empty") << "" << "" << "DESCR. CANNOT BE EMPTY" << "Front door";
    QTest::newRow("other's") << "Back door" << "Back door" << "DESCR. USED BY ANOTHER DEVICE" << "Front door";
    QTest::newRow("shorter") << "Gate" << "Gate" << "" << "Gate";
    // A character the device's code page lacks would come back as "?"; one it holds is taken.
    QTest::newRow("Greek") << QString::fromUtf8("Gate \u03A9") << QString::fromUtf8("Gate \u03A9")
                           << "DESCR. HAS A CHARACTER NOT ALLOWED" << "Front door";
    // A single Cyrillic letter is refused as well, so even a one-character text is checked
    // character by character.
    QTest::newRow("Cyrillic only") << QString::fromUtf8("\u0414") << QString::fromUtf8("\u0414")
                                   << "DESCR. HAS A CHARACTER NOT ALLOWED" << "Front door";
}

void TestOptionsBasePanel::descriptionField()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    QFETCH(QString, stored);
    Bench bench;
    // Snapshot of the whole edited image, so the test can check that bytes outside the written
    // text stay unchanged.
    const QByteArray before = bench.edited;
    PasteText(bench.edit("txtDeviceDescription"), text);
    QCOMPARE(bench.edit("txtDeviceDescription")->text(), shown);
    QCOMPARE(bench.warning("lblDeviceDescription__Warnings"), warning);
    QCOMPARE(bench.view().Get_BaseSettings__Description(), stored);
    // Only the text and its NUL are written; the rest of the field keeps its bytes.
    QByteArray expected = before;
    // A refused text leaves the image as it was, so expected stays equal to before.
    if (warning.isEmpty()) {
        // For "Gate" this copies 4 characters plus the NUL, 5 bytes from ADDRESS_DESCRIPTION, and
        // the rest of the longer "Front door" stays behind the NUL. For the forty-character row it
        // copies 31 + 1 = 32 bytes.
        std::memcpy(expected.data() + eeprom__base::ADDRESS_DESCRIPTION, stored.toLatin1().constData(),
                    size_t(stored.size()) + 1);
    }
    QCOMPARE(bench.edited, expected);
}

void TestOptionsBasePanel::networkFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warningLabel");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("report");
    // Addresses come from eeprom__base, so the rows follow the layout if it moves.
    const int gateway = int(eeprom__base::ADDRESS_GATEWAY);
    const int mask = int(eeprom__base::ADDRESS_SUBNET_MASK);
    const int dns1 = int(eeprom__base::ADDRESS_DNS1);
    // Gateway and DNS are optional, so this warning allows a blank field while refusing an
    // incomplete one.
    const QString optional = QStringLiteral("IP NOT VALID, INSERT A VALID ADDRESS OR KEEP BLANK");
    // Clearing an optional field is accepted and stores four zero bytes.
    QTest::newRow("gateway cleared") << "txtGatewayIP" << "" << "lblGatewayIP__Warnings" << "" << gateway
                                     << QByteArray(4, 0) << "1,1";
    // A partial address is refused, and the image keeps the device's gateway bytes.
    QTest::newRow("gateway partial") << "txtGatewayIP" << "192.168.1" << "lblGatewayIP__Warnings" << optional
                                     << gateway << QByteArray("\xc0\xa8\x01\x01", 4) << "1,0";
    QTest::newRow("gateway new") << "txtGatewayIP" << "10.0.0.254" << "lblGatewayIP__Warnings" << ""
                                 << gateway << QByteArray("\x0a\x00\x00\xfe", 4) << "1,1";
    QTest::newRow("mask holes") << "txtSubnetMask" << "255.0.255.0" << "lblSubnetMask__Warnings"
                                << "SUBNET MASK NOT VALID!" << mask << QByteArray("\xff\xff\xff\x00", 4) << "1,0";
    QTest::newRow("mask wider") << "txtSubnetMask" << "255.255.0.0" << "lblSubnetMask__Warnings" << "" << mask
                                << QByteArray("\xff\xff\x00\x00", 4) << "1,1";
    QTest::newRow("dns cleared") << "txtDNS_1" << "" << "lblDNS_1_IP__Warnings" << "" << dns1
                                 << QByteArray(4, 0) << "1,1";
    // The refused partial DNS keeps the device's DNS bytes and reports not valid.
    QTest::newRow("dns partial") << "txtDNS_1" << "1.1.1" << "lblDNS_1_IP__Warnings" << optional << dns1
                                 << QByteArray("\x08\x08\x08\x08", 4) << "1,0";
    QTest::newRow("dns new") << "txtDNS_1" << "1.1.1.1" << "lblDNS_1_IP__Warnings" << "" << dns1
                             << QByteArray("\x01\x01\x01\x01", 4) << "1,1";
}

void TestOptionsBasePanel::networkFields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, warningLabel);
    QFETCH(QString, warning);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, report);
    Bench bench;
    QSignalSpy spy(bench.panel, &widget_options_base::EepromDevice__BaseParametersChanged);
    // The field and label names come in as QString and are turned into C strings for the bench's
    // lookup helpers.
    PasteText(bench.edit(field.toLatin1().constData()), text);
    QCOMPARE(bench.warning(warningLabel.toLatin1().constData()), warning);
    QCOMPARE(bench.edited.mid(address, 4), bytes);
    QCOMPARE(LastReport(spy), report);
}

// Whatever the order of the edits, the image holds what the fields show, a refused field the
// device's bytes; the report and the warnings follow the fields as they stand.
void TestOptionsBasePanel::editSequences_data()
{
    // Each typed entry is "objectName=text". Patches are the "address:hex" spots where the
    // expected image differs from the as-read one. Warnings lists the warning labels left showing,
    // in BaseFields order.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("patches");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("report");
    // A refused mask after an accepted one must bring the device's mask back into the image, not
    // keep the accepted one, so patches is empty.
    QTest::newRow("mask refused after an accepted one")
        << QStringList{"txtSubnetMask=255.255.0.0", "txtSubnetMask=255.0.255.0"} << QStringList()
        << QStringList{"lblSubnetMask__Warnings"} << "1,0";
    // Leading zeros or a part written "00" are refused in mask, IP, gateway and DNS alike.
    QTest::newRow("mask with a part 00 after the device's")
        << QStringList{"txtSubnetMask=255.255.255.00"} << QStringList() << QStringList{"lblSubnetMask__Warnings"}
        << "1,0";
    QTest::newRow("mask with a leading zero after an accepted one")
        << QStringList{"txtSubnetMask=255.255.0.0", "txtSubnetMask=255.255.000.0"} << QStringList()
        << QStringList{"lblSubnetMask__Warnings"} << "1,0";
    QTest::newRow("ip with a leading zero") << QStringList{"txtDeviceIP=192.168.1.050"} << QStringList()
                                            << QStringList{"lblDeviceIP__Warnings"} << "1,0";
    QTest::newRow("gateway with a part 00") << QStringList{"txtGatewayIP=192.168.00.1"} << QStringList()
                                            << QStringList{"lblGatewayIP__Warnings"} << "1,0";
    QTest::newRow("dns with a leading zero") << QStringList{"txtDNS_2=1.1.01.1"} << QStringList()
                                             << QStringList{"lblDNS_2_IP__Warnings"} << "1,0";
    QTest::newRow("gateway refused") << QStringList{"txtGatewayIP=192.168.1"} << QStringList()
                                     << QStringList{"lblGatewayIP__Warnings"} << "1,0";
    QTest::newRow("dns refused after an accepted one")
        << QStringList{"txtDNS_1=1.1.1.1", "txtDNS_1=1.1.1"} << QStringList()
        << QStringList{"lblDNS_1_IP__Warnings"} << "1,0";
    // A refused gateway keeps the device's bytes while a later valid description still reaches the
    // image, and the report stays not valid while the gateway warning shows.
    QTest::newRow("gateway refused, description then accepted")
        << QStringList{"txtGatewayIP=192.168.1", "txtDeviceDescription=Gate"} << QStringList{"130:4761746500"}
        << QStringList{"lblGatewayIP__Warnings"} << "1,0";
    QTest::newRow("id of another device") << QStringList{"txtDeviceID=200"} << QStringList()
                                          << QStringList{"lblDeviceID__Warnings"} << "1,0";
    QTest::newRow("ip of another device after a free one")
        << QStringList{"txtDeviceIP=192.168.1.50", "txtDeviceIP=192.168.1.200"} << QStringList()
        << QStringList{"lblDeviceIP__Warnings"} << "1,0";
    // Returning a field to its loaded text after a different edit reports no change and valid.
    QTest::newRow("description longer, then as loaded")
        << QStringList{"txtDeviceDescription=Front doorway", "txtDeviceDescription=Front door"} << QStringList()
        << QStringList() << "0,1";
    QTest::newRow("mask refused, then as loaded")
        << QStringList{"txtSubnetMask=255.0.255.0", "txtSubnetMask=255.255.255.0"} << QStringList() << QStringList()
        << "0,1";
    // Two accepted edits in different fields each leave their own patch.
    QTest::newRow("gateway cleared, dns new")
        << QStringList{"txtGatewayIP=", "txtDNS_2=1.1.1.1"} << QStringList{"164:00000000", "170:01010101"}
        << QStringList() << "1,1";
    // Three accepted fields, each with its own patch at its own address.
    QTest::newRow("id, ip and mask new")
        << QStringList{"txtDeviceID=150", "txtDeviceIP=192.168.1.150", "txtSubnetMask=255.255.0.0"}
        << QStringList{"120:9600", "110:c0a80196", "160:ffff0000"} << QStringList() << "1,1";
}

void TestOptionsBasePanel::editSequences()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, patches);
    QFETCH(QStringList, warnings);
    QFETCH(QString, report);
    Bench bench;
    QSignalSpy spy(bench.panel, &widget_options_base::EepromDevice__BaseParametersChanged);
    for (const QString &step : typed) {
        const int equals = step.indexOf(QLatin1Char('='));
        // Splits at the first '=', so an empty right side, as in "txtGatewayIP=", clears the
        // field.
        TypeText(bench.edit(step.left(equals).toLatin1().constData()), step.mid(equals + 1));
    }
    // Differences returns an empty string when the two images match, and otherwise names where
    // they differ.
    QCOMPARE(ModelImageCheck::Differences(bench.edited, Patched(bench.asRead, patches)), QString());
    QStringList shown;
    // Walking BaseFields gives the shown warnings in a fixed order that the expected list must
    // follow.
    for (const BaseField &field : BaseFields)
        if (!bench.warning(field.warning).isEmpty())
            shown << QLatin1String(field.warning);
    QCOMPARE(shown, warnings);
    QCOMPARE(LastReport(spy), report);
    // The image loaded again shows every field that shows no warning as it stands.
    QByteArray handed = bench.edited;
    QByteArray handedRead = handed;
    // An offline bench, so loading the handed image does not depend on network state.
    Bench fresh(16, 2, 1, 1, 0, true);
    fresh.panel->SetWidgetParameters(&fresh.deviceId, fresh.ip, &fresh.ipText, Raw(handed), Raw(handedRead),
                                     uint32_t(handed.size()), &fresh.registry, &fresh.holder, nullptr, true);
    // Fields with a warning are skipped, because their edit shows text the image deliberately does
    // not hold.
    for (const BaseField &field : BaseFields)
        if (bench.warning(field.warning).isEmpty())
            QCOMPARE(fresh.edit(field.edit)->text(), bench.edit(field.edit)->text());
}

void TestOptionsBasePanel::dnsFirmwareGate_data()
{
    // Each model needs a minimum firmware before DNS can be edited: 2.1.1 for model 16, 1.2.1 for
    // 17. Model 28 at 1.0.0 is already editable.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<bool>("editable");
    QTest::newRow("pado 2.1.0") << 16 << 2 << 1 << 0 << false;
    QTest::newRow("pado 2.1.1") << 16 << 2 << 1 << 1 << true;
    QTest::newRow("pemo 2.1.0") << 18 << 2 << 1 << 0 << false;
    QTest::newRow("mesk 1.2.0") << 17 << 1 << 2 << 0 << false;
    QTest::newRow("mesk 1.2.1") << 17 << 1 << 2 << 1 << true;
    QTest::newRow("pava 1.0.0") << 28 << 1 << 0 << 0 << true;
}

void TestOptionsBasePanel::dnsFirmwareGate()
{
    QFETCH(int, model);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(bool, editable);
    // Brace initialisation passes model and version and leaves the remaining arguments at their
    // defaults.
    Bench bench{uint16_t(model), major, minor, patch};
    QLineEdit *dns = bench.edit("txtDNS_1");
    // A locked DNS field shows blank even though the image holds the device's 8.8.8.8.
    QCOMPARE(dns->text(), editable ? QStringLiteral("8.8.8.8") : QString());
    const QByteArray before = bench.edited;
    // Pasting into a locked field raises one message box, answered with OK, and an editable field
    // raises none.
    const SeenMessageBox seen = answerMessageBoxes([&] { PasteText(dns, QStringLiteral("9.9.9.9")); }, pressOk);
    QCOMPARE(seen.shown(), !editable);
    if (editable)
        return;
    QCOMPARE(seen.text, QStringLiteral("To edit this setting please update the firmware on the device to the latest "
                                       "version (This feature is not available with the current firmware)"));
    // After the box the field is blank again and the image is unchanged, so the pasted address
    // never reaches the edit or the image.
    QCOMPARE(dns->text(), QString());
    QCOMPARE(bench.edited, before);
}

void TestOptionsBasePanel::writeResult_data()
{
    // A result naming the device's own ID 100 applies or reports failure. A result for ID 200
    // shows no box and changes nothing.
    QTest::addColumn<int>("resultId");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("applied");
    QTest::newRow("written") << 100 << true << "Device Correctly Updated" << true;
    QTest::newRow("refused") << 100 << false << "Error Updating Device" << false;
    QTest::newRow("another device") << 200 << true << "" << false;
}

void TestOptionsBasePanel::writeResult()
{
    QFETCH(int, resultId);
    QFETCH(bool, ok);
    QFETCH(QString, box);
    QFETCH(bool, applied);
    Bench bench;
    // ID, IP and description are all edited, so an applied write must move each into the registry
    // and the table row.
    PasteText(bench.edit("txtDeviceID"), QStringLiteral("150"));
    PasteText(bench.edit("txtDeviceIP"), QStringLiteral("192.168.1.150"));
    PasteText(bench.edit("txtDeviceDescription"), QStringLiteral("Side door"));
    // Enables Apply directly, since the pastes alone leave it disabled.
    bench.panel->EnableApplyChangesButton(true, true);
    const QByteArray readBefore = bench.asRead;
    QSignalSpy rows(bench.panel, &widget_options_base::Update_MainWindow_TableRow);
    const SeenMessageBox seen = answerMessageBoxes(
        [&] { bench.panel->OnWrite_EepromAndFiles_Esit(quint16(resultId), ok); }, pressOk);
    // The first box text, or an empty string when no box appeared, to match the row's empty box
    // column.
    QCOMPARE(seen.shown() ? seen.texts.first() : QString(), box);
    // An applied write copies the edited image into the as-read buffer, so the two become equal.
    QCOMPARE(bench.asRead == bench.edited, applied);
    if (!applied) {
        QCOMPARE(bench.asRead, readBefore);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(bench.deviceId, quint16(100));
        // Apply stays enabled after a failed write or a result for another device, and is disabled
        // only on success.
        QCOMPARE(bench.panel->IsApplyChangesButtonEnabled(), resultId == 200 || !ok);
        return;
    }
    QVERIFY(!bench.panel->IsApplyChangesButtonEnabled());
    QCOMPARE(bench.deviceId, quint16(150));
    QCOMPARE(bench.ipText, QStringLiteral("192.168.1.150"));
    // The device's IP array gets the new last part, 150.
    QCOMPARE(bench.ip[3], static_cast<unsigned char>(150));
    // The registry now maps ID 150 to the device's own MAC and holds the new description.
    QCOMPARE(bench.registry.GetDeviceMAC_StringFromDeviceID(150), OwnMac);
    QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(OwnMac), QStringLiteral("Side door"));
    QCOMPARE(rows.count(), 1);
    // The table row carries MAC, ID, IP and description as strings, in that order.
    QCOMPARE(rows.first(), (QList<QVariant>{OwnMac, QStringLiteral("150"), QStringLiteral("192.168.1.150"),
                                            QStringLiteral("Side door")}));
    // A later edit is measured against what was written.
    QSignalSpy changes(bench.panel, &widget_options_base::EepromDevice__BaseParametersChanged);
    PasteText(bench.edit("txtDeviceDescription"), QStringLiteral("Side door"));
    // Pasting the written description again reports "0,1", since the baseline is now what was
    // written.
    QCOMPARE(LastReport(changes), QStringLiteral("0,1"));
}

void TestOptionsBasePanel::writeResultOffline()
{
    Bench bench(16, 2, 1, 1, 0, true);
    PasteText(bench.edit("txtDeviceDescription"), QStringLiteral("Side door"));
    QSignalSpy rows(bench.panel, &widget_options_base::Update_MainWindow_TableRow);
    const SeenMessageBox seen =
        answerMessageBoxes([&] { bench.panel->OnWrite_EepromAndFiles_Esit(100, true); }, pressOk);
    // Offline, a successful result asks the user to apply from the main window instead of
    // reporting the device updated.
    QCOMPARE(seen.texts.first(),
             QStringLiteral("Settings Changed (Apply these settings to the device from main window)"));
    // The table row is still updated with the new description even though the registry is not.
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().at(3).toString(), QStringLiteral("Side door"));
    // The registry's record stays as it was until the offline apply.
    QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(OwnMac), QStringLiteral("Front door"));
}

void TestOptionsBasePanel::progressDialogCalledTwice()
{
    Bench bench;
    // Two show calls in a row must reuse one dialog rather than add a second.
    for (int call = 0; call < 2; ++call)
        bench.panel->OnShow_DeviceSettingsWindow_ProgressDialog(true, QStringLiteral("Writing"),
                                                                QStringLiteral("Image"), 0, 10, 3);
    // The dialog is a child of the panel, so findChildren finds it.
    QList<QProgressDialog *> dialogs = bench.panel->findChildren<QProgressDialog *>();
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.first()->value(), 3);
    QCOMPARE(dialogs.first()->windowTitle(), QStringLiteral("Writing"));
    // A later show call updates label and range but keeps the first title.
    bench.panel->OnShow_DeviceSettingsWindow_ProgressDialog(true, QStringLiteral("Other"), QStringLiteral("Files"),
                                                            0, 20, 7);
    QCOMPARE(dialogs.first()->labelText(), QStringLiteral("Files"));
    QCOMPARE(dialogs.first()->maximum(), 20);
    QCOMPARE(dialogs.first()->windowTitle(), QStringLiteral("Writing"));
    // Hides twice, so a hide with no dialog left is exercised too.
    for (int call = 0; call < 2; ++call)
        bench.panel->OnShow_DeviceSettingsWindow_ProgressDialog(false, QString(), QString(), 0, 0, 0);
    // Zero children means the dialog object is gone, not only hidden.
    QCOMPARE(bench.panel->findChildren<QProgressDialog *>().count(), 0);
}

void TestOptionsBasePanel::firmwareUpdate_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("magicAddress");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("request");
    // Model 27 asks for .tgz files and sends the RPI request without the network question. Model
    // 16 asks whether the network card holds the update address first.
    QTest::newRow("kebo") << 27 << false << false << "Quelt Update Files (*.tgz)" << "rpi";
    QTest::newRow("pado") << 16 << false << true << "Quelt Update Files (*.zqfw; *.hex)" << "update";
    // Without that address, no file is asked for, nothing is sent and a box gives the required
    // address.
    QTest::newRow("pado without address") << 16 << false << false << "" << "";
    // With Shift held, model 16 skips the network question and file choice, sends the bootloader
    // request and then closes the program.
    QTest::newRow("pado with shift") << 16 << true << true << "" << "boot";
}

void TestOptionsBasePanel::firmwareUpdate()
{
    QFETCH(int, model);
    QFETCH(bool, shift);
    QFETCH(bool, magicAddress);
    QFETCH(QString, filter);
    QFETCH(QString, request);
    Bench bench{uint16_t(model)};
    // chosenFile is the path the panel takes as picked, and askedFilter records the filter it
    // asked with.
    bench.panel->chosenFile = bench.settingsDir.filePath(QStringLiteral("fw/new.tgz"));
    // modifiers sets the keyboard state the click is read with, so Shift can be tested without a
    // real key press.
    bench.panel->modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    int questions = 0;
    // The signal returns a value, and with this direct connection the lambda's return is what the
    // panel gets. The counter checks how often it asks.
    connect(bench.panel, &widget_options_base::CheckIfCurrentNetworkCardHasTheZqMagicIP, [&] {
        ++questions;
        return magicAddress;
    });
    QSignalSpy rpi(bench.panel, &widget_options_base::PutDeviceInBootloaderModeAndStartUpdateProcessRPI);
    QSignalSpy update(bench.panel, &widget_options_base::PutDeviceInBootloaderModeAndStartUpdateProcess);
    QSignalSpy boot(bench.panel, &widget_options_base::PutDeviceInBootloaderMode);
    QSignalSpy close(bench.panel, &widget_options_base::CloseApplication);
    const SeenMessageBox seen = answerMessageBoxes([&] { bench.find<QPushButton>("btnUpdateDevice")->click(); },
                                                   [](QMessageBox *box) {
                                                       QAbstractButton *yes = box->button(QMessageBox::Yes);
                                                       (yes ? yes : box->button(QMessageBox::Ok))->click();
                                                   });
    // The network question is skipped for model 27 and whenever Shift is held.
    QCOMPARE(questions, model == 27 || shift ? 0 : 1);
    QCOMPARE(bench.panel->askedFilter, filter);
    QCOMPARE(rpi.count(), request == QLatin1String("rpi") ? 1 : 0);
    QCOMPARE(update.count(), request == QLatin1String("update") ? 1 : 0);
    QCOMPARE(boot.count(), request == QLatin1String("boot") ? 1 : 0);
    QCOMPARE(close.count(), request == QLatin1String("boot") ? 1 : 0);
    if (request.isEmpty())
        QCOMPARE(seen.text, QStringLiteral("The IP address of the PC's network card must be set to 172.20.0.1 for "
                                           "device firmware updates"));
    // When an update starts, the chosen file's folder becomes the default firmware path and the
    // holder is hidden.
    if (request == QLatin1String("rpi") || request == QLatin1String("update")) {
        QCOMPARE(AppSettings().ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH),
                 bench.settingsDir.filePath(QStringLiteral("fw")));
        QVERIFY(!bench.holder.isVisible());
    }
}

// Update closes the dialog (Shift+Update the program) without writing: its question, asked before
// anything is sent, says that the edits the dialog holds are lost (changes Apply would write, or
// edits a refused field holds back), only when there are some. Its Yes leaves the close nothing to
// ask; its No sends nothing and keeps the edits.
void TestOptionsBasePanel::updateQuestionNamesTheDiscardedChanges_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("edits");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    const QString closing = QStringLiteral("The device will be put in firmware update mode, and this program will be "
                                           "closed, are you sure to continue?");
    const QString updating = QStringLiteral("The device will be put in firmware update mode, are you sure to continue?");
    const QString discarded = QStringLiteral("\n\nThe changes not applied will be discarded.");
    for (const bool yes : {true, false}) {
        const char *answer = yes ? "yes" : "no";
        QTest::addRow("shift, nothing to apply, %s", answer) << true << "none" << yes << closing;
        QTest::addRow("shift, changes not applied, %s", answer) << true << "apply" << yes << closing + discarded;
        QTest::addRow("shift, edits held back, %s", answer) << true << "held" << yes << closing + discarded;
        QTest::addRow("nothing to apply, %s", answer) << false << "none" << yes << updating;
        QTest::addRow("changes not applied, %s", answer) << false << "apply" << yes << updating + discarded;
        QTest::addRow("edits held back, %s", answer) << false << "held" << yes << updating + discarded;
    }
}

void TestOptionsBasePanel::updateQuestionNamesTheDiscardedChanges()
{
    QFETCH(bool, shift);
    QFETCH(QString, edits);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    Bench bench;
    bench.panel->modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    bench.panel->chosenFile = bench.settingsDir.filePath(QStringLiteral("fw/new.zqfw"));
    // Always answers that the address is present, so every row reaches the question.
    connect(bench.panel, &widget_options_base::CheckIfCurrentNetworkCardHasTheZqMagicIP, [] { return true; });
    // "held" marks edits a refused field holds back, and "apply" or "none" set Apply on or off.
    if (edits == QLatin1String("held"))
        bench.panel->HoldApplyChanges(true);
    else
        bench.panel->EnableApplyChangesButton(edits == QLatin1String("apply"), true);
    QStringList order;
    // Builds a slot that appends its label, so the order of the question and the signals can be
    // compared.
    const auto sent = [&order](const char *what) { return [&order, what] { order << QLatin1String(what); }; };
    connect(bench.panel, &widget_options_base::PutDeviceInBootloaderMode, sent("boot"));
    connect(bench.panel, &widget_options_base::PutDeviceInBootloaderModeAndStartUpdateProcess, sent("update"));
    connect(bench.panel, &widget_options_base::CloseApplication, sent("close program"));
    const SeenMessageBox seen = answerMessageBoxes([&] { bench.find<QPushButton>("btnUpdateDevice")->click(); },
                                                   [&](QMessageBox *box) {
                                                       order << QStringLiteral("asked");
                                                       // Every row's question offers Yes and No, so the
                                                       // button lookup finds one of them.
                                                       box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                                                   });
    // Exactly one box is shown, and its text and Warning icon are those of the question.
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, question);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    if (!yes) {
        QCOMPARE(order, QStringList{"asked"});
        // After No, Apply, held-back edits and the holder's visibility are all as they were.
        QCOMPARE(bench.panel->IsApplyChangesButtonEnabled(), edits == QLatin1String("apply"));
        QCOMPARE(bench.panel->HoldsBackEdits(), edits == QLatin1String("held"));
        QVERIFY(bench.holder.isVisible());
        return;
    }
    // Yes sends boot then close program with Shift, or update without it, each only after the
    // question.
    QCOMPARE(order, shift ? QStringList({"asked", "boot", "close program"}) : QStringList({"asked", "update"}));
    // The close that follows finds no edit left to ask about.
    QVERIFY(!bench.panel->IsApplyChangesButtonEnabled());
    QVERIFY(!bench.panel->HoldsBackEdits());
    // With Shift the holder stays visible, while a plain update hides it.
    QCOMPARE(bench.holder.isVisible(), shift);
}

void TestOptionsBasePanel::secondHolderTakesOver()
{
    Bench bench;
    // Keeps the first device's image, to show that edits on the second device leave it alone.
    const QByteArray firstImage = bench.edited;
    // A model 25 image sized by GENLIB__GetEepromSizeFromModelID, with submodel byte 0 so the name
    // reads Pafe.
    QByteArray edited = DeviceImage(GENLIB__GetEepromSizeFromModelID(25), 25, 1, 0, 0);
    edited[edited.size() - int(eeprom__base::DISTANCE_SUBMODEL)] = 0;
    QByteArray asRead = edited;
    uint16_t id = 200;
    unsigned char ip[4] = {192, 168, 1, 200};
    QString ipText = QStringLiteral("192.168.1.200");
    QWidget secondHolder;
    // The same panel is attached to a second device and a second holder, and takes its ID, IP and
    // buffers from now on.
    bench.panel->SetWidgetParameters(&id, ip, &ipText, Raw(edited), Raw(asRead), uint32_t(edited.size()),
                                     &bench.registry, &secondHolder, nullptr, false);
    QCOMPARE(bench.edit("txtDeviceDescription")->text(), QStringLiteral("Back door"));
    QCOMPARE(bench.label("lblDeviceModelName")->text(), QStringLiteral("Pafe"));
    PasteText(bench.edit("txtDeviceDescription"), QStringLiteral("Side door"));
    QStringList writes;
    unsigned char *handed = nullptr;
    connect(bench.panel, &widget_options_base::WriteAllDeviceEEPROM_AndFiles,
            [&](unsigned short writtenId, const QString &mac, bool, unsigned char *image, uint32_t size) {
                writes << QStringLiteral("%1 %2 %3").arg(writtenId).arg(mac).arg(size);
                handed = image;
            });
    // Apply writes the second device: ID 200, the other MAC and the second image's size.
    bench.panel->on_btnApplyAllChanges_clicked();
    QCOMPARE(writes, QStringList{QStringLiteral("200 %1 %2").arg(OtherMac).arg(edited.size())});
    // The engine gets a copy: an edit made while it writes does not reach that write.
    const QByteArray handedBefore = Bytes(handed, uint32_t(edited.size()));
    QCOMPARE(handedBefore, edited);
    PasteText(bench.edit("txtDeviceDescription"), QStringLiteral("Porch"));
    // The edit to "Porch" reaches the second edited buffer but not the handed image.
    QCOMPARE(Bytes(handed, uint32_t(edited.size())), handedBefore);
    PasteText(bench.edit("txtDeviceDescription"), QStringLiteral("Side door"));
    // Reads the description back from the second edited buffer through eeprom__base.
    QCOMPARE(eeprom__base(Raw(edited), uint32_t(edited.size())).Get_BaseSettings__Description(),
             QStringLiteral("Side door"));
    // None of these edits touched the first device's image.
    QCOMPARE(bench.edited, firstImage);
    // A result for the first device's ID 100 leaves the first as-read buffer as it was.
    bench.panel->OnWrite_EepromAndFiles_Esit(100, true);
    QCOMPARE(bench.asRead, firstImage);
}

void TestOptionsBasePanel::releasedPanelOutlivesItsHolder()
{
    Bench bench;
    // A dialog acting as holder, with a placeholder inside whose layout takes the panel.
    auto *dialog = new QWidget;
    auto *placeholder = new QWidget(dialog);
    // The layout is owned by the placeholder, which the dialog owns.
    new QVBoxLayout(placeholder);
    bench.panel->SetWidgetParameters(&bench.deviceId, bench.ip, &bench.ipText, Raw(bench.edited), Raw(bench.asRead),
                                     uint32_t(bench.edited.size()), &bench.registry, dialog, nullptr, false);
    placeholder->layout()->addWidget(bench.panel);
    // Only the holder may release it.
    bench.panel->ReleaseFromHolder(&bench.holder);
    QCOMPARE(bench.panel->parentWidget(), placeholder);
    // The real holder's release leaves the panel with no parent and takes it out of the layout.
    bench.panel->ReleaseFromHolder(dialog);
    QVERIFY(!bench.panel->parentWidget());
    QCOMPARE(placeholder->layout()->count(), 0);
    // QPointer is cleared if the panel is deleted, so it still being set after the dialog is gone
    // shows the panel survived.
    QPointer<widget_options_base> panel(bench.panel);
    delete dialog;
    QVERIFY(panel);
    // The panel no longer has a parent, and unique_ptr deletes it when the test returns.
    std::unique_ptr<widget_options_base> owned(bench.panel);
}

// Q_OBJECT is declared in this .cpp, so the moc output is included after the test main macro.
CORDANE_TEST_MAIN(TestOptionsBasePanel)
#include "tst_options_base_panel.moc"
