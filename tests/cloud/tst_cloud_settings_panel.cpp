/*
 * Tests the cloud settings panel against device images built per model: each test fills an image
 * with fixed base, cloud and, where the model has one, SIP values, copies it into an edited twin,
 * and hands both to the panel through load(). Checks read child widgets by object name, a spy on
 * the parameters-changed signal, and the bytes of the edited image, which may differ from the
 * device image only where the panel accepted an edit. zbarimg, pdftotext and pdftoppm read back
 * the QR Code and the printed sheet, and a peer started once in initTestCase is given the control
 * line naming the installer login that the unlink tests use. init builds a fresh panel for every
 * test and cleanup deletes it, so each test must call makeDevice before load.
 */
#include "QueltCloudClient.h"
#include "appsettings.h"
#include "cloud_peer.h"
#include "eeprom__outdoor_panel_fields.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "form_login.h"
#include "reportscreen.h"
#include "widget_zq_cloud_settings.h"
#include "../panels/panel_test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include "TestRegistry.h"

using namespace PanelTest;

namespace {
// The binding code most tests store; the sheet test looks for it in the PDF text and in the
// rendered page.
const QString kBindingCode = "QB7F3A9C2E4D1B6058A7C3E9F1D2B4A6";

// Image size and section start offsets for one model; a sipBase of zero means the model has no
// cloud SIP section, and makeDevice, load and editedPort all rely on that.
struct ModelPlace
{
    uint32_t size;
    uint32_t cloudBase;
    uint32_t sipBase;
};

// Models sharing a layout share a case; any model not listed, such as 17, 19 or 21, falls to the
// default of 32768 bytes with no SIP section.
ModelPlace placeOf(uint16_t model)
{
    switch (model) {
    case 16:
    case 18:
        return {32768, 0x2700, 0x17B0};
    case 25:
    case 26:
    case 28:
        return {131072, 0x2700, 0x17B0};
    case 24:
    case 27:
        return {131072, 0x2E50, 0};
    case 22:
        return {32768, 0x1100, 0};
    case 20:
        return {8192, 0x940, 0};
    default:
        return {32768, 0x2E50, 0};
    }
}

// Waits up to 30 seconds; *ok is true only for a normal exit with code 0, yet the trimmed standard
// output is returned either way, so callers must check ok.
QString runTool(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Reads a QR Code from the picture with zbarimg, after enlarging it with a white quiet zone.
QString decodeQr(const QImage &picture, const QString &folder, int scale)
{
    // Each side is multiplied by scale and gains 40 white pixels on both edges: a 61-pixel label
    // at scale 8 becomes 488 + 80 = 568 pixels square.
    QImage framed(picture.width() * scale + 80, picture.height() * scale + 80, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    // Fast transformation does no smoothing, so each module becomes a sharp block of scale by
    // scale pixels that the decoder can read.
    painter.drawImage(40, 40, picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.end();
    const QString png = folder + "/qr.png";
    framed.save(png);
    bool ok = false;
    // --raw prints only the decoded data and --quiet drops the status line, so the output can be
    // compared directly with the expected code.
    const QString decoded = runTool("zbarimg", {"--quiet", "--raw", png}, &ok);
    // A failed decode yields an empty string, which then fails the caller's comparison with the
    // expected code.
    return ok ? decoded : QString();
}

// The panel with its sheet file chosen by the test.
class SheetPanel : public widget_zq_cloud_settings
{
public:
    using widget_zq_cloud_settings::widget_zq_cloud_settings;
    // The path the override hands back; sheetNotChosen clears it to act out a chooser closed
    // without a choice.
    QString chosen;
    // The start folder the panel offered, kept for sheet() to compare with the stored setting.
    QString startFolder;
    // Counts calls so sheetNotChosen can check the chooser was asked exactly once.
    int asked = 0;

protected:
    // Replaces the file dialog so the tests need no user input: it records the request and returns
    // chosen.
    QString ChooseSheetFile(const QString &folder) override
    {
        ++asked;
        startFolder = folder;
        return chosen;
    }
};
}

// The cloud panel over real device images: badge, heights, ports, marks, QR Code, sheet, unlink.
class TestCloudSettingsPanel : public QObject
{
    Q_OBJECT

private:
    // Store directory for AppSettings for the whole run, so a setting written by one test is still
    // there for later ones.
    QTemporaryDir settingsFolder;
    // Receives the PNGs and PDFs made by the QR Code and sheet tests.
    QTemporaryDir outputFolder;
    // Started once in initTestCase and kept for every test that logs in.
    CloudPeer peer;
    // Parent of each panel; the unlink test checks that it is disabled while an unlink is under
    // way.
    QWidget owner;
    // Created in init and deleted in cleanup, so no test sees another test's panel.
    SheetPanel *panel = nullptr;
    // The image the panel may write to; right after makeDevice it equals device, so any difference
    // afterwards is a write by the panel.
    QByteArray edited;
    // The reference image; the tests compare edited against it and never change it after
    // makeDevice.
    QByteArray device;
    // Model of the current images; load and editedPort take their offsets from it through placeOf.
    uint16_t model = 0;

    // Looks a panel child up by object name; a misspelt name gives null rather than a failed
    // check.
    template <typename T> T *child(const char *name) const { return panel->findChild<T *>(name); }
    QLineEdit *sipPort() const { return child<QLineEdit>("txtLocalSipPort"); }
    QLineEdit *audioPort() const { return child<QLineEdit>("txtLocalRtpAudioPort"); }
    QLineEdit *videoPort() const { return child<QLineEdit>("txtLocalRtpVideoPort"); }
    // The one label that carries every port warning; hidden means the panel found no problem.
    QLabel *warnings() const { return child<QLabel>("lblUdpPorts__Warnings"); }

    // A device image of the model with the cloud values the tests read; both images equal.
    void makeDevice(uint16_t deviceModel, int major, int minor, int patch, uint32_t siteId, uint8_t lastMacByte = 0x0A,
                    const QString &bindingCode = kBindingCode)
    {
        // Stored first because load and editedPort later read the layout from it.
        model = deviceModel;
        const ModelPlace place = placeOf(model);
        device = DeviceImage(place.size, model, major, minor, patch);
        eeprom__base base(Raw(device), place.size);
        // Only the last MAC byte varies, because localPortRange expects it to select the local
        // port range.
        const unsigned char mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, lastMacByte};
        // The setters below work on device's bytes, so edited is copied only after all of them
        // have run.
        base.Set_BaseSettings__MacAddress(mac);
        base.Set_BaseSettings__DeviceID(101);
        base.Set_BaseSettings__IpAddress_Str("192.168.1.102");
        base.Set_BaseSettings__Description("Garden gate");
        eeprom__section_quelt_cloud_settings cloud(Raw(device), place.size, place.cloudBase);
        cloud.Set_SiteID(siteId);
        cloud.Set_DeviceBindingCode(bindingCode);
        // Only models with a SIP section get server, local port and broker values; linkedServers
        // expects the others to show "-" for these.
        if (place.sipBase) {
            eeprom__section_quelt_cloud_sip_settings sip(Raw(device), place.size, place.sipBase);
            sip.Set_QueltCloudSipSettings__ServerIpAddress_Str("10.1.2.3");
            sip.Set_QueltCloudSipSettings__ServerListenPort(5070);
            sip.Set_QueltCloudSipSettings__LocalSipPort(5060);
            sip.Set_QueltCloudSipSettings__LocalRtpAudioPort(7078);
            sip.Set_QueltCloudSipSettings__LocalRtpVideoPort(9078);
            eeprom__outdoor_panel_fields::Set_MqttBrokerIp(base, "10.9.8.7");
            eeprom__outdoor_panel_fields::Set_MqttBrokerListenPort(base, "1883");
        } else if (model == 20) {
            base.Set_IpAddressOnEEPROM_Str(0x8B1, "10.9.8.6");
            base.Set_WordOnEEPROM(0x8C0, 8883);
        }
        // Copied last so both images start equal, which every later comparison of edited with
        // device depends on.
        edited = device;
    }

    // Calling it again reloads the same images; offline is passed through, and the offline unlink
    // row expects only the refusal box when it is true.
    void load(bool offline = false)
    {
        const ModelPlace place = placeOf(model);
        // The panel receives the edited image first and the device image second, along with the
        // size and both section offsets of the model.
        panel->SetWidgetParameters(Raw(edited), Raw(device), place.size, place.cloudBase, place.sipBase, &owner,
                                   offline);
    }

    // Reads a big-endian 16-bit word of the SIP section of edited: bytes 0x13 and 0xC4 give 0x13C4
    // = 5060. It has meaning only for models whose sipBase is not zero.
    uint16_t editedPort(uint32_t offset) const
    {
        const uint32_t address = placeOf(model).sipBase + offset;
        // The uint8_t casts keep QByteArray's signed char from sign extending, which would spoil
        // any byte above 127.
        return uint16_t((uint8_t(edited[address]) << 8) | uint8_t(edited[address + 1]));
    }

    QString unlinkButtonText() const { return child<QPushButton>("btnDisconnectFromQueltCloud")->text(); }

private slots:
    void initTestCase()
    {
        // Points QStandardPaths at test locations so the run does not touch the user's real files.
        QStandardPaths::setTestModeEnabled(true);
        AppSettings::Set_StoreDirectory(settingsFolder.path());
        ReportScreen::setDotsPerInch(96);
        // The peer must start before the control line can be sent; both must succeed for the
        // unlink tests.
        QVERIFY(peer.start());
        QVERIFY(peer.control("user installer s3cret"));
    }

    void init()
    {
        // Logs out before every test so a login made by an unlink row does not carry into the next
        // test.
        QueltCloudClient::Logout();
        // An unlink that started leaves owner disabled, so it is enabled again before the next
        // panel is made.
        owner.setEnabled(true);
        panel = new SheetPanel(&owner);
        // Shown so the panel and any dialog it opens are visible, which the login driver's
        // isVisible check needs.
        owner.show();
    }

    void cleanup()
    {
        // Deleting the panel also drops the lambda connections the unlink test made to its
        // signals.
        delete panel;
        panel = nullptr;
    }

    void form()
    {
        // The fixed size and the hidden size button are checked before any load.
        QCOMPARE(panel->size(), QSize(811, 185));
        QCOMPARE(child<QGroupBox>("groupBox")->title(), QString("QUELT CLOUD"));
        QVERIFY(child<QPushButton>("btn__QR_Code_Size")->isHidden());
        QCOMPARE(child<QLabel>("lblQrCodeImage")->size(), QSize(61, 61));
    }

    // What a load shows, by link state and model.
    void badgeAndLayout_data()
    {
        QTest::addColumn<int>("deviceModel");
        QTest::addColumn<uint32_t>("siteId");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("qrShown");
        QTest::addColumn<bool>("portsEnabled");
        const QList<int> models = {16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28};
        const QList<int> sipModels = {16, 18, 25, 26, 28};
        // Every model unlinked: height 45, no QR Code, and port fields enabled only for models
        // with a SIP section.
        for (int each : models)
            QTest::newRow(qPrintable(QString("model %1 not linked").arg(each)))
                << each << 0u << 45 << false << sipModels.contains(each);
        // Linked models with no SIP section, apart from model 20, shrink to 79 and keep their
        // ports disabled.
        for (int each : {17, 19, 21, 22, 24, 27})
            QTest::newRow(qPrintable(QString("model %1 linked").arg(each))) << each << 77u << 79 << false << false;
        // Linked models with a SIP section grow to 185 with the port fields enabled.
        for (int each : {16, 18, 25, 26, 28})
            QTest::newRow(qPrintable(QString("model %1 linked").arg(each))) << each << 77u << 185 << false << true;
        // Model 20 is the only row that shows the QR Code and its PDF button; it also grows to
        // 185, but with ports disabled.
        QTest::newRow("model 20 linked") << 20 << 77u << 185 << true << false;
    }

    void badgeAndLayout()
    {
        QFETCH(int, deviceModel);
        QFETCH(uint32_t, siteId);
        QFETCH(int, height);
        QFETCH(bool, qrShown);
        QFETCH(bool, portsEnabled);
        // Firmware 2.5.0 for every row, so only the model and the site ID change what is shown.
        makeDevice(uint16_t(deviceModel), 2, 5, 0, siteId);
        load();
        auto *badge = child<QLabel>("lblQueltCloudStatus");
        QCOMPARE(badge->text(), QString(siteId ? "Linked to the Quelt Cloud" : "Not Linked to the Quelt Cloud"));
        QVERIFY(badge->styleSheet().contains(siteId ? "background-color : green" : "background-color : red"));
        QCOMPARE(child<QPushButton>("btnDisconnectFromQueltCloud")->isEnabled(), siteId != 0);
        QCOMPARE(unlinkButtonText(), QString("Unlink from Quelt Cloud"));
        // The height is also checked as minimum and maximum, so the group box cannot be resized
        // away from it.
        QCOMPARE(child<QGroupBox>("groupBox")->height(), height);
        QCOMPARE(child<QGroupBox>("groupBox")->minimumHeight(), height);
        QCOMPARE(child<QGroupBox>("groupBox")->maximumHeight(), height);
        QCOMPARE(!child<QPushButton>("btnCreateQrCodePdf")->isHidden(), qrShown);
        QCOMPARE(!child<QLabel>("lblQrCodeImage")->pixmap(Qt::ReturnByValue).isNull(), qrShown);
        QCOMPARE(sipPort()->isEnabled(), portsEnabled);
        QCOMPARE(audioPort()->isEnabled(), portsEnabled);
        QCOMPARE(videoPort()->isEnabled(), portsEnabled);
        QVERIFY(warnings()->isHidden());
    }

    void localPortRange_data()
    {
        QTest::addColumn<int>("deviceModel");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("lastMacByte");
        QTest::addColumn<QString>("range");
        // The rows fit start = 20000 + 50 × last MAC byte with a width of 50: 0x00 gives 20000,
        // 0x0A gives 20500, 0xFF gives 32750. Older firmware and model 17 show 59000 - 59500
        // instead.
        QTest::newRow("Pado 1.9.9") << 16 << "1.9.9" << 0x0A << "59000 - 59500";
        QTest::newRow("Pado 2.0.3") << 16 << "2.0.3" << 0x0A << "20500 - 20549";
        QTest::newRow("PemoV 2.0.2") << 18 << "2.0.2" << 0xFF << "59000 - 59500";
        QTest::newRow("PemoV 2.0.3 FF") << 18 << "2.0.3" << 0xFF << "32750 - 32799";
        QTest::newRow("Bilo FF") << 20 << "1.0.0" << 0xFF << "32750 - 32799";
        QTest::newRow("Pava 00") << 28 << "1.0.0" << 0x00 << "20000 - 20049";
        QTest::newRow("Mesk keeps the form's text") << 17 << "3.0.0" << 0x0A << "59000 - 59500";
    }

    void localPortRange()
    {
        QFETCH(int, deviceModel);
        QFETCH(QString, firmware);
        QFETCH(int, lastMacByte);
        QFETCH(QString, range);
        // The firmware text must have three dot-separated parts, or the indexing below runs out of
        // range.
        const QStringList version = firmware.split('.');
        makeDevice(uint16_t(deviceModel), version[0].toInt(), version[1].toInt(), version[2].toInt(), 77,
                   uint8_t(lastMacByte));
        load();
        QCOMPARE(child<QLabel>("lblDeviceMqttLocalPort")->text(), range);
    }

    void linkedServers_data()
    {
        QTest::addColumn<int>("deviceModel");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<bool>("editable");
        const QStringList door = {"10.1.2.3", "5070", "10.9.8.7", "1883"};
        // Pado 1.2.0 shows and allows editing of the ports, while 1.1.0 shows "-" with the fields
        // disabled.
        QTest::newRow("Pado 1.2.0") << 16 << "1.2.0" << door << QStringList({"5060", "7078", "9078"}) << true;
        QTest::newRow("Pado 1.1.0") << 16 << "1.1.0" << door << QStringList({"-", "-", "-"}) << false;
        QTest::newRow("PemoV old firmware") << 18 << "1.0.0" << door << QStringList({"5060", "7078", "9078"}) << true;
        QTest::newRow("Pafe") << 25 << "1.0.0" << door << QStringList({"5060", "7078", "9078"}) << true;
        QTest::newRow("Pava") << 28 << "1.0.0" << door << QStringList({"5060", "7078", "9078"}) << true;
        QTest::newRow("Bilo") << 20 << "1.0.0" << QStringList({"-", "-", "10.9.8.6", "8883"})
                              << QStringList({"-", "-", "-"}) << false;
    }

    void linkedServers()
    {
        QFETCH(int, deviceModel);
        QFETCH(QString, firmware);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, ports);
        QFETCH(bool, editable);
        const QStringList version = firmware.split('.');
        makeDevice(uint16_t(deviceModel), version[0].toInt(), version[1].toInt(), version[2].toInt(), 77);
        // The spy is made before load, so any signal sent while loading would be caught; none is
        // expected, and edited must still equal device.
        QSignalSpy changes(panel, &widget_zq_cloud_settings::EepromSection__ZqCloudParametersChanged);
        load();
        QCOMPARE(QStringList({child<QLabel>("lblSipServerIP")->text(), child<QLabel>("lblSipServerListenPort")->text(),
                              child<QLabel>("lblMqttBrokerIP")->text(), child<QLabel>("lblMqttBrokerListenPort")->text()}),
                 labels);
        QCOMPARE(QStringList({sipPort()->text(), audioPort()->text(), videoPort()->text()}), ports);
        QCOMPARE(sipPort()->isEnabled(), editable);
        QVERIFY(changes.isEmpty());
        QCOMPARE(edited, device);
    }

    // Typing into one port field: warning, report and what reaches the edited image.
    void portEdits_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<bool>>("marked");
        // report is what LastReport makes of the last signal; the rows expect "1,1" for an
        // accepted edit and "1,0" for a refused one, and only accepted changed fields are marked.
        QTest::newRow("port 2 is refused") << QStringList({"2", "", ""}) << "WRONG PORT(s)" << "1,0"
                                           << QList<int>({5060, 7078, 9078}) << QList<bool>({false, false, false});
        // 65500 is the highest value the rows accept and 65501 is refused, as is 2.
        QTest::newRow("65500 is taken") << QStringList({"65500", "", ""}) << "" << "1,1"
                                        << QList<int>({65500, 7078, 9078}) << QList<bool>({true, false, false});
        QTest::newRow("65501 is refused") << QStringList({"65501", "", ""}) << "WRONG PORT(s)" << "1,0"
                                          << QList<int>({5060, 7078, 9078}) << QList<bool>({false, false, false});
        QTest::newRow("audio port 8000") << QStringList({"", "8000", ""}) << "" << "1,1"
                                         << QList<int>({5060, 8000, 9078}) << QList<bool>({false, true, false});
        // Once the SIP field is refused, the audio value 8000 typed afterwards is expected not to
        // reach the image either.
        QTest::newRow("bad SIP port leaves the later fields alone")
            << QStringList({"2", "8000", ""}) << "WRONG PORT(s)" << "1,0" << QList<int>({5060, 7078, 9078})
            << QList<bool>({false, false, false});
        // Equal ports are written into the image but still reported as refused, with their own
        // warning text.
        QTest::newRow("two equal ports are written and refused")
            << QStringList({"", "5060", "6000"}) << "USE DIFFERENT PORT" << "1,0" << QList<int>({5060, 5060, 6000})
            << QList<bool>({false, false, false});
        QTest::newRow("letters") << QStringList({"", "", "90a"}) << "WRONG PORT(s)" << "1,0"
                                 << QList<int>({5060, 7078, 9078}) << QList<bool>({false, false, false});
    }

    void portEdits()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, warning);
        QFETCH(QString, report);
        QFETCH(QList<int>, stored);
        QFETCH(QList<bool>, marked);
        makeDevice(16, 2, 5, 0, 77);
        load();
        // Made after load so only the typed edits are counted.
        QSignalSpy changes(panel, &widget_zq_cloud_settings::EepromSection__ZqCloudParametersChanged);
        const QList<QLineEdit *> edits = {sipPort(), audioPort(), videoPort()};
        // Fields are filled in the order SIP, audio, video, so a refusal in an earlier field can
        // affect the later ones; an empty entry leaves its field untouched.
        for (int index = 0; index < 3; ++index)
            if (!typed[index].isEmpty())
                PasteText(edits[index], typed[index]);
        QCOMPARE(LastReport(changes), report);
        QCOMPARE(!warnings()->isHidden(), !warning.isEmpty());
        if (!warning.isEmpty())
            QCOMPARE(warnings()->text(), warning);
        // The SIP, audio and video ports are the words at offsets 0x102, 0x106 and 0x108 of the
        // SIP section.
        QCOMPARE(QList<int>({editedPort(0x102), editedPort(0x106), editedPort(0x108)}), stored);
        for (int index = 0; index < 3; ++index)
            QCOMPARE(!edits[index]->styleSheet().isEmpty(), marked[index]);
        // Only the three port words may change.
        QByteArray others = edited;
        const uint32_t sip = placeOf(16).sipBase;
        // Putting back the six bytes of those words from device means any other difference fails
        // the comparison below.
        for (uint32_t offset : {0x102u, 0x103u, 0x106u, 0x107u, 0x108u, 0x109u})
            others[int(sip + offset)] = device[int(sip + offset)];
        QCOMPARE(others, device);
    }

    void typingTheDeviceValueBackClearsTheMarks()
    {
        makeDevice(16, 2, 5, 0, 77);
        load();
        QSignalSpy changes(panel, &widget_zq_cloud_settings::EepromSection__ZqCloudParametersChanged);
        // The expected result holds only if TypeText replaces the field's text: 5061, backspace to
        // 506, then 0 to 5060, the device value.
        TypeText(sipPort(), "5061");
        QVERIFY(!sipPort()->styleSheet().isEmpty());
        QTest::keyClick(sipPort(), Qt::Key_Backspace);
        QTest::keyClick(sipPort(), Qt::Key_0);
        // "0,1" follows a return to the device's own value, unlike the "1,1" reported for a
        // changed one.
        QCOMPARE(LastReport(changes), QString("0,1"));
        QCOMPARE(sipPort()->styleSheet(), QString());
        QCOMPARE(edited, device);
    }

    void oneSignalPerKeystrokeAfterReloads()
    {
        makeDevice(25, 1, 0, 0, 77);
        load();
        // Three loads in a row must not stack up connections; one keystroke afterwards must still
        // give one signal.
        load();
        load();
        QSignalSpy changes(panel, &widget_zq_cloud_settings::EepromSection__ZqCloudParametersChanged);
        sipPort()->setFocus();
        // Moves the cursor to the end without selecting, so the key appends and the text becomes
        // 50601.
        sipPort()->end(false);
        QTest::keyClick(sipPort(), Qt::Key_1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(sipPort()->text(), QString("50601"));
    }

    // A reload after an edit shows the image again without warnings or marks.
    void reloadClearsWarningsAndMarks()
    {
        makeDevice(16, 2, 5, 0, 77);
        load();
        TypeText(sipPort(), "2");
        QVERIFY(!warnings()->isHidden());
        // A valid change marks the audio field, which the reload below must clear as well as the
        // warning.
        TypeText(audioPort(), "7079");
        load();
        QVERIFY(warnings()->isHidden());
        QCOMPARE(audioPort()->styleSheet(), QString());
        // After the reload the field shows the device value again, not the 2 typed before it.
        QCOMPARE(sipPort()->text(), QString("5060"));
    }

    // Without a cloud SIP section the port fields are disabled and nothing writes through them.
    void portFieldsWithoutCloudSipSection_data()
    {
        QTest::addColumn<int>("deviceModel");
        QTest::addColumn<uint32_t>("siteId");
        // Each of these models has a sipBase of zero in placeOf, whether or not it is linked.
        QTest::newRow("Mesk linked") << 17 << 77u;
        QTest::newRow("Corv not linked") << 22 << 0u;
        QTest::newRow("Bilo linked") << 20 << 77u;
        QTest::newRow("Kenu linked") << 24 << 77u;
    }

    void portFieldsWithoutCloudSipSection()
    {
        QFETCH(int, deviceModel);
        QFETCH(uint32_t, siteId);
        makeDevice(uint16_t(deviceModel), 2, 0, 0, siteId);
        load();
        QSignalSpy changes(panel, &widget_zq_cloud_settings::EepromSection__ZqCloudParametersChanged);
        for (QLineEdit *edit : {sipPort(), audioPort(), videoPort()}) {
            QVERIFY(!edit->isEnabled());
            // setText bypasses the disabled state, so the checks below show that the panel ignores
            // the change, not merely that typing is blocked.
            edit->setText("5000");
        }
        QVERIFY(changes.isEmpty());
        QVERIFY(warnings()->isHidden());
        QCOMPARE(edited, device);
    }

    // The binding code on the label, read back by zbarimg from the enlarged pixmap.
    void bindingQrCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("32 characters") << kBindingCode;
        QTest::newRow("short") << "QB-1";
        QTest::newRow("mixed") << "ab:CD/12 z";
    }

    void bindingQrCode()
    {
        QFETCH(QString, code);
        // Model 20 linked is the only case in which badgeAndLayout expects the label to hold a QR
        // Code.
        makeDevice(20, 1, 0, 0, 77, 0xFF, code);
        load();
        const QPixmap pixmap = child<QLabel>("lblQrCodeImage")->pixmap(Qt::ReturnByValue);
        // The pixmap must fill the 61 by 61 label exactly, leaving no scaled edges.
        QCOMPARE(pixmap.size(), QSize(61, 61));
        const QImage image = pixmap.toImage();
        // The one-module border is white all round.
        for (int i = 0; i < 61; ++i) {
            // A dark pixel on any edge would mean the symbol touches the border and loses its
            // quiet zone.
            QCOMPARE(image.pixel(i, 0), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(0, i), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(i, 60), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(60, i), qRgb(255, 255, 255));
        }
        // Enlarged eight times with an extra white frame, since the 61-pixel image is small for
        // the decoder.
        QCOMPARE(decodeQr(image, outputFolder.path(), 8), code);
    }

    void bindingCodeTheEncoderCannotTake()
    {
        // With an empty binding code the label is expected to keep its placeholder text and hold
        // no pixmap.
        makeDevice(20, 1, 0, 0, 77, 0xFF, "");
        load();
        QCOMPARE(child<QLabel>("lblQrCodeImage")->text(), QString("QR Code..."));
        QVERIFY(child<QLabel>("lblQrCodeImage")->pixmap(Qt::ReturnByValue).isNull());
    }

    // The sheet printed to PDF: its texts with pdftotext, its QR Code with zbarimg.
    void sheet()
    {
        makeDevice(20, 1, 0, 0, 77, 0xFF);
        load();
        // A file in a subfolder, so the folder stored afterwards can be told apart from the output
        // folder itself.
        panel->chosen = outputFolder.filePath("sheets/dev.pdf");
        QVERIFY(QDir(outputFolder.path()).mkpath("sheets"));
        // The chooser is expected to start in this stored folder and the setting to become the
        // chosen file's folder once the PDF is written.
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, "/start/here");
        // A count of zero means no message box appeared while the PDF was made.
        QCOMPARE(Press(child<QPushButton>("btnCreateQrCodePdf")).count, 0);
        QCOMPARE(panel->startFolder, QString("/start/here"));
        QCOMPARE(AppSettings().ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH),
                 outputFolder.filePath("sheets"));
        QVERIFY(child<QPushButton>("btnCreateQrCodePdf")->isEnabled());
        bool ok = false;
        // -layout keeps the printed order, and simplified collapses the spacing so the expected
        // phrases match whatever the spacing on the page.
        const QString text = runTool("pdftotext", {"-layout", panel->chosen, "-"}, &ok).simplified();
        QVERIFY(ok);
        for (const QString &expected : {QString("Binding Code of :"), QString("ID: 101"),
                                        QString("MacAddress: 00:1A:2B:3C:4D:FF"), QString("Ip: 192.168.1.102"),
                                        QString("Description: Garden gate"), "Binding Code : " + kBindingCode})
            QVERIFY2(text.contains(expected), qPrintable(text));
        const QString page = outputFolder.filePath("sheets/page");
        // Renders the page at 150 dpi; -singlefile writes page.png with no page number added,
        // which the zbarimg call relies on.
        runTool("pdftoppm", {"-r", "150", "-png", "-singlefile", panel->chosen, page}, &ok);
        QVERIFY(ok);
        runTool("zbarimg", {"--quiet", "--raw", page + ".png"}, &ok);
        QCOMPARE(runTool("zbarimg", {"--quiet", "--raw", page + ".png"}, &ok), kBindingCode);
    }

    void sheetNotChosen()
    {
        makeDevice(20, 1, 0, 0, 77, 0xFF);
        load();
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, "/start/here");
        panel->chosen.clear();
        // An empty choice must end quietly: no box, one question to the chooser, and the stored
        // folder left as it was.
        QCOMPARE(Press(child<QPushButton>("btnCreateQrCodePdf")).count, 0);
        QCOMPARE(panel->asked, 1);
        QCOMPARE(AppSettings().ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH), QString("/start/here"));
        QVERIFY(child<QPushButton>("btnCreateQrCodePdf")->isEnabled());
    }

    void sheetThatCouldNotBePrinted()
    {
        makeDevice(20, 1, 0, 0, 77, 0xFF);
        load();
        // The folder does not exist, so writing must fail; the test expects a critical box and no
        // file.
        panel->chosen = outputFolder.filePath("missing-folder/dev.pdf");
        const SeenMessageBox seen = Press(child<QPushButton>("btnCreateQrCodePdf"));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, QString("The QR Code PDF could not be created"));
        QVERIFY(!QFile::exists(panel->chosen));
        QVERIFY(child<QPushButton>("btnCreateQrCodePdf")->isEnabled());
    }

    // The unlink: offline refusal, the question, a login on the way, and the signals in order.
    void unlink_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QString>("loginPassword");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("emitted");
        const QString question = "Are you sure you want to unlink from the Quelt Cloud?";
        // Offline, the refusal box is the only one shown and nothing is emitted.
        QTest::newRow("offline") << true << true << true << "" << QStringList({widget_settings_panel::OfflineRefusalText()})
                                 << QStringList();
        QTest::newRow("answer no") << false << true << false << "" << QStringList({question}) << QStringList();
        // Already logged in, a yes answer starts the unlink straight away with the device ID 101
        // set by makeDevice.
        QTest::newRow("logged in") << false << true << true << "" << QStringList({question})
                                   << QStringList({"unlink 101"});
        QTest::newRow("login cancelled") << false << false << true << "" << QStringList({question}) << QStringList();
        // Not logged in, a successful login is reported first, with its own box, and only then
        // does the unlink start.
        QTest::newRow("login on the way") << false << false << true << "s3cret"
                                          << QStringList({question, "Verified Credentials!"})
                                          << QStringList({"login true", "unlink 101"});
    }

    void unlink()
    {
        QFETCH(bool, offline);
        QFETCH(bool, loggedIn);
        QFETCH(bool, answerYes);
        QFETCH(QString, loginPassword);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, emitted);
        // The session is made before load with the same credentials the peer was given in
        // initTestCase.
        if (loggedIn) {
            QueltCloudClient client;
            QCOMPARE(int(client.LoginToServer("installer", "s3cret")), 1);
        }
        // Model 25 with site 77 is linked, so the unlink button is enabled.
        makeDevice(25, 1, 0, 0, 77);
        load(offline);
        QStringList seen;
        // Each signal adds a line to seen, so the order of login and unlink can be compared with
        // the row.
        connect(panel, &widget_zq_cloud_settings::QueltCloud_LoginEsit, this,
                [&](bool ok) { seen << QString("login %1").arg(ok ? "true" : "false"); });
        connect(panel, &widget_zq_cloud_settings::StartUnlinkDeviceFromQueltCloud, this,
                [&](ushort id) { seen << QString("unlink %1").arg(id); });

        // Answers the boxes and, when it shows, the login dialog.
        QTimer loginDriver;
        // Polled every 20 ms because the login dialog may run its own event loop while the click
        // that opened it has not returned.
        loginDriver.setInterval(20);
        bool loginShown = false;
        connect(&loginDriver, &QTimer::timeout, this, [&] {
            auto *login = panel->findChild<form_login *>();
            // loginShown keeps the driver from acting on the same dialog twice.
            if (!login || !login->isVisible() || loginShown)
                return;
            loginShown = true;
            // An empty password in the row stands for cancelling the login.
            if (loginPassword.isEmpty()) {
                login->findChild<QPushButton *>("btnCancel")->click();
                return;
            }
            login->findChild<QLineEdit *>("txtUsername")->setText("installer");
            login->findChild<QLineEdit *>("txtPassword")->setText(loginPassword);
            login->findChild<QPushButton *>("btnLogin")->click();
        });
        loginDriver.start();
        // Performs the click, then answers each box: a question with Yes gets the row's answer,
        // and any other box gets OK.
        const SeenMessageBox shown = answerMessageBoxes(
            [&] { child<QPushButton>("btnDisconnectFromQueltCloud")->click(); },
            [&](QMessageBox *box) {
                if (box->button(QMessageBox::Yes))
                    box->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
                else
                    pressOk(box);
            });
        loginDriver.stop();
        QCOMPARE(shown.texts, boxes);
        QCOMPARE(seen, emitted);
        // The login dialog is expected only online, without a session, and after a yes.
        QCOMPARE(loginShown, !loggedIn && !offline && answerYes);
        const bool started = !emitted.isEmpty();
        // A started unlink disables owner and changes the button text; without one, both stay as
        // they were.
        QCOMPARE(owner.isEnabled(), !started);
        QCOMPARE(unlinkButtonText(), QString(started ? "Unlinking from Quelt Cloud..." : "Unlink from Quelt Cloud"));
        if (started) {
            // The owner enables itself and reloads once the engine reports the end.
            owner.setEnabled(true);
            load();
            QCOMPARE(unlinkButtonText(), QString("Unlink from Quelt Cloud"));
        }
    }
};

CORDANE_TEST_MAIN(TestCloudSettingsPanel)
#include "tst_cloud_settings_panel.moc"
