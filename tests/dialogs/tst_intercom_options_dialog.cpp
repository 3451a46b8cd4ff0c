/*
 * Drives the intercom options dialog through an IntercomBench built on an EEPROM image, then
 * checks three things: what the widgets show, which files the dialog asks the device for, and the
 * image or file bytes it hands back for writing. Each test builds a fresh bench and calls Show to
 * load the image before touching any widget, so every check starts from the loaded state.
 * DeviceImage fixes known byte values so that an edit can be compared against an exact expected
 * image. ActionFiles gives the twelve action file names in the order the dialog requests them.
 * Each data-driven slot reads its _data table through QFETCH, whose column names must match.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Eeprom_Intercom.h"
#include "form_change_device_options_intercom.h"
#include "options_dialog_bench.h"
#include "widget_sip_settings_codec.h"
#include "widget_sip_settings_dtmf.h"

#include <QAbstractItemView>
#include "TestRegistry.h"

using namespace OptionsDialogBench;

// The dialog of the SIP video intercoms: its own settings, firmware gates, SIP page and files.
class TestIntercomOptionsDialog : public QObject
{
    Q_OBJECT
    using IntercomBench = Bench<form_change_device_options_intercom>;

    // Stored: 3 rings, ring tone 1, Italian, black style, noise attenuation on.
    static QByteArray DeviceImage(quint16 model, int major, int minor, int patch)
    {
        // Image builds the blank image for the given size, model and firmware. The bytes set after
        // it are read back by the tests below: 0x2DF0 is the ring count, 0x2DF1 the ring tone,
        // 0x2DF4 the language and 0x2DF6 the style.
        QByteArray image = Image(Eeprom_Intercom::EEPROM_SIZE, model, major, minor, patch);
        image[0x2DF0] = 3;
        image[0x2DF1] = 1;
        image[0x2DF4] = 1;
        image[0x2DF6] = 1;
        image[0x2DFA] = 1;
        return image;
    }

    // Show passes the bench's current image, so a test may replace bench.image and call Show again
    // to reload the same dialog with new values, as the privacy-time test does.
    static void Show(IntercomBench &bench)
    {
        bench.dialog->OnShow_IntercomOptionsForm(DeviceId, bench.ip, QStringLiteral("192.168.1.100"),
                                                 PanelTest::Raw(bench.image));
    }

    static QStringList ActionFiles()
    {
        QStringList names;
        // Triggers are the outer loop and states the inner one, so each trigger's standby file
        // comes just before its conversation file. Six triggers times two states give twelve
        // names, and index 4 is button_privacy__short_pressure__standby_state.
        for (const char *trigger : {"button_answer__short_pressure", "button_key__short_pressure",
                                    "button_privacy__short_pressure", "button_service__short_pressure",
                                    "in1__status_changed_to_on", "in2__status_changed_to_on"})
            for (const char *state : {"__standby_state", "__conversation_and_ringing_state"})
                names << QStringLiteral("action_settings__") + trigger + state;
        return names;
    }

private slots:
    void loadRequestsTheTwelveActionFilesInOrder()
    {
        IntercomBench bench(19, DeviceImage(19, 2, 1, 0));
        Show(bench);
        // Requests holds the file names in the order the dialog asked for them, so this comparison
        // checks the order as well as the set.
        QCOMPARE(bench.Requests(), ActionFiles());
    }

    void addressBookPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("file");
        // Pages 5 to 7 each request their address book file, which is recorded with a trailing
        // "+"; an empty file name marks a page that must request nothing.
        QTest::newRow("INTERCOMS") << 5 << "address_book__intercoms";
        QTest::newRow("CAMERAS") << 6 << "address_book__cameras";
        QTest::newRow("SERVICES") << 7 << "address_book__outputs";
        QTest::newRow("SIP asks nothing") << 4 << QString();
    }

    void addressBookPages()
    {
        QFETCH(int, page);
        QFETCH(QString, file);
        IntercomBench bench(19, DeviceImage(19, 2, 1, 0));
        Show(bench);
        // Show has already requested the action files; clearing here leaves only what the page
        // switch requests.
        bench.reads->clear();
        bench.Tabs()->setCurrentIndex(page);
        QCOMPARE(bench.Requests(), file.isEmpty() ? QStringList() : QStringList{file + "+"});
        if (file.isEmpty())
            return;
        // Answering the request with a valid book file marks it as loaded. Leaving the page and
        // returning must then not ask again, so the count stays at the single request made above.
        bench.dialog->OnFileReadedFromDevice(DeviceId, file, true, BookTest::BookFile({}, 4));
        bench.Tabs()->setCurrentIndex(0);
        bench.Tabs()->setCurrentIndex(page);
        QCOMPARE(bench.reads->count(), 1);
    }

    void firmwareGates_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("noiseShown");
        QTest::addColumn<bool>("languageEditable");
        QTest::addColumn<QString>("recallIcon");
        const QString camera = ":/images/IconKeys/IconKey_CamerRecall20x20.png";
        const QString answer = ":/images/IconKeys/IconKey_Answer20x20.png";
        // Model 17 gates noise attenuation below 1.0.5 and the language and style lists below
        // 1.3.0, while models 19 and 21 at 1.0.0 already pass both gates. The recall tab's icon
        // depends on the model alone.
        QTest::newRow("Mesk 1.0.4") << quint16(17) << 1 << 0 << 4 << false << false << camera;
        QTest::newRow("Mesk 1.0.5") << quint16(17) << 1 << 0 << 5 << true << false << camera;
        QTest::newRow("Mesk 1.2.9") << quint16(17) << 1 << 2 << 9 << true << false << camera;
        QTest::newRow("Mesk 1.3.0") << quint16(17) << 1 << 3 << 0 << true << true << camera;
        QTest::newRow("Mavo 1.0.0") << quint16(19) << 1 << 0 << 0 << true << true << answer;
        QTest::newRow("Moru 1.0.0") << quint16(21) << 1 << 0 << 0 << true << true << answer;
    }

    void firmwareGates()
    {
        QFETCH(quint16, model);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, noiseShown);
        QFETCH(bool, languageEditable);
        QFETCH(QString, recallIcon);
        IntercomBench bench(model, DeviceImage(model, major, minor, patch));
        Show(bench);
        auto *noise = bench.Child<QCheckBox>("chkEnableNoiseAttenuation");
        auto *language = bench.Child<QComboBox>("cmbSystemLanguage");
        auto *style = bench.Child<QComboBox>("cmbUI_Style");
        // The stored noise byte is 1, so an unchecked box means the dialog ignored that byte under
        // the gate.
        QCOMPARE(noise->isChecked(), noiseShown);
        // Stored language and style are both 1. When editable, the lists show language index 1 and
        // style index 0; when gated, they show language index 0 and style index 1 instead of the
        // stored values.
        QCOMPARE(language->currentIndex(), languageEditable ? 1 : 0);
        QCOMPARE(style->currentIndex(), languageEditable ? 0 : 1);
        // Icons are compared as 20-pixel images because QIcon has no equality; tab 3 of the
        // buttons settings carries the model's recall icon.
        const QImage icon = bench.Child<QTabWidget>("tabWidgetButtonsSettings")->tabIcon(3).pixmap(20).toImage();
        QCOMPARE(icon, QIcon(recallIcon).pixmap(20).toImage());

        // A press on the gated lists is refused with the firmware warning, and the list stays shut.
        if (!languageEditable) {
            for (QComboBox *list : {language, style}) {
                const SeenMessageBox seen = PanelTest::Press(list);
                QCOMPARE(seen.text, OptionsDialogFrame::FirmwareGateText());
                QVERIFY(!list->view()->isVisible());
            }
        }
        // Noise attenuation switched on below 1.0.5 is refused and the byte stays.
        if (!noiseShown) {
            const QByteArray before = bench.image;
            const SeenMessageBox seen =
                answerMessageBoxes([&] { QTest::mouseClick(noise, Qt::LeftButton, {}, QPoint(8, noise->height() / 2)); },
                                   pressOk);
            QCOMPARE(seen.text, OptionsDialogFrame::RefusedChoiceText());
            QVERIFY(!noise->isChecked());
            // Apply staying off shows that the refused change left no pending edit.
            QVERIFY(!bench.ApplyButton()->isEnabled());
        }
    }

    // The gate lets the keyboard and the wheel through: while the firmware locks them, the language
    // and style lists refuse their change as they refuse a press, show English and white again and
    // hand over the image as read; from 1.3.0 they write what they show.
    void languageAndStyleByKeyOrWheel_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("list");
        QTest::addColumn<PanelTest::Nudge>("nudge");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("written"); // -1: locked
        using PanelTest::Nudge;
        // Minor 2 means firmware 1.2.0 on model 17, which is under the 1.3.0 gate; minor 3 passes
        // it. Stored language and style are 1, so one step down writes 2, and written -1 marks a
        // locked row whose image must come back unchanged.
        QTest::newRow("language by key, locked") << 2 << "cmbSystemLanguage" << Nudge::KeyDown << 0x2DF4 << -1;
        QTest::newRow("language by wheel, locked") << 2 << "cmbSystemLanguage" << Nudge::WheelDown << 0x2DF4 << -1;
        QTest::newRow("style by key, locked") << 2 << "cmbUI_Style" << Nudge::KeyUp << 0x2DF6 << -1;
        QTest::newRow("style by wheel, locked") << 2 << "cmbUI_Style" << Nudge::WheelUp << 0x2DF6 << -1;
        QTest::newRow("language by key") << 3 << "cmbSystemLanguage" << Nudge::KeyDown << 0x2DF4 << 2;
        QTest::newRow("language by wheel") << 3 << "cmbSystemLanguage" << Nudge::WheelDown << 0x2DF4 << 2;
        QTest::newRow("style by key") << 3 << "cmbUI_Style" << Nudge::KeyDown << 0x2DF6 << 2;
        QTest::newRow("style by wheel") << 3 << "cmbUI_Style" << Nudge::WheelDown << 0x2DF6 << 2;
    }
    void languageAndStyleByKeyOrWheel()
    {
        QFETCH(int, minor);
        QFETCH(QString, list);
        QFETCH(PanelTest::Nudge, nudge);
        QFETCH(int, address);
        QFETCH(int, written);
        IntercomBench bench(17, DeviceImage(17, 1, minor, 0));
        Show(bench);
        auto *shown = bench.Child<QComboBox>(list.toLatin1());
        const QString before = PanelTest::Shown(shown);
        const SeenMessageBox seen = PanelTest::Nudged(shown, nudge);
        // The expected image starts from the loaded one and gains only the nudged byte, so any
        // other byte the dialog changed would fail the hex comparison.
        QByteArray expected = bench.image;
        if (written < 0) {
            QCOMPARE(seen.texts, QStringList{OptionsDialogFrame::FirmwareGateText()});
            QCOMPARE(PanelTest::Shown(shown), before);
            // An empty style sheet means the list is not marked as edited.
            QCOMPARE(shown->styleSheet(), QString());
            QVERIFY(!bench.ApplyButton()->isEnabled());
        } else {
            QCOMPARE(seen.count, 0);
            QVERIFY(PanelTest::Shown(shown) != before);
            QVERIFY(bench.ApplyButton()->isEnabled());
            expected[address] = char(written);
        }
        // Comparing hex strings makes a failing check print the differing bytes in readable form.
        QCOMPARE(ActionTest::Hex(bench.HandedImage()), ActionTest::Hex(expected));
    }

    void storedValuesWithoutAnItem_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("words");
        // Ring counts 0 and 11, ring tone 3 and language 9 have no item in their lists, so each
        // list shows index -1 with a placeholder naming the raw value.
        QTest::newRow("ring count 0") << "cmbNumberOfRings" << 0x2DF0 << 0 << "0";
        QTest::newRow("ring count 11") << "cmbNumberOfRings" << 0x2DF0 << 11 << "11";
        QTest::newRow("ring tone 3") << "cmbRingTone" << 0x2DF1 << 3 << "Value 3";
        QTest::newRow("language 9") << "cmbSystemLanguage" << 0x2DF4 << 9 << "Value 9";
    }

    // Such a value shows no item but names the value, and stays in the image while other lists change.
    void storedValuesWithoutAnItem()
    {
        QFETCH(QString, list);
        QFETCH(int, address);
        QFETCH(int, stored);
        QFETCH(QString, words);
        QByteArray image = DeviceImage(19, 2, 1, 0);
        image[address] = char(stored);
        IntercomBench bench(19, image);
        Show(bench);
        QCOMPARE(bench.Child<QComboBox>(list.toLatin1())->currentIndex(), -1);
        QCOMPARE(bench.Child<QComboBox>(list.toLatin1())->placeholderText(), words);
        auto *privacy = bench.Child<QComboBox>("cmbPrivacyTime");
        // Choosing privacy by keyboard with 3 writes 7200 seconds, checked below, which proves the
        // edit went through while the unlisted byte stayed.
        PanelTest::ChooseByKeyboard(privacy, 3);
        const QByteArray edited = bench.HandedImage();
        QCOMPARE(quint8(edited[address]), quint8(stored));
        // The privacy time is a little-endian 32-bit count of seconds at 0x1D62.
        QCOMPARE(qFromLittleEndian<quint32>(edited.constData() + 0x1D62), 7200u);
    }

    // A privacy time the table lacks shows no entry, named (also after a device with a listed
    // time), and stays in the image while other lists change; its own list replaces it.
    void aPrivacyTimeOutsideTheTableIsNamedAndStays_data()
    {
        QTest::addColumn<quint16>("model");
        QTest::newRow("Mesk") << quint16(17);
        QTest::newRow("Mavo") << quint16(19);
        QTest::newRow("Moru") << quint16(21);
    }
    void aPrivacyTimeOutsideTheTableIsNamedAndStays()
    {
        QFETCH(quint16, model);
        // The first show with 7200, displayed as "2 Hours", leaves the list on an item. Reshowing
        // with 1234 checks that this earlier selection is cleared rather than kept.
        QByteArray listed = DeviceImage(model, 2, 1, 0);
        qToLittleEndian<quint32>(7200, listed.data() + 0x1D62);
        IntercomBench bench(model, listed);
        Show(bench);
        auto *privacy = bench.Child<QComboBox>("cmbPrivacyTime");
        QCOMPARE(privacy->currentText(), QString("2 Hours"));

        QByteArray image = DeviceImage(model, 2, 1, 0);
        qToLittleEndian<quint32>(1234, image.data() + 0x1D62);
        bench.image = image;
        Show(bench);
        QCOMPARE(privacy->currentIndex(), -1);
        QCOMPARE(privacy->placeholderText(), QString("1234 Seconds"));
        QCOMPARE(privacy->styleSheet(), QString());
        // Ring count choice 5 writes 6, so the expected image differs from the loaded one only at
        // 0x2DF0, while 1234 stays in place.
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 5);
        QByteArray expected = image;
        expected[0x2DF0] = 6;
        QCOMPARE(ActionTest::Hex(bench.HandedImage()), ActionTest::Hex(expected));
        // Editing another list does not mark the privacy list as edited.
        QCOMPARE(privacy->styleSheet(), QString());
        // Choice 1 writes 3600 seconds over the 1234, and the privacy list then carries the edited
        // highlight.
        PanelTest::ChooseByKeyboard(privacy, 1);
        qToLittleEndian<quint32>(3600, expected.data() + 0x1D62);
        QCOMPARE(ActionTest::Hex(bench.HandedImage()), ActionTest::Hex(expected));
        QCOMPARE(privacy->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
    }

    // An action file whose entry holds a kind the editor does not know opens with Apply off and
    // is handed over byte for byte after an edit of another field.
    void unknownActionKindKeptThroughAnotherEdit()
    {
        IntercomBench bench(19, DeviceImage(19, 2, 1, 0));
        Show(bench);
        // Entry 4 of ActionFiles is the privacy button's standby file.
        const QString name = ActionFiles().at(4);
        // Kind 40, with a 16-bit field and a text field, builds an entry the editor cannot show;
        // its bytes must still return unchanged.
        const QByteArray file = ActionTest::ActionFile(ActionTest::Kind(40).u16(2, 0xBEEF).text(300, "kept").bytes);
        bench.dialog->OnFileReadedFromDevice(DeviceId, name, true, file);
        // Loading the file alone must not count as an edit.
        QVERIFY(!bench.ApplyButton()->isEnabled());
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 5);
        QVERIFY(bench.ApplyButton()->isEnabled());
        // HandedFile gives the bytes the dialog would write under that file name, compared here
        // with the bytes that were read.
        QCOMPARE(ActionTest::Hex(bench.HandedFile(name)), ActionTest::Hex(file));
    }

    void listsWriteTheirValues()
    {
        IntercomBench bench(19, DeviceImage(19, 2, 1, 0));
        Show(bench);
        // Each expected byte follows from the keyboard choice: rings 9 writes 10, tone 2 writes 2,
        // language 6 writes 6, style 1 writes 2, and privacy 16 writes 86400 seconds at 0x1D62.
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 9);
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbRingTone"), 2);
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbSystemLanguage"), 6);
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbUI_Style"), 1);
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbPrivacyTime"), 16);
        QByteArray expected = bench.image;
        expected[0x2DF0] = 10;
        expected[0x2DF1] = 2;
        expected[0x2DF4] = 6;
        expected[0x2DF6] = 2;
        qToLittleEndian<quint32>(86400, expected.data() + 0x1D62);
        QCOMPARE(ActionTest::Hex(bench.HandedImage()), ActionTest::Hex(expected));
    }

    void adminPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QByteArray>("stored");
        // A password shorter than four digits shows the warning, keeps Apply off and leaves the
        // four bytes at 0x2E34 as loaded, here "1234". Four digits are written in place as their
        // characters.
        QTest::newRow("three digits") << "987" << true << false << QByteArray("1234");
        QTest::newRow("four digits") << "9876" << false << true << QByteArray("9876");
    }

    void adminPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warning);
        QFETCH(bool, apply);
        QFETCH(QByteArray, stored);
        IntercomBench bench(19, DeviceImage(19, 2, 1, 0));
        Show(bench);
        auto *password = bench.Child<QLineEdit>("txtDeviceAdminPassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The warning label sits on page 8, and isVisible is true only while that page is current,
        // so the tab is switched before typing.
        bench.Tabs()->setCurrentIndex(8);
        PanelTest::TypeText(password, typed);
        QCOMPARE(bench.Child<QLabel>("lblAdminPasswordWarnings")->isVisible(), warning);
        QCOMPARE(bench.ApplyButton()->isEnabled(), apply);
        QCOMPARE(bench.HandedImage().mid(0x2E34, 4), stored);
    }

    void sipClientShowsItsDetailPanels_data()
    {
        QTest::addColumn<bool>("client");
        QTest::newRow("client off") << false;
        QTest::newRow("client on") << true;
    }

    void sipClientShowsItsDetailPanels()
    {
        QFETCH(bool, client);
        QByteArray image = DeviceImage(19, 2, 1, 0);
        Eeprom_Intercom model;
        // The client flag is set through the model's own setter and the image is copied back, so
        // the test does not depend on where the flag lives in the image.
        model.Load_EepromImage(PanelTest::Raw(image));
        model.Set_SipSettings__ClientIsEnabled(client);
        image = QByteArray(reinterpret_cast<const char *>(model.Get_EepromImagePointer()), image.size());
        IntercomBench bench(19, image);
        Show(bench);
        // Page 4 is the SIP page. The detail panels are checked only once it is current, since
        // widgets on a hidden tab report themselves as not visible.
        bench.Tabs()->setCurrentIndex(4);
        auto *dtmf = bench.dialog->findChild<widget_sip_settings_dtmf *>();
        auto *codec = bench.dialog->findChild<widget_sip_settings_codec *>();
        QVERIFY(dtmf && codec);
        QCOMPARE(dtmf->isVisible(), client);
        QCOMPARE(codec->isVisible(), client);
    }
};

CORDANE_TEST_MAIN(TestIntercomOptionsDialog)
#include "tst_intercom_options_dialog.moc"
