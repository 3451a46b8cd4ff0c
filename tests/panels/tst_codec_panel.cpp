/*
 * Drives the SIP video codec panel through its real widgets and checks the bytes it writes into a
 * device image at the codec section's base. Each test builds a CodecFixture, which fills an
 * as-read image, copies it to the edited image and spies on the panel's change signal; Load must
 * run before any interaction, since it hands both images to the panel. Codecs move between the
 * available and selected lists with the Add and Remove buttons, and the four bytes at the base
 * hold the selected codecs in list order, zero-filled, where 1 shows as H263, 2 as H263+ and 3 as
 * H264. Payload types and frame sizes sit at base+0x10, 0x20, 0x30 and 0x40.
 */
#include <QtTest>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "eeprom__section_sip_settings_codec.h"
#include "panel_test_support.h"
#include "widget_sip_settings_codec.h"
#include "TestRegistry.h"

using namespace PanelTest;
using CodecSection = eeprom__section_sip_settings_codec;

namespace {

// One host's image pair with the codec section at its base: codecs as given, H263+ payload 96,
// H263 QCIF, and on H264 models payload 100 and VGA.
struct CodecFixture
{
    // The values are written through a CodecSection view over the as-read bytes, so the H264
    // values are set only where that view reports H264 support; the edited image is copied
    // afterwards, so both start equal and any later difference comes from the panel.
    CodecFixture(uint32_t size, uint32_t base, uint16_t model, const QByteArray &codecs)
        : size(size), base(base)
    {
        asRead = DeviceImage(size, model, 2, 0, 0);
        CodecSection view(Raw(asRead), size, base);
        view.Set_SipSettingsCodec__EnabledVideoCodecs(reinterpret_cast<const unsigned char *>(codecs.constData()),
                                                      codecs.size());
        view.Set_SipSettingsCodec__H263P_Payload_Type(96);
        view.Set_SipSettingsCodec__H263VideoFrameSize(1);
        // Only the model 25 rows therefore have H264 payload 100 and frame size 4 to show; the
        // other hosts keep the base image's bytes there.
        if (view.Is_H264SettingsSupported()) {
            view.Set_SipSettingsCodec__H264_Payload_Type(100);
            view.Set_SipSettingsCodec__H264VideoFrameSize(4);
        }
        edited = asRead;
        // The spy is made before any Load, so it records every emission from the first load
        // onwards; tests read it through LastReport or its count.
        spy = std::make_unique<QSignalSpy>(&panel, &widget_sip_settings_codec::EepromSection__SipCodecParametersChanged);
        // Showing the panel lets isVisible on its combos report true; without it every visibility
        // check would read false.
        panel.show();
    }

    // The edited image is the one the panel writes into and the as-read one is its reference;
    // calling Load again reloads, which the tests use to switch devices.
    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), size, base); }

    template <class W> W *Child(const char *name) { return panel.findChild<W *>(QLatin1String(name)); }
    QListWidget *Available() { return Child<QListWidget>("listAvailableVideoCodecs"); }
    QListWidget *Selected() { return Child<QListWidget>("listSelectedVideoCodecs"); }

    // Texts run top to bottom, so list order is part of every comparison made with them.
    QStringList Texts(QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // Moves the item from one list to the other with the button, answering a question as told.
    SeenMessageBox Move(QListWidget *from, const QString &codec, const char *button,
                        QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        // indexOf gives -1 for a codec that is not in the list, which leaves no current row before
        // the click.
        from->setCurrentRow(Texts(from).indexOf(codec));
        // Any message box the click raises is answered with the given button, Yes by default, and
        // the returned record lets a test check its count, text, title and icon.
        return answerMessageBoxes([&] { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); },
                                  [&](QMessageBox *box) { box->button(answer)->click(); });
    }

    // The four slot bytes at the base, e.g. selected H263+ then H263 reads 02 01 00 00.
    QByteArray Slots() const { return edited.mid(int(base), 4); }

    uint32_t size;
    uint32_t base;
    // The device's bytes as read, passed to the panel as the reference for its change marks.
    QByteArray asRead;
    // The bytes the panel edits; tests compare them to asRead with only the expected bytes
    // replaced.
    QByteArray edited;
    widget_sip_settings_codec panel;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class TestCodecPanel : public QObject
{
    Q_OBJECT

private slots:
    void editLandsAtHostBase_data()
    {
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<uint32_t>("base");
        QTest::addColumn<int>("model");
        // Three hosts keep the codec section at 0x2820 and three at 0xBD0; only model 25 has the
        // 0x20000 image.
        QTest::newRow("Pafe") << 0x20000u << 0x2820u << 25;
        QTest::newRow("Pado") << 0x8000u << 0x2820u << 16;
        QTest::newRow("Pemo") << 0x8000u << 0x2820u << 18;
        QTest::newRow("Mesk") << 0x8000u << 0xBD0u << 17;
        QTest::newRow("Mavo") << 0x8000u << 0xBD0u << 19;
        QTest::newRow("Moru") << 0x8000u << 0xBD0u << 21;
    }
    void editLandsAtHostBase()
    {
        QFETCH(uint32_t, size);
        QFETCH(uint32_t, base);
        QFETCH(int, model);
        CodecFixture f(size, base, uint16_t(model), QByteArray("\x01\x02", 2));
        f.Load();
        QCOMPARE(f.Texts(f.Selected()), QStringList({"H263", "H263+"}));
        // Item 5 of the H263+ payload list writes 101 at base+0x10, since item 0 stands for 96.
        ChooseByKeyboard(f.Child<QComboBox>("cmbH263PPayloadType"), 5);
        // Removing H263 from H263 and H263+ leaves only H263+, so the slots pack to 02 00 00 00.
        f.Move(f.Selected(), "H263", "btnRemoveVideoCodec");

        QByteArray expected = f.asRead;
        expected[int(base + 0x10)] = char(101);
        // The expected image is the as-read one with just the payload byte and the four slot bytes
        // replaced, at whichever base the row gives.
        expected.replace(int(base), 4, QByteArray("\x02\x00\x00\x00", 4));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    // Hosts without a codec section pass null images: nothing is offered and nothing is touched.
    void inertHosts_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("first load") << false;
        QTest::newRow("after a device with codecs") << true;
    }
    void inertHosts()
    {
        QFETCH(bool, loadedBefore);
        // The image with codecs is built in both rows; with loadedBefore the panel first shows it,
        // so the null load must also clear lists and hide combos that a real device filled.
        CodecFixture f(0x20000, 0x2820, 25, QByteArray("\x01", 1));
        const QByteArray untouched = f.edited;
        if (loadedBefore)
            f.Load();
        // Null images with base 0 stand for a host without a codec section.
        f.panel.SetWidgetParameters(nullptr, nullptr, 0x20000, 0);
        QCOMPARE(f.Available()->count(), 0);
        QCOMPARE(f.Selected()->count(), 0);
        QVERIFY(!f.Child<QPushButton>("btnAddVideoCodec")->isEnabled());
        QVERIFY(!f.Child<QPushButton>("btnRemoveVideoCodec")->isEnabled());
        for (const char *name : {"cmbH263VideoFrameSize", "cmbH263PPayloadType", "cmbH264VideoFrameSize", "cmbH264PayloadType"})
            QVERIFY2(!f.Child<QComboBox>(name)->isVisible(), name);
        // Changing a hidden combo and clicking the disabled Add button must neither emit nor touch
        // the edited image.
        f.Child<QComboBox>("cmbH263PPayloadType")->setCurrentIndex(7);
        QTest::mouseClick(f.Child<QPushButton>("btnAddVideoCodec"), Qt::LeftButton);
        QCOMPARE(f.spy->count(), 0);
        QCOMPARE(f.edited, untouched);
    }

    void moves_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("from");     // "available" or "selected"
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QByteArray>("slots");
        QTest::addColumn<QString>("report");
        // Add and Remove both append to the end of the target list: stored 02 with H263 added
        // gives 02 01 00 00.
        QTest::newRow("add goes to the end") << QByteArray("\x02", 1) << "available" << "H263"
                                             << QStringList{"H264"} << QStringList{"H263+", "H263"}
                                             << QByteArray("\x02\x01\x00\x00", 4) << "1,1";
        QTest::newRow("remove goes to the end") << QByteArray("\x01\x03", 2) << "selected" << "H263"
                                                << QStringList{"H263+", "H263"} << QStringList{"H264"}
                                                << QByteArray("\x03\x00\x00\x00", 4) << "1,1";
        // Removing the top codec packs the rest forward: 03 01 02 without H264 gives 01 02 00 00.
        QTest::newRow("remove the top one packs the slots") << QByteArray("\x03\x01\x02", 3) << "selected" << "H264"
                                                           << QStringList{"H264"} << QStringList{"H263", "H263+"}
                                                           << QByteArray("\x01\x02\x00\x00", 4) << "1,1";
    }
    void moves()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, from);
        QFETCH(QString, codec);
        CodecFixture f(0x20000, 0x2820, 25, stored);
        f.Load();
        if (from == "available")
            f.Move(f.Available(), codec, "btnAddVideoCodec");
        else
            f.Move(f.Selected(), codec, "btnRemoveVideoCodec");
        QTEST(f.Texts(f.Available()), "available");
        QTEST(f.Texts(f.Selected()), "selected");
        QTEST(f.Slots(), "slots");
        QTEST(LastReport(*f.spy), "report");
    }

    void removingTheLastCodecAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("slots");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("report");
        QTest::newRow("No keeps it") << int(QMessageBox::No) << QByteArray("\x02\x00\x00\x00", 4)
                                     << QStringList{"H263+"} << "none";
        QTest::newRow("Yes empties the slots") << int(QMessageBox::Yes) << QByteArray(4, '\0') << QStringList{} << "1,1";
    }
    void removingTheLastCodecAsks()
    {
        QFETCH(int, answer);
        // Model 16 with H263+ as the only selected codec, so removing it empties the selection.
        CodecFixture f(0x8000, 0x2820, 16, QByteArray("\x02", 1));
        f.Load();
        // No leaves the list, the slots and the spy as they were, with the report none; Yes clears
        // all four slots and reports 1,1.
        const SeenMessageBox seen = f.Move(f.Selected(), "H263+", "btnRemoveVideoCodec", QMessageBox::StandardButton(answer));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QString("Video will be disabled during calls, do you want to continue?"));
        QCOMPARE(seen.title, QString("Quelt Cordane"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QTEST(f.Slots(), "slots");
        QTEST(f.Texts(f.Selected()), "selected");
        QTEST(LastReport(*f.spy), "report");
    }

    // Add and Remove move the highlighted codec only: a Ctrl+press or Ctrl+Space on the highlighted
    // codec takes its highlight off while it stays the current item, and then the button moves nothing.
    void buttonsMoveOnlyTheHighlightedCodec_data()
    {
        QTest::addColumn<QString>("from"); // "available" or "selected"
        QTest::addColumn<QString>("unhighlight");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("selected");
        const QStringList available{"H264"};
        const QStringList selected{"H263", "H263+"};
        QTest::newRow("add after Ctrl+press") << "available" << "Ctrl+press" << available << selected;
        QTest::newRow("add after Ctrl+Space") << "available" << "Ctrl+Space" << available << selected;
        QTest::newRow("remove after Ctrl+press") << "selected" << "Ctrl+press" << available << selected;
        QTest::newRow("remove after Ctrl+Space") << "selected" << "Ctrl+Space" << available << selected;
        // Without an unhighlight step the first row moves: H264 to the end of the selected list,
        // or H263 to the end of the available list.
        QTest::newRow("add the highlighted") << "available" << "" << QStringList{} << QStringList{"H263", "H263+", "H264"};
        QTest::newRow("remove the highlighted") << "selected" << "" << QStringList{"H264", "H263"} << QStringList{"H263+"};
    }
    void buttonsMoveOnlyTheHighlightedCodec()
    {
        QFETCH(QString, from);
        QFETCH(QString, unhighlight);
        CodecFixture f(0x20000, 0x2820, 25, QByteArray("\x01\x02", 2));
        f.Load();
        QListWidget *list = from == "available" ? f.Available() : f.Selected();
        // Clicking the centre of row 0 makes it current and highlighted before the optional
        // unhighlight step.
        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        if (unhighlight == "Ctrl+press") {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, first);
        } else if (unhighlight == "Ctrl+Space") {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        }
        // Row 0 stays current in every row, but is still highlighted only when no unhighlight step
        // ran.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(0)->isSelected(), unhighlight.isEmpty());
        QTest::mouseClick(f.Child<QPushButton>(from == "available" ? "btnAddVideoCodec" : "btnRemoveVideoCodec"),
                          Qt::LeftButton);
        QTEST(f.Texts(f.Available()), "available");
        QTEST(f.Texts(f.Selected()), "selected");
        if (!unhighlight.isEmpty()) {
            // A button press with nothing highlighted leaves the image equal to the as-read one
            // and the spy empty.
            QCOMPARE(f.edited, f.asRead);
            QVERIFY(f.spy->isEmpty());
        } else {
            QCOMPARE(LastReport(*f.spy), QString("1,1"));
        }
    }

    void reorderedSelectionCountsAsChanged()
    {
        // On model 16 the slots compare by order, not as a set.
        CodecFixture f(0x8000, 0x2820, 16, QByteArray("\x01\x02", 2));
        f.Load();
        // Removing and re-adding H263 turns 01 02 into 02 01, reported 1,1 as a change.
        f.Move(f.Selected(), "H263", "btnRemoveVideoCodec");
        f.Move(f.Available(), "H263", "btnAddVideoCodec");
        QCOMPARE(f.Texts(f.Selected()), QStringList({"H263+", "H263"}));
        QCOMPARE(f.Slots(), QByteArray("\x02\x01\x00\x00", 4));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        // Doing the same for H263+ puts 01 02 back, equal to the as-read slots, so the report
        // becomes 0,1.
        f.Move(f.Selected(), "H263+", "btnRemoveVideoCodec");
        f.Move(f.Available(), "H263+", "btnAddVideoCodec");
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
        // Reloading shows both codecs selected, so a host without H264 has nothing left to offer.
        f.Load();
        QCOMPARE(f.Texts(f.Available()), QStringList());
    }

    // H264 belongs to the H264 models only; elsewhere a stored H264 still shows and can move back.
    void h264OnlyOnItsHosts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("supported");
        QTest::newRow("Pafe") << 25 << true;
        QTest::newRow("Pado") << 16 << false;
    }
    void h264OnlyOnItsHosts()
    {
        QFETCH(int, model);
        QFETCH(bool, supported);
        // Model 25 gets the 0x20000 image and H264 support; model 16 the 0x8000 image without it.
        CodecFixture f(model == 25 ? 0x20000 : 0x8000, 0x2820, uint16_t(model), QByteArray("\x01", 1));
        f.Load();
        // With only H263 stored, H263+ is available on every host and H264 only where supported.
        QCOMPARE(f.Texts(f.Available()), supported ? QStringList({"H263+", "H264"}) : QStringList({"H263+"}));
        QCOMPARE(f.Child<QComboBox>("cmbH264PayloadType")->isVisible(), supported);
        QCOMPARE(f.Child<QComboBox>("cmbH264VideoFrameSize")->isVisible(), supported);
        if (supported) {
            QCOMPARE(f.Child<QComboBox>("cmbH264PayloadType")->currentText(), QString("100"));
            QCOMPARE(f.Child<QComboBox>("cmbH264VideoFrameSize")->currentText(), QString("640x480 (VGA)"));
        }
        // Item 1 of the H263 frame size list writes 2 at base+0x20, and nothing else changes,
        // whether the H264 bytes exist or not.
        ChooseByKeyboard(f.Child<QComboBox>("cmbH263VideoFrameSize"), 1);
        QByteArray expected = f.asRead;
        expected[int(0x2820 + 0x20)] = 2;
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    void storedH264OnAHostWithoutIt()
    {
        // Stored 03 01 on model 16: the unsupported H264 still lists as selected, can be removed
        // into the available list and re-added at the end, giving 01 03.
        CodecFixture f(0x8000, 0x2820, 16, QByteArray("\x03\x01", 2));
        f.Load();
        QCOMPARE(f.Texts(f.Selected()), QStringList({"H264", "H263"}));
        QCOMPARE(f.Texts(f.Available()), QStringList({"H263+"}));
        f.Move(f.Selected(), "H264", "btnRemoveVideoCodec");
        QCOMPARE(f.Texts(f.Available()), QStringList({"H263+", "H264"}));
        f.Move(f.Available(), "H264", "btnAddVideoCodec");
        QCOMPARE(f.Slots(), QByteArray("\x01\x03\x00\x00", 4));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    // Values no item stands for leave their list without a selection, also after a device whose
    // values were listed, and stay in the image while the other lists are edited; choosing from
    // the list itself replaces them.
    void storedValuesOutsideTheLists_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<uint32_t>("offset");
        QTest::addColumn<uint8_t>("stored");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<uint32_t>("editedOffset");
        QTest::addColumn<uint8_t>("editedValue");
        QTest::addColumn<uint8_t>("chosenValue");
        // Each row pairs a stored value outside its list with another list edited meanwhile and
        // with what item 0 of the unlisted list writes: 96 for a payload list, 1 for the H263
        // frame size, 3 for the H264 frame size.
        QTest::newRow("H263+ payload 95") << 16 << 0x10u << uint8_t(95) << "cmbH263PPayloadType"
                                          << "cmbH263VideoFrameSize" << 0x20u << uint8_t(2) << uint8_t(96);
        // The row with model 17 runs at base 0xBD0.
        QTest::newRow("H263+ payload 128") << 17 << 0x10u << uint8_t(128) << "cmbH263PPayloadType"
                                           << "cmbH263VideoFrameSize" << 0x20u << uint8_t(2) << uint8_t(96);
        QTest::newRow("H263 frame size 7") << 16 << 0x20u << uint8_t(7) << "cmbH263VideoFrameSize"
                                           << "cmbH263PPayloadType" << 0x10u << uint8_t(97) << uint8_t(1);
        QTest::newRow("H264 payload 95") << 25 << 0x30u << uint8_t(95) << "cmbH264PayloadType"
                                         << "cmbH263VideoFrameSize" << 0x20u << uint8_t(2) << uint8_t(96);
        QTest::newRow("H264 frame size 0") << 25 << 0x40u << uint8_t(0) << "cmbH264VideoFrameSize"
                                           << "cmbH263PPayloadType" << 0x10u << uint8_t(97) << uint8_t(3);
    }
    void storedValuesOutsideTheLists()
    {
        QFETCH(int, model);
        QFETCH(uint32_t, offset);
        QFETCH(uint8_t, stored);
        QFETCH(QString, list);
        QFETCH(QString, edited);
        QFETCH(uint32_t, editedOffset);
        QFETCH(uint8_t, editedValue);
        QFETCH(uint8_t, chosenValue);
        const uint32_t size = model == 25 ? 0x20000 : 0x8000;
        // Only model 17 puts the section at 0xBD0 in these rows, and only model 25 has the large
        // image.
        const uint32_t base = model == 17 ? 0xBD0 : 0x2820;
        CodecFixture f(size, base, uint16_t(model), QByteArray("\x01", 1));
        // The device before shows H263+ 110 (and H264 110 where it has one).
        QByteArray before = f.asRead;
        // The earlier device holds 110 in the payload lists, so its load gives those combos a
        // current item that the next load must clear.
        before[int(base + 0x10)] = char(110);
        if (model == 25)
            before[int(base + 0x30)] = char(110);
        QByteArray beforeRead = before;
        f.panel.SetWidgetParameters(Raw(before), Raw(beforeRead), size, base);
        // The stored value goes into the as-read image after the earlier load, and edited is
        // copied from it again so both hold it.
        f.asRead[int(base + offset)] = char(stored);
        f.edited = f.asRead;
        f.Load();
        auto *unlisted = f.Child<QComboBox>(list.toLatin1());
        // The unlisted combo shows no item, and loading a device emits nothing.
        QCOMPARE(unlisted->currentIndex(), -1);
        QCOMPARE(unlisted->currentText(), QString());
        QCOMPARE(f.spy->count(), 0);

        // Editing another list writes its own byte only; the unlisted value stays in the image.
        ChooseByKeyboard(f.Child<QComboBox>(edited.toLatin1()), 1);
        QByteArray expected = f.asRead;
        expected[int(base + editedOffset)] = char(editedValue);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        // The unlisted combo, never touched, carries no change style.
        QCOMPARE(unlisted->styleSheet(), QString());

        // Choosing item 0 overwrites the stored value and marks the combo with the orange change
        // style.
        ChooseByKeyboard(unlisted, 0);
        expected[int(base + offset)] = char(chosenValue);
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(unlisted->styleSheet(), QString("QComboBox:enabled { background-color: #f0a665; }"));
    }
};

CORDANE_TEST_MAIN(TestCodecPanel)
#include "tst_codec_panel.moc"
