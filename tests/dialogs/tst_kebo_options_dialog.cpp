/*
 * Drives the Kebo options dialog through a bench built from a crafted device image, then checks
 * what the dialog shows and what it writes back. DeviceImage sets chosen bytes over a base image,
 * and Show hands that image to the dialog's show slot. Each test then reads the tabs, the lists,
 * the Apply button and the image the bench reports as handed back after an edit. Every test builds
 * its own bench, so no state carries from one test to the next.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>

#include "Eeprom_Intercom_Kebo.h"
#include "form_change_device_options_intercom_kebo.h"
#include "options_dialog_bench.h"
#include "TestRegistry.h"

using namespace OptionsDialogBench;

// The Kebo dialog: its pages, files, bus settings and ring tones.
class TestKeboOptionsDialog : public QObject
{
    Q_OBJECT
    using KeboBench = Bench<form_change_device_options_intercom_kebo>;

    // The tests read back these bytes. 0x2DF0=3 shows as ring item 2, and choosing ring item 5
    // writes 6, so that byte runs one above the list index. 0x2DEF and 0x2DEE hold the intercom
    // and local tone indexes 4 and 5 directly. 0x10000=12 shows as videophone address item 11, and
    // 0x10001=2 shows as extension item 1.
    static QByteArray DeviceImage()
    {
        QByteArray image = Image(Eeprom_Intercom_Kebo::EEPROM_SIZE, 27, 1, 0, 0);
        image[0x2DF0] = 3;
        image[0x2DF1] = 1;
        image[0x2DEF] = 4;
        image[0x2DEE] = 5;
        image[0x2DF6] = 1;
        image[0x10000] = 12;
        image[0x10001] = 2;
        return image;
    }

    static void Show(KeboBench &bench)
    {
        // Calls the dialog's show slot directly with the fixed DeviceId, the bench address and a
        // pointer into the bench's own image. The first test calls it a second time to show the
        // dialog again.
        bench.dialog->OnShow_Intercom_Kebo_OptionsForm(DeviceId, bench.ip, QStringLiteral("192.168.1.100"),
                                                       PanelTest::Raw(bench.image));
    }

private slots:
    void openingShowsGeneralWithTwoBookPagesOff()
    {
        KeboBench bench(27, DeviceImage());
        // Two passes check that a second show returns the dialog to the same state: first page
        // selected, nine pages, pages 4 and 5 off while page 6 stays on, nothing to apply, and the
        // noise box hidden.
        for (int show = 0; show < 2; ++show) {
            Show(bench);
            QCOMPARE(bench.Tabs()->currentIndex(), 0);
            QCOMPARE(bench.Tabs()->count(), 9);
            QVERIFY(!bench.Tabs()->isTabEnabled(4));
            QVERIFY(!bench.Tabs()->isTabEnabled(5));
            QVERIFY(bench.Tabs()->isTabEnabled(6));
            QVERIFY(!bench.ApplyButton()->isEnabled());
            // isVisibleTo the dialog tells whether the box would be seen once the dialog is shown,
            // so the check holds although the dialog never appears on screen.
            QVERIFY(!bench.Child<QCheckBox>("chkEnableNoiseAttenuation")->isVisibleTo(bench.dialog.get()));
        }
    }

    void loadRequestsTheTwelveActionFilesAndBooksWaitForTheirPage()
    {
        KeboBench bench(27, DeviceImage());
        Show(bench);
        // The names are built trigger by trigger: six triggers times two states gives twelve, with
        // each trigger's standby file before its conversation file, which is the order the
        // requests must come in.
        QStringList expected;
        for (const char *trigger : {"button_answer__short_pressure", "button_key__short_pressure",
                                    "button_privacy__short_pressure", "button_service__short_pressure",
                                    "in1__status_changed_to_on", "in2__status_changed_to_on"})
            for (const char *state : {"__standby_state", "__conversation_and_ringing_state"})
                expected << QStringLiteral("action_settings__") + trigger + state;
        QCOMPARE(bench.Requests(), expected);
        // Clearing the log leaves only the reads that the page changes cause; visiting pages 6, 7
        // and 8 adds just the two book requests, in that order.
        bench.reads->clear();
        bench.Tabs()->setCurrentIndex(6);
        bench.Tabs()->setCurrentIndex(7);
        bench.Tabs()->setCurrentIndex(8);
        QCOMPARE(bench.Requests(), (QStringList{"address_book__outputs+", "address_book__integrations+"}));
    }

    // Each row names a list, its item count and the index that DeviceImage selects; language,
    // style and privacy expect index 0 from the base image.
    void listsShowTheImage_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("rings") << "cmbNumberOfRings" << 10 << 2;
        QTest::newRow("camera tone") << "cmbRingTone" << 10 << 1;
        QTest::newRow("intercom tone") << "cmbRingToneIntercom" << 10 << 4;
        QTest::newRow("local tone") << "cmbRingToneLocal" << 10 << 5;
        QTest::newRow("language") << "cmbSystemLanguage" << 2 << 0;
        QTest::newRow("style") << "cmbUI_Style" << 2 << 0;
        QTest::newRow("privacy") << "cmbPrivacyTime" << 17 << 0;
        QTest::newRow("videophone address") << "cmbZQDorr_VideophoneAddress" << 99 << 11;
        QTest::newRow("extension") << "cmbZQDorr_ExtensionNumber" << 8 << 1;
    }

    void listsShowTheImage()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(int, index);
        KeboBench bench(27, DeviceImage());
        Show(bench);
        auto *combo = bench.Child<QComboBox>(list.toLatin1());
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->currentIndex(), index);
    }

    // A list change writes that list alone and paints it alone; back to the stored item, nothing
    // is left to apply.
    void aChangeWritesOnlyItsListAndPaintsIt()
    {
        QByteArray image = DeviceImage();
        // 12 is past the ten tone items, so the local tone shows no selection (-1); the expected
        // image below keeps that 12 while another list changes.
        image[0x2DEE] = 12; // no item: stays
        KeboBench bench(27, image);
        Show(bench);
        QCOMPARE(bench.Child<QComboBox>("cmbRingToneLocal")->currentIndex(), -1);
        // Picking intercom tone item 7 writes 7 into 0x2DEF and changes no other byte, as the full
        // hex comparison shows.
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbRingToneIntercom"), 7);
        QByteArray expected = image;
        expected[0x2DEF] = 7;
        QCOMPARE(ActionTest::Hex(bench.HandedImage()), ActionTest::Hex(expected));
        QStringList painted;
        // A list counts as painted when it carries a style sheet; only the list just changed may
        // have one.
        for (QComboBox *combo : bench.dialog->findChildren<QComboBox *>())
            if (!combo->styleSheet().isEmpty())
                painted << combo->objectName();
        QCOMPARE(painted, QStringList{"cmbRingToneIntercom"});
        // Going back to item 4, the value read from the device, leaves nothing that differs, so
        // Apply turns off again.
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbRingToneIntercom"), 4);
        QVERIFY(!bench.ApplyButton()->isEnabled());
    }

    // Bus bytes outside their lists and a privacy time the table lacks show no entry, named, with
    // no change mark, and stay while another list changes (the device on the test LAN: e7 a4).
    void unlistedValuesAreNamedAndStay()
    {
        QByteArray image = DeviceImage();
        // 1234, stored little-endian at 0x1D62, is a privacy time with no entry among the 17
        // items, so the list shows it as "1234 Seconds".
        qToLittleEndian<quint32>(1234, image.data() + 0x1D62);
        // 0xE7 and 0xA4 fall outside the 99 addresses and 8 extensions; the lists name them in
        // decimal, 231 and 164.
        image[0x10000] = char(0xE7);
        image[0x10001] = char(0xA4);
        KeboBench bench(27, image);
        Show(bench);
        const QList<QPair<const char *, QString>> named = {{"cmbPrivacyTime", "1234 Seconds"},
                                                          {"cmbZQDorr_VideophoneAddress", "231"},
                                                          {"cmbZQDorr_ExtensionNumber", "164"}};
        // An unlisted value leaves its list at index -1 and puts the value into the placeholder
        // text instead.
        for (const auto &list : named) {
            auto *combo = bench.Child<QComboBox>(list.first);
            QCOMPARE(combo->currentIndex(), -1);
            QCOMPARE(combo->placeholderText(), list.second);
        }
        // Changing rings to item 5 writes 6 at 0x2DF0 only; the unlisted bytes come back untouched
        // and none of the three lists gets painted.
        PanelTest::ChooseByKeyboard(bench.Child<QComboBox>("cmbNumberOfRings"), 5);
        QByteArray expected = image;
        expected[0x2DF0] = 6;
        QCOMPARE(ActionTest::Hex(bench.HandedImage()), ActionTest::Hex(expected));
        for (const auto &list : named)
            QVERIFY(bench.Child<QComboBox>(list.first)->styleSheet().isEmpty());
    }

    void theMuteBoxCountsWithoutColour()
    {
        KeboBench bench(27, DeviceImage());
        Show(bench);
        auto *mute = bench.Child<QCheckBox>("chkStartCameraRecallMute");
        // Clicks 8 px in from the left edge at half height, using a real mouse event rather than
        // setChecked.
        QTest::mouseClick(mute, Qt::LeftButton, {}, QPoint(8, mute->height() / 2));
        QVERIFY(mute->isChecked());
        // Apply turns on and byte 0x2DF2 becomes 1, yet the box gets no style sheet, unlike a
        // changed list.
        QVERIFY(bench.ApplyButton()->isEnabled());
        QVERIFY(mute->styleSheet().isEmpty());
        QCOMPARE(quint8(bench.HandedImage()[0x2DF2]), quint8(1));
    }
};

CORDANE_TEST_MAIN(TestKeboOptionsDialog)
#include "tst_kebo_options_dialog.moc"
