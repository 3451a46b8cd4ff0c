/*
 * Drives the DTMF settings panel by keyboard, paste and mouse, then checks what it shows, the
 * bytes it writes into the edited image and the report it emits. Each test builds a DtmfFixture.
 * The fixture seeds an as-read image, copies it to the edited one and finds the controls by object
 * name. Tests that change asRead copy it to edited again before calling Load. The three codes sit
 * in 0x10-byte slots from Base, and a flag byte follows at Base + 0x30. The panel stores '*' as
 * ':' and '#' as ';'.
 */
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "eeprom__section_sip_settings_dtmf.h"
#include "panel_test_support.h"
#include "widget_sip_settings_dtmf.h"
#include "TestRegistry.h"

using namespace PanelTest;
using DtmfSection = eeprom__section_sip_settings_dtmf;

// A device image pair whose codes are 11, 22 and 33 and whose flag byte is 0xF6 (SIP INFO on,
// RFC2833 off, other bits set).
struct DtmfFixture
{
    // Size is the image length given to DeviceImage and to the section view; Base is the section's
    // offset inside that image.
    static constexpr uint32_t Size = 0x8000;
    static constexpr uint32_t Base = 0x2650;

    explicit DtmfFixture(uint16_t model = 16)
    {
        asRead = DeviceImage(Size, model, 2, 0, 0);
        DtmfSection view(Raw(asRead), Size, Base);
        view.Set_SipSettingsDtmf__Relay1Code("11");
        view.Set_SipSettingsDtmf__Relay2Code("22");
        view.Set_SipSettingsDtmf__SwitchCameraCode("33");
        // Written after the codes so the byte is exactly 0xF6. In flagBoxesChangeOnlyTheirBit, bit
        // 0 (0x01) follows the RFC2833 box and bit 1 (0x02) the SIP INFO box.
        asRead[int(Base + 0x30)] = char(0xF6);
        edited = asRead;
        // The panel member is constructed before this body runs, so its children can be looked up
        // here; codes[i] is the edit for slot i.
        codes = {panel.findChild<QLineEdit *>("txtSipDtmf1"), panel.findChild<QLineEdit *>("txtSipDtmf2"),
                 panel.findChild<QLineEdit *>("txtSipDtmfSwitchCamera")};
        rfc2833 = panel.findChild<QCheckBox *>("chkEnableDtmfType_RFC2833");
        sipInfo = panel.findChild<QCheckBox *>("chkEnableDtmfType_SIPINFO");
        panel.show();
    }

    // The panel writes into edited. asRead is the reference: a code typed back to its stored bytes
    // gives report 0,1 and no changed style.
    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), Size, Base); }

    // The image as read with one code slot holding the given bytes and a NUL.
    QByteArray WithCode(int code, const QByteArray &bytes) const
    {
        // Replaces only bytes.size() + 1 bytes on a copy, so the rest of the slot keeps its
        // as-read bytes. For example, code 1 with "12" writes '1', '2' and a NUL at Base + 0x10 to
        // Base + 0x12.
        return QByteArray(asRead).replace(int(Base) + 0x10 * code, bytes.size() + 1, bytes + '\0');
    }

    QByteArray asRead;
    QByteArray edited;
    widget_sip_settings_dtmf panel;
    QList<QLineEdit *> codes;
    QCheckBox *rfc2833;
    QCheckBox *sipInfo;
};

class TestDtmfPanel : public QObject
{
    Q_OBJECT

private slots:
    // Only digits, '*' and '#' are kept ("1a*B2" shows "1*2"), and a ninth character is refused,
    // so a code holds at most eight.
    void typedCodesAreStoredWithTheDeviceMarks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("relay 1 star and hash") << 0 << "1*2#" << "1*2#" << QByteArray("1:2;");
        QTest::newRow("relay 2 only marks") << 1 << "*#*#" << "*#*#" << QByteArray(":;:;");
        QTest::newRow("camera digits") << 2 << "0987" << "0987" << QByteArray("0987");
        QTest::newRow("letters dropped as typed") << 0 << "1a*B2" << "1*2" << QByteArray("1:2");
        QTest::newRow("ninth character refused") << 1 << "123456789" << "12345678" << QByteArray("12345678");
        QTest::newRow("emptied") << 2 << "" << "" << QByteArray("");
    }
    void typedCodesAreStoredWithTheDeviceMarks()
    {
        QFETCH(int, code);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        DtmfFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_sip_settings_dtmf::EepromSection__DtmfParametersChanged);
        TypeText(f.codes[code], typed);
        QCOMPARE(f.codes[code]->text(), shown);
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.WithCode(code, stored)), QString());
        // In these tests the report is "1,1" after a change from the as-read bytes and "0,1" once
        // edited equals asRead again.
        QCOMPARE(LastReport(spy), QString("1,1"));
        QCOMPARE(f.codes[code]->styleSheet(), widget_settings_panel::ChangedStyleSheet(f.codes[code]));
    }

    void storedMarksShowAsStarAndHash()
    {
        DtmfFixture f;
        f.asRead = f.WithCode(0, ":1;");
        f.asRead = f.WithCode(2, ";;::");
        f.edited = f.asRead;
        f.Load();
        QCOMPARE(f.codes[0]->text(), QString("*1#"));
        QCOMPARE(f.codes[2]->text(), QString("##**"));
        // Typing the same code back changes nothing.
        QSignalSpy spy(&f.panel, &widget_sip_settings_dtmf::EepromSection__DtmfParametersChanged);
        // TypeText leaves "*1", one character short of the stored "*1#", so the field still
        // differs.
        TypeText(f.codes[0], "*1");
        QCOMPARE(LastReport(spy), QString("1,1"));
        // keyClicks appends the "#", bringing the text back to "*1#": the report drops to 0,1, the
        // style sheet clears and edited matches asRead byte for byte.
        QTest::keyClicks(f.codes[0], "#");
        QCOMPARE(LastReport(spy), QString("0,1"));
        QCOMPARE(f.codes[0]->styleSheet(), QString());
        QCOMPARE(f.edited, f.asRead);
    }

    void pastedTextKeepsOnlyDtmfCharacters_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and marks") << "a1-*b#9" << "1*#9";
        // Arabic-Indic three, superscript two and fullwidth three are Unicode digits but not DTMF
        // characters, so only the ASCII 1, 2 and # survive.
        QTest::newRow("other digits of Unicode") << QString::fromUtf8("1\u0663\u00b22\uff13#") << "12#";
        QTest::newRow("nothing usable") << "abc-+" << "";
        QTest::newRow("blanks") << " 1 2 " << "12";
    }
    void pastedTextKeepsOnlyDtmfCharacters()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        DtmfFixture f;
        f.Load();
        PasteText(f.codes[1], pasted);
        QCOMPARE(f.codes[1]->text(), kept);
        QCOMPARE(f.codes[1]->cursorPosition(), kept.length());
        QByteArray device = kept.toLatin1();
        device.replace('*', ':').replace('#', ';');
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.WithCode(1, device)), QString());
        QCOMPARE(widget_sip_settings_dtmf::DtmfCodeCharacters(pasted), kept);
    }

    void rowsPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("relayRows");
        QTest::addColumn<bool>("cameraRow");
        QTest::newRow("Pado") << 16 << true << true;
        QTest::newRow("PemoV") << 18 << true << true;
        QTest::newRow("Mesk") << 17 << false << false;
        QTest::newRow("Mavo") << 19 << false << false;
        QTest::newRow("Moru") << 21 << false << false;
        QTest::newRow("Corv") << 22 << false << false;
        QTest::newRow("Pafe") << 25 << true << false;
        QTest::newRow("Pilk") << 26 << true << false;
        QTest::newRow("Pava") << 28 << true << false;
        QTest::newRow("other") << 99 << true << true;
    }
    void rowsPerModel()
    {
        QFETCH(int, model);
        QFETCH(bool, relayRows);
        QFETCH(bool, cameraRow);
        DtmfFixture f{uint16_t(model)};
        // A previous load for another model must not leave its rows hidden.
        DtmfFixture intercom(17);
        f.panel.SetWidgetParameters(Raw(intercom.edited), Raw(intercom.asRead), f.Size, f.Base);
        f.Load();
        QCOMPARE(f.codes[0]->isVisible(), relayRows);
        QCOMPARE(f.panel.findChild<QLabel *>("lblSipDtmf1")->isVisible(), relayRows);
        QCOMPARE(f.codes[1]->isVisible(), relayRows);
        QCOMPARE(f.panel.findChild<QLabel *>("lblSipDtmf2")->isVisible(), relayRows);
        QCOMPARE(f.codes[2]->isVisible(), cameraRow);
        QCOMPARE(f.panel.findChild<QLabel *>("lblSipDtmfSwitchCamera")->isVisible(), cameraRow);
        QVERIFY(f.rfc2833->isVisible());
        QVERIFY(f.sipInfo->isVisible());
    }

    void hiddenCodeKeepsItsStoredBytes()
    {
        // Model 28 hides the camera row. Its stored "9A:" holds a letter the panel would drop, and
        // typing into relay 1 must not rewrite that hidden slot.
        DtmfFixture f(28);
        // A stored camera code with characters the panel would drop.
        f.asRead = f.WithCode(2, "9A:");
        f.edited = f.asRead;
        f.Load();
        TypeText(f.codes[0], "5");
        QCOMPARE(ModelImageCheck::Differences(f.edited, f.WithCode(0, "5")), QString());
    }

    void flagBoxesChangeOnlyTheirBit_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("flags");
        // From 0xF6, switching RFC2833 on sets bit 0 (0xF7) and switching SIP INFO off clears bit
        // 1 (0xF4); every other bit keeps its loaded value.
        QTest::newRow("RFC2833 on") << "rfc2833" << 0xF7;
        QTest::newRow("SIP INFO off") << "sipinfo" << 0xF4;
    }
    void flagBoxesChangeOnlyTheirBit()
    {
        QFETCH(QString, box);
        QFETCH(int, flags);
        DtmfFixture f;
        f.Load();
        QVERIFY(!f.rfc2833->isChecked());
        QVERIFY(f.sipInfo->isChecked());
        QSignalSpy spy(&f.panel, &widget_sip_settings_dtmf::EepromSection__DtmfParametersChanged);
        QCheckBox *clicked = box == "rfc2833" ? f.rfc2833 : f.sipInfo;
        QTest::mouseClick(clicked, Qt::LeftButton);
        QByteArray expected = f.asRead;
        expected[int(f.Base + 0x30)] = char(flags);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(LastReport(spy), QString("0,1"));
        QCOMPARE(f.edited, f.asRead);
    }
};

CORDANE_TEST_MAIN(TestDtmfPanel)
#include "tst_dtmf_panel.moc"
