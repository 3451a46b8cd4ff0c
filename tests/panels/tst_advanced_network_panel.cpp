/*
 * Checks the advanced network panel against device images built by AdvancedNetworkImage. It covers
 * which model and firmware may edit the keep-alive mode, the ping address and the ESD protection,
 * what each edit writes into the section at Base, and what the panel reports through
 * EepromSection__AdvancedNetworkParametersChanged. NetworkFixture keeps two copies of one image:
 * asRead, as read from the device, and edited, the working copy. Load hands both to the panel, and
 * the panel writes into edited. By the offsets the tests use, the mode is at Base, the ping
 * address in four bytes at Base + 2, three two-byte time-outs at 0x08, 0x0A and 0x0C, and the
 * protection flag at Base + 0x10. On a supported device the first press after each load brings a
 * caution box.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "eeprom__section_network_advanced_settings.h"
#include "advanced_network_image.h"
#include "panel_button_click.h"
#include "panel_test_support.h"
#include "widget_advanced_network_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using AdvancedNetworkSection = eeprom__section_network_advanced_settings;

// A device image pair of AdvancedNetworkImage.
struct NetworkFixture
{
    // The size of the whole image is passed with the section's start; the offsets in the tests are
    // relative to Base.
    static constexpr uint32_t Size = 0x8000;
    static constexpr uint32_t Base = 0x2900;

    // The defaults give model 16 with firmware 2.0.0, which the panel supports, as the edits in
    // the default-fixture tests show.
    explicit NetworkFixture(uint16_t model = 16, int major = 2, int minor = 0, int patch = 0)
    {
        asRead = AdvancedNetworkImage::Image(model, major, minor, patch);
        // edited starts as a copy of asRead, so comparing the two shows every byte the panel
        // wrote.
        edited = asRead;
        // The widget pointers are looked up once, before the panel is shown; the panel owns the
        // widgets, so the pointers stay valid while the fixture lives.
        mode = panel.findChild<QComboBox *>("cmbKeepAliveMode");
        address = panel.findChild<QLineEdit *>("txtDeviceToPingIP");
        addressLabel = panel.findChild<QLabel *>("lblDeviceToPingIP");
        warning = panel.findChild<QLabel *>("lblDeviceToPingIP__Warnings");
        protection = panel.findChild<QCheckBox *>("chkEnableEthEsdProtection");
        defaults = panel.findChild<QPushButton *>("btnRestoreDefaultValues");
        panel.show();
    }

    // The panel writes into edited, which the tests read back directly. Load may be called more
    // than once, and each call arms the caution again.
    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), Size, Base); }
    // Reads length bytes of the working copy at Base + offset; Field(2, 4) is the ping address.
    QByteArray Field(uint32_t offset, int length) const { return edited.mid(int(Base + offset), length); }

    // The device's bytes; tests change them before Load to model what was read.
    QByteArray asRead;
    QByteArray edited;
    widget_advanced_network_settings panel;
    QComboBox *mode;
    QLineEdit *address;
    QLabel *addressLabel;
    QLabel *warning;
    QCheckBox *protection;
    QPushButton *defaults;
};

class TestAdvancedNetworkPanel : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a model number, firmware as major.minor.patch, and whether the panel allows
    // the settings. The paired rows sit just below and at the first allowed version. Models 23 and
    // 99 are refused even at 9.9.9, and models 20, 22 and 25 to 28 are allowed even at 0.0.0.
    void gateByModelAndFirmware_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("supported");
        QTest::newRow("Pado 1.1.9") << 16 << "1.1.9" << false;
        QTest::newRow("Pado 1.2.0") << 16 << "1.2.0" << true;
        QTest::newRow("PemoV 1.1.255") << 18 << "1.1.255" << false;
        QTest::newRow("PemoV 1.2.0") << 18 << "1.2.0" << true;
        QTest::newRow("Mesk 1.0.9") << 17 << "1.0.9" << false;
        QTest::newRow("Mesk 1.1.0") << 17 << "1.1.0" << true;
        QTest::newRow("Mavo 1.1.0") << 19 << "1.1.0" << true;
        QTest::newRow("Moru 1.0.0") << 21 << "1.0.0" << false;
        QTest::newRow("Kenu 1.1.2") << 24 << "1.1.2" << false;
        QTest::newRow("Kenu 1.1.3") << 24 << "1.1.3" << true;
        QTest::newRow("Bilo 0.0.0") << 20 << "0.0.0" << true;
        QTest::newRow("Corv 0.0.0") << 22 << "0.0.0" << true;
        QTest::newRow("Pafe 0.0.0") << 25 << "0.0.0" << true;
        QTest::newRow("Pilk 0.0.0") << 26 << "0.0.0" << true;
        QTest::newRow("Kebo 0.0.0") << 27 << "0.0.0" << true;
        QTest::newRow("Pava 0.0.0") << 28 << "0.0.0" << true;
        QTest::newRow("Tarm 9.9.9") << 23 << "9.9.9" << false;
        QTest::newRow("unknown 9.9.9") << 99 << "9.9.9" << false;
    }
    void gateByModelAndFirmware()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(bool, supported);
        // Splits a text such as "1.2.0" into 1, 2 and 0 for the image's version fields.
        const QStringList v = firmware.split('.');
        NetworkFixture f(uint16_t(model), v[0].toInt(), v[1].toInt(), v[2].toInt());
        f.Load();
        // A copy kept to prove that the refused actions below write nothing.
        const QByteArray original = f.edited;
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        if (supported) {
            QCOMPARE(f.mode->currentIndex(), 2);
            QCOMPARE(f.address->text(), QString("192.168.1.50"));
            QVERIFY(f.address->isVisible());
            QVERIFY(f.protection->isChecked());
            // A keyboard choice on a supported device writes at once without a caution box: index
            // 0 becomes byte 0 at Base.
            ChooseByKeyboard(f.mode, 0);
            QCOMPARE(int(f.edited.at(int(f.Base))), 0);
            QCOMPARE(LastReport(spy), QString("1,1"));
            return;
        }
        // On an unsupported device the page shows mode index 1 and protection off, and hides the
        // address with its label.
        QCOMPARE(f.mode->currentIndex(), 1);
        QVERIFY(!f.protection->isChecked());
        QVERIFY(f.address->isHidden());
        QVERIFY(f.addressLabel->isHidden());
        // A press on each of the three controls gives exactly one warning box with the refusal
        // text.
        for (QWidget *widget : {static_cast<QWidget *>(f.mode), static_cast<QWidget *>(f.protection),
                                static_cast<QWidget *>(f.defaults)}) {
            const SeenMessageBox seen = Press(widget);
            QCOMPARE(seen.count, 1);
            QCOMPARE(seen.text, widget_settings_panel::RefusedChoiceText());
            QCOMPARE(seen.icon, QMessageBox::Warning);
        }
        // The keyboard is refused as a press is: the widgets show what they showed, nothing is written.
        const SeenMessageBox keys = answerMessageBoxes([&] {
            ChooseByKeyboard(f.mode, 2);
            NudgeControl(f.protection, Nudge::Space);
        }, pressOk);
        // Choosing index 2 and pressing Space each raise the refusal once, so two boxes are seen,
        // both answered with OK.
        QCOMPARE(keys.texts, QStringList({widget_settings_panel::RefusedChoiceText(), widget_settings_panel::RefusedChoiceText()}));
        QCOMPARE(f.mode->currentIndex(), 1);
        QVERIFY(!f.protection->isChecked());
        // The working copy is byte for byte as loaded, and no report was sent.
        QCOMPARE(f.edited, original);
        QCOMPARE(spy.count(), 0);
    }

    // Without support the keyboard and the wheel are refused as a press is, also after a device that
    // has the settings; with support they write, and the caution waits for a press.
    void keysAndWheelOnlyWhereSupported_data()
    {
        // The rows are built from the table below, with one unsupported and one supported case per
        // input. written is the byte expected at Base + offset; it is -1 where nothing may be
        // written.
        QTest::addColumn<QString>("control");
        QTest::addColumn<Nudge>("nudge");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("written");
        const struct
        {
            const char *name;
            const char *control;
            Nudge nudge;
            int offset;
            int written;
        } rows[] = {
            {"protection box, Space", "chkEnableEthEsdProtection", Nudge::Space, 0x10, 0},
            {"keep-alive mode, key", "cmbKeepAliveMode", Nudge::KeyUp, 0, 1},
            {"keep-alive mode, wheel", "cmbKeepAliveMode", Nudge::WheelUp, 0, 1},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s, unsupported", row.name) << row.control << row.nudge << false << row.offset << -1;
            QTest::addRow("%s, supported", row.name) << row.control << row.nudge << true << row.offset << row.written;
        }
    }
    void keysAndWheelOnlyWhereSupported()
    {
        QFETCH(QString, control);
        QFETCH(Nudge, nudge);
        QFETCH(bool, supported);
        QFETCH(int, offset);
        QFETCH(int, written);
        // A supported device is loaded into the same panel first, so the behaviour checked below
        // must come from the second load's firmware and not carry over from the first.
        NetworkFixture before;
        // Model 16 with firmware 1.2.0 when supported and 1.1.9 when not: the two sides of that
        // model's boundary in the table above.
        NetworkFixture f(16, 1, supported ? 2 : 1, supported ? 0 : 9);
        f.panel.SetWidgetParameters(Raw(before.edited), Raw(before.asRead), f.Size, f.Base);
        f.Load();
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        QWidget *widget = f.panel.findChild<QWidget *>(control);
        const QString shown = Shown(widget);
        const SeenMessageBox seen = Nudged(widget, nudge);
        // Edits made after the second load leave the first load's buffers alone.
        QCOMPARE(before.edited, before.asRead);
        if (!supported) {
            QCOMPARE(seen.texts, QStringList{widget_settings_panel::RefusedChoiceText()});
            QCOMPARE(Shown(widget), shown);
            QCOMPARE(f.edited, f.asRead);
            QCOMPARE(spy.count(), 0);
            return;
        }
        // With support no box appears at all, because the caution waits for a mouse press.
        QCOMPARE(seen.count, 0);
        QVERIFY(Shown(widget) != shown);
        // The expected image is the device's bytes with only the nudged control's byte changed:
        // protection goes from 1 to 0, and the mode from 2 to 1, because KeyUp and WheelUp step
        // back one item.
        QByteArray expected = f.asRead;
        expected[int(f.Base) + offset] = char(written);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(spy), QString("1,1"));
        // The first press after these keyboard or wheel edits still shows the caution.
        QCOMPARE(Press(f.protection).text, widget_advanced_network_settings::CautionText());
    }

    void cautionOncePerLoadOnlyOnPress()
    {
        NetworkFixture f;
        f.Load();
        // Keyboard edits made before any press go through without the caution.
        ChooseByKeyboard(f.mode, 1);
        f.protection->setFocus();
        // Space on the focused protection box toggles it from on to off.
        QTest::keyClick(f.protection, Qt::Key_Space);
        QVERIFY(!f.protection->isChecked());

        // The first press shows the caution and leaves the box as it was, off, with its byte at 0.
        SeenMessageBox seen = Press(f.protection);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, widget_advanced_network_settings::CautionText());
        QVERIFY(!f.protection->isChecked());
        QCOMPARE(int(f.edited.at(int(f.Base + 0x10))), 0);

        // The second press toggles the box without a box and writes 1. The defaults button then
        // gets no caution either, because this load's one caution is spent.
        QCOMPARE(Press(f.protection).count, 0);
        QVERIFY(f.protection->isChecked());
        QCOMPARE(int(f.edited.at(int(f.Base + 0x10))), 1);
        QCOMPARE(Press(f.defaults).count, 0);

        // Each load arms the caution again, once.
        f.asRead = f.edited;
        // Two loads in a row still give only one caution, on the next press.
        f.Load();
        f.Load();
        // The press answered by the caution does not restore the defaults: edited still equals the
        // image it was loaded from.
        QCOMPARE(Press(f.defaults).count, 1);
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(Press(f.protection).count, 0);
    }

    void pingAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("marked");
        QTest::newRow("incomplete") << "192.168.1." << false << QByteArray::fromHex("c0a80132") << "1,0" << false;
        QTest::newRow("letters") << "router" << false << QByteArray::fromHex("c0a80132") << "1,0" << false;
        QTest::newRow("multicast") << "224.0.0.1" << false << QByteArray::fromHex("c0a80132") << "1,0" << false;
        QTest::newRow("other device") << "192.168.1.60" << true << QByteArray::fromHex("c0a8013c") << "1,1" << true;
        // The device's own address is valid but is no change, so the report's first field is 0 and
        // the field is not marked.
        QTest::newRow("same device") << "192.168.1.50" << true << QByteArray::fromHex("c0a80132") << "0,1" << false;
    }
    void pingAddress()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(QByteArray, stored);
        QFETCH(QString, report);
        QFETCH(bool, marked);
        NetworkFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        TypeText(f.address, typed);
        QCOMPARE(f.warning->isVisible(), !valid);
        // The warning text stays set whether or not the label is shown.
        QCOMPARE(f.warning->text(), QString("Wrong Device IP"));
        // A refused address leaves the device's bytes c0 a8 01 32 in place, while the report still
        // says 1,0.
        QCOMPARE(f.Field(2, 4), stored);
        QCOMPARE(LastReport(spy), report);
        QCOMPARE(!f.address->styleSheet().isEmpty(), marked);
        // No byte before the address changed; the readable difference list is empty.
        QCOMPARE(ModelImageCheck::Differences(f.edited.left(int(f.Base + 2)), f.asRead.left(int(f.Base + 2))),
                 QString());
        // No byte after the address changed either.
        QCOMPARE(f.edited.mid(int(f.Base + 6)), f.asRead.mid(int(f.Base + 6)));
    }

    // A refused address that its mode hides keeps the device's bytes and no longer holds Apply
    // off; shown again, it comes back with its warning.
    void leavingPingModeWithInvalidText_data()
    {
        // validFirst, when not empty, is accepted before the refused text is typed; newMode is the
        // mode that hides the address.
        QTest::addColumn<QString>("validFirst");
        QTest::addColumn<int>("newMode");
        QTest::newRow("disabled, nothing typed before") << "" << 0;
        QTest::newRow("broadcast, nothing typed before") << "" << 1;
        QTest::newRow("disabled, after a valid address") << "192.168.1.60" << 0;
    }
    void leavingPingModeWithInvalidText()
    {
        QFETCH(QString, validFirst);
        QFETCH(int, newMode);
        NetworkFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        if (!validFirst.isEmpty())
            TypeText(f.address, validFirst);
        // "10.0" is refused, so the report is 1,0.
        TypeText(f.address, "10.0");
        QCOMPARE(LastReport(spy), QString("1,0"));
        // Leaving ping mode hides the address and its warning and gives 1,1.
        ChooseByKeyboard(f.mode, newMode);
        QCOMPARE(LastReport(spy), QString("1,1"));
        QVERIFY(f.warning->isHidden());
        QVERIFY(f.address->isHidden());
        QCOMPARE(f.address->text(), QString("10.0"));
        QCOMPARE(f.Field(2, 4), QByteArray::fromHex("c0a80132"));
        QCOMPARE(int(f.edited.at(int(f.Base))), newMode);
        // Back in ping mode the kept text is checked again and gives 1,0.
        ChooseByKeyboard(f.mode, 2);
        QVERIFY(f.address->isVisible());
        QVERIFY(f.warning->isVisible());
        QCOMPARE(LastReport(spy), QString("1,0"));
    }

    // Whatever the order of the edits, the section holds what the page shows, and the device's
    // bytes where the page shows what it showed at the load or refuses what it shows.
    void editSequences_data()
    {
        // The device columns set the loaded mode, address and protection. The steps run in order:
        // protection clicks the box's indicator, defaults clicks the defaults button, mode=N
        // chooses item N and address=X types X.
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<QByteArray>("deviceAddress");
        QTest::addColumn<int>("deviceProtection");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("section"); // mode, address and protection bytes after the steps
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("report");
        const QByteArray usual = QByteArray::fromHex("c0a80132");
        const QByteArray none = QByteArray::fromHex("00000000");
        // Protection byte 2 is neither 0 nor 1. One click writes 1; a second click returns the box
        // to what the load showed, so the device's 2 stays and the report's first field is 0.
        QTest::newRow("protection byte 2 clicked on and off")
            << 2 << usual << 2 << QStringList{"protection", "protection"} << QByteArray::fromHex("02c0a8013202")
            << false << "0,1";
        QTest::newRow("protection byte 2 clicked on") << 2 << usual << 2 << QStringList{"protection"}
                                                      << QByteArray::fromHex("02c0a8013201") << false << "1,1";
        QTest::newRow("ping chosen for a stored address it refuses")
            << 1 << none << 0 << QStringList{"mode=2"} << QByteArray::fromHex("020000000000") << true << "1,0";
        QTest::newRow("ping chosen, then the refused address mended")
            << 1 << none << 0 << QStringList{"mode=2", "address=10.0.0.9"} << QByteArray::fromHex("020a00000900")
            << false << "1,1";
        // In mode 1 the refused stored address is hidden, so it neither warns nor holds Apply off.
        QTest::newRow("refused stored address left as it was") << 1 << none << 0 << QStringList{"protection"}
                                                               << QByteArray::fromHex("010000000001") << false << "1,1";
        QTest::newRow("address refused after an accepted one")
            << 2 << usual << 1 << QStringList{"address=10.0.0.9", "address=10.0"}
            << QByteArray::fromHex("02c0a8013201") << true << "1,0";
        // A part written as 00, or with a leading zero as in 010, is refused like any other
        // malformed address.
        QTest::newRow("address with a part 00")
            << 2 << usual << 1 << QStringList{"address=10.0.0.9", "address=10.0.00.9"}
            << QByteArray::fromHex("02c0a8013201") << true << "1,0";
        QTest::newRow("address with a leading zero")
            << 2 << usual << 1 << QStringList{"address=10.0.010.9"} << QByteArray::fromHex("02c0a8013201") << true
            << "1,0";
        QTest::newRow("defaults, then mode as loaded")
            << 2 << usual << 1 << QStringList{"defaults", "mode=2"} << QByteArray::fromHex("02c0a8010100") << false
            << "1,1";
    }
    void editSequences()
    {
        QFETCH(int, deviceMode);
        QFETCH(QByteArray, deviceAddress);
        QFETCH(int, deviceProtection);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, section);
        QFETCH(bool, warned);
        QFETCH(QString, report);
        NetworkFixture f;
        // The device values go into asRead before edited copies it, so the load sees them as read
        // from the device.
        f.asRead[int(f.Base)] = char(deviceMode);
        f.asRead.replace(int(f.Base + 2), 4, deviceAddress);
        f.asRead[int(f.Base + 0x10)] = char(deviceProtection);
        f.edited = f.asRead;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        Press(f.mode); // the caution
        for (const QString &step : steps) {
            // A step without '=' has a single part; only the mode and address steps read
            // parts.at(1).
            const QStringList parts = step.split(QLatin1Char('='));
            if (parts.at(0) == QLatin1String("protection"))
                ClickIndicator(f.protection);
            else if (parts.at(0) == QLatin1String("defaults"))
                QTest::mouseClick(f.defaults, Qt::LeftButton);
            else if (parts.at(0) == QLatin1String("mode"))
                ChooseByKeyboard(f.mode, parts.at(1).toInt());
            else
                TypeText(f.address, parts.at(1));
        }
        // In the section column, byte 0 is the mode, bytes 1 to 4 the address and byte 5 the
        // protection.
        QByteArray expected = f.asRead;
        expected[int(f.Base)] = section.at(0);
        expected.replace(int(f.Base + 2), 4, section.mid(1, 4));
        expected[int(f.Base + 0x10)] = section.at(5);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(f.warning->isVisible(), warned);
        QCOMPARE(LastReport(spy), report);
        if (warned)
            return;
        // Loaded again, the page shows what it shows now.
        NetworkFixture fresh;
        // Both buffers of the fresh fixture take the edited image, so it loads as a device that
        // already holds these values, and the page must show them as the first page did.
        fresh.asRead = fresh.edited = f.edited;
        fresh.Load();
        QCOMPARE(Shown(fresh.mode), Shown(f.mode));
        QCOMPARE(Shown(fresh.protection), Shown(f.protection));
        QCOMPARE(fresh.address->text(), f.address->text());
    }

    void defaultsButton()
    {
        NetworkFixture f;
        f.Load();
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        Press(f.mode); // the caution
        QTest::mouseClick(f.defaults, Qt::LeftButton);
        QCOMPARE(f.address->text(), QString("192.168.1.1"));
        QVERIFY(!f.protection->isChecked());
        QCOMPARE(f.mode->currentIndex(), 1);
        QVERIFY(f.address->isHidden());
        QCOMPARE(LastReport(spy), QString("1,1"));
        // The mode and the address both get the changed style, the address even though it is
        // hidden.
        QCOMPARE(f.mode->styleSheet(), widget_settings_panel::ChangedStyleSheet(f.mode));
        QCOMPARE(f.address->styleSheet(), widget_settings_panel::ChangedStyleSheet(f.address));
        QByteArray expected = f.asRead;
        expected[int(f.Base)] = 1;
        expected.replace(int(f.Base + 2), 4, QByteArray::fromHex("c0a80101"));
        expected[int(f.Base + 0x10)] = 0;
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
    }

    void hiddenTimeOutsCountAsChanged_data()
    {
        // The offsets of the three time-outs, two bytes each.
        QTest::addColumn<int>("offset");
        QTest::newRow("time-out 1") << 0x08;
        QTest::newRow("time-out 2") << 0x0A;
        QTest::newRow("time-out 3") << 0x0C;
    }
    void hiddenTimeOutsCountAsChanged()
    {
        QFETCH(int, offset);
        NetworkFixture f;
        // Only edited gets the 7, so the loaded section already differs from the device in a byte
        // the page does not show.
        f.edited[int(f.Base) + offset + 1] = 7;
        f.Load();
        // Time-out 1's value label reads 7 only when its own second byte was changed, and 100
        // otherwise; the label is hidden in every case.
        QCOMPARE(f.panel.findChild<QLabel *>("lblEthTimeout1_Value")->text(), offset == 0x08 ? QString("7") : QString("100"));
        QVERIFY(f.panel.findChild<QLabel *>("lblEthTimeout1_Value")->isHidden());
        QSignalSpy spy(&f.panel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged);
        // The first press uses up the caution; the two clicks then turn protection off and back
        // on.
        Press(f.protection);
        QTest::mouseClick(f.protection, Qt::LeftButton);
        QTest::mouseClick(f.protection, Qt::LeftButton);
        // Both reports are 1,1: with protection back as loaded, the hidden time-out still keeps
        // the section changed.
        QCOMPARE(Reports(spy), QStringList({"1,1", "1,1"}));
        // The visible controls are not marked for that hidden change.
        QCOMPARE(f.mode->styleSheet(), QString());
        QCOMPARE(f.address->styleSheet(), QString());
    }
};

CORDANE_TEST_MAIN(TestAdvancedNetworkPanel)
#include "tst_advanced_network_panel.moc"
