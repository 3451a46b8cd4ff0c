/*
 * Drives the RTSP server settings panel over a video door panel image and checks the bytes each
 * edit writes, the warnings shown and the change reports. RtspFixture builds the image for a
 * host's size, base and model, keeps one copy as read and one for editing, and shows the panel. A
 * test may write stored values through Edited and copy edited to asRead before Load, so the panel
 * takes them as the device's own. Offsets checked are from the section base: the server flag at 0,
 * the listen port at 2, the first and second RTP ports at 6 and 0x0A, and the keep-alive flag at
 * 0x10; ports are big-endian.
 */
#include <QtTest>
#include <QCheckBox>
#include <QLabel>

#include "eeprom__section_rtsp_server_settings.h"
#include "panel_button_click.h"
#include "panel_edit_steps.h"
#include "panel_test_support.h"
#include "server_page_sequence.h"
#include "server_panel_images.h"
#include "widget_rtsp_server_settings.h"
#include "TestRegistry.h"

using namespace PanelTest;
using namespace PanelEditSteps;
using RtspServerSection = eeprom__section_rtsp_server_settings;
using RtspWrite = std::function<void(RtspServerSection &)>;

namespace {

// The video door panel of ServerPanelImages::Rtsp.
struct RtspFixture
{
    // The defaults are the model 16 host at base 0x3D00 in a 0x8000-byte image, as in the "Pado"
    // row.
    RtspFixture(uint32_t size = 0x8000, uint32_t base = 0x3D00, uint16_t model = 16) : size(size), base(base)
    {
        asRead = ServerPanelImages::Rtsp(size, base, model);
        edited = asRead;
        spy = std::make_unique<QSignalSpy>(&panel, &widget_rtsp_server_settings::EepromSection__RtspServerParametersChanged);
        panel.show();
    }

    void Load() { panel.SetWidgetParameters(Raw(edited), Raw(asRead), size, base); }
    // A view over edited, so its setters change edited in place; used before Load to plant stored
    // values.
    RtspServerSection Edited() { return RtspServerSection(Raw(edited), size, base); }
    template <class W> W *Child(const QString &name) { return panel.findChild<W *>(name); }
    QLineEdit *Edit(const QString &name) { return Child<QLineEdit>(name); }
    // isVisibleTo(&panel) counts a label as shown when the panel itself would show it.
    bool WarningShown(const QString &name) { return Child<QLabel>(name)->isVisibleTo(&panel); }

    uint32_t size;
    uint32_t base;
    QByteArray asRead;
    QByteArray edited;
    widget_rtsp_server_settings panel;
    // Declared after panel, so it is destroyed first.
    std::unique_ptr<QSignalSpy> spy;
};

// The section's size: the keep-alive time-out is its last field.
constexpr uint32_t RtspSectionSize = 0x16;

} // namespace

// Lets a write function travel as the handedOver data column.
Q_DECLARE_METATYPE(RtspWrite)

class TestRtspServerPanel : public QObject
{
    Q_OBJECT

private slots:
    void editLandsAtHostBase_data()
    {
        QTest::addColumn<uint32_t>("size");
        QTest::addColumn<uint32_t>("base");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("payloadLabel");
        // The payload label names H264 only for model 25; the other two hosts show H263+.
        QTest::newRow("Pafe") << 0x20000u << 0x3D00u << 25 << "H264  Payload Type:";
        QTest::newRow("Pado") << 0x8000u << 0x3D00u << 16 << "H263+  Payload Type:";
        QTest::newRow("Pemo") << 0x8000u << 0x3000u << 18 << "H263+  Payload Type:";
    }
    void editLandsAtHostBase()
    {
        QFETCH(uint32_t, size);
        QFETCH(uint32_t, base);
        QFETCH(int, model);
        RtspFixture f(size, base, uint16_t(model));
        f.Load();
        QTEST(f.Child<QLabel>("lblH263pOrH264_PayloadType")->text(), "payloadLabel");
        // The stored payload type is 100 on every host.
        QCOMPARE(f.Child<QComboBox>("cmbH263pOrH264_PayloadType")->currentText(), QString("100"));
        // 65500 is 0xFFDC at offset 6; the panel also writes the second RTP port as one more,
        // 65501 = 0xFFDD, at 0x0A.
        TypeText(f.Edit("txtRtspRtpLocalPort"), "65500");
        QByteArray expected = f.asRead;
        expected.replace(int(base + 0x06), 2, QByteArray("\xFF\xDC", 2));
        expected.replace(int(base + 0x0A), 2, QByteArray("\xFF\xDD", 2));
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        // The highlight colour marks the edited field.
        QCOMPARE(f.Edit("txtRtspRtpLocalPort")->styleSheet(), QString("QLineEdit:enabled { background-color: #f0a665; }"));
    }

    void fieldBounds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Each port takes 3 to 65500: one past either end, letters and an empty text are refused.
        for (const char *port : {"txtRtspListenPort", "txtRtspRtpLocalPort"}) {
            for (const char *text : {"2", "65501", "abc", ""})
                QTest::addRow("%s %s", port, text) << port << text << false;
            for (const char *text : {"3", "65500"})
                QTest::addRow("%s %s", port, text) << port << text << true;
        }
        // The time-out takes 10 to 180 seconds.
        for (const char *text : {"9", "181", "x"})
            QTest::addRow("timeout %s", text) << "txtRtspKeepAliveTimeoutInSeconds" << text << false;
        for (const char *text : {"10", "180"})
            QTest::addRow("timeout %s", text) << "txtRtspKeepAliveTimeoutInSeconds" << text << true;
    }
    void fieldBounds()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        RtspFixture f;
        f.Load();
        const QByteArray before(f.edited.constData(), f.edited.size()); // not shared with the image
        PasteText(f.Edit(field), text);
        // "txtRtspListenPort" loses "txt" and becomes "lblRtspListenPort__Warnings".
        const QString warning = field.mid(3).prepend("lbl") + "__Warnings";
        QCOMPARE(f.WarningShown(warning), !accepted);
        // A refused text still reports "1,0" although no byte changes; the second flag is 0 while
        // a text is refused.
        QCOMPARE(LastReport(*f.spy), accepted ? QString("1,1") : QString("1,0"));
        if (accepted)
            QVERIFY(f.edited != before);
        else
            QCOMPARE(f.edited, before);
        // Only the edited field's warning may show.
        for (const QString &other : {QString("lblRtspListenPort__Warnings"), QString("lblRtspRtpLocalPort__Warnings"),
                                     QString("lblRtspKeepAliveTimeoutInSeconds__Warnings")})
            if (other != warning)
                QVERIFY2(!f.WarningShown(other), qPrintable(other));
    }

    // The address follows a valid listen port at once; a refused one leaves the port, and so the
    // address, as the device holds them.
    void streamAddressFollowsTheListenPort()
    {
        RtspFixture f;
        f.Load();
        QLabel *address = f.Child<QLabel>("txtRtspStreamUrl");
        // The stored listen port is 554.
        QCOMPARE(address->text(), QString("rtsp://192.168.1.50:554"));
        TypeText(f.Edit("txtRtspListenPort"), "8554");
        QCOMPARE(address->text(), QString("rtsp://192.168.1.50:8554"));
        // 8554 is 0x216A, written at offset 2.
        QCOMPARE(f.edited.mid(int(f.base + 2), 2), QByteArray("\x21\x6A", 2));
        // 2 is below the range: the address and the bytes go back to the stored 554.
        TypeText(f.Edit("txtRtspListenPort"), "2");
        QCOMPARE(address->text(), QString("rtsp://192.168.1.50:554"));
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
    }

    void keepAliveOffKeepsTheStoredTimeout()
    {
        RtspFixture f;
        f.Load();
        QCheckBox *keepAlive = f.Child<QCheckBox>("chkRtspServerKeepAliveEnabled");
        // Unchecking hides the time-out and clears only the keep-alive flag at 0x10; the stored
        // time-out bytes stay.
        ClickIndicator(keepAlive);
        QVERIFY(!f.Edit("txtRtspKeepAliveTimeoutInSeconds")->isVisibleTo(&f.panel));
        QByteArray expected = f.asRead;
        expected[int(f.base + 0x10)] = 0;
        QCOMPARE(ModelImageCheck::Differences(f.edited, expected), QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        ClickIndicator(keepAlive);
        QVERIFY(f.Edit("txtRtspKeepAliveTimeoutInSeconds")->isVisibleTo(&f.panel));
        // Checked again, the box brings back the stored time-out of 30, and the image matches the
        // one read, so the first flag is 0.
        QCOMPARE(f.Edit("txtRtspKeepAliveTimeoutInSeconds")->text(), QString("30"));
        QCOMPARE(f.edited, f.asRead);
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
    }

    // A stored time-out out of range loads quietly and is reported at the first edit.
    void storedTimeoutOutOfRange()
    {
        RtspFixture f;
        // 5 is below the minimum of 10.
        f.Edited().Set_RtspServerSettings__KeepAliveTimeout(5);
        f.asRead = f.edited;
        f.Load();
        QVERIFY(!f.WarningShown("lblRtspKeepAliveTimeoutInSeconds__Warnings"));
        QCOMPARE(f.spy->count(), 0);
        // 555 is valid, yet this first edit rechecks every field and brings up the time-out's
        // warning.
        TypeText(f.Edit("txtRtspListenPort"), "555");
        QVERIFY(f.WarningShown("lblRtspKeepAliveTimeoutInSeconds__Warnings"));
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        TypeText(f.Edit("txtRtspKeepAliveTimeoutInSeconds"), "60");
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }

    // Off hides everything but the switch; on again shows the fields as they were and rechecks them.
    void serverOffAndOnAgain()
    {
        RtspFixture f;
        f.Load();
        // 70000 is above 65500 and refused; the bytes keep the stored port.
        PasteText(f.Edit("txtRtspListenPort"), "70000");
        QCheckBox *server = f.Child<QCheckBox>("chkRtspServerEnabled");
        ClickIndicator(server);
        QVERIFY(!f.Edit("txtRtspListenPort")->isVisibleTo(&f.panel));
        // Hidden along with its field, the refused text stops counting, so the report is "1,1".
        QVERIFY(!f.WarningShown("lblRtspListenPort__Warnings"));
        // The refused port kept the device's bytes: only the switch's flag is sent.
        QCOMPARE(ModelImageCheck::Differences(f.edited, QByteArray(f.asRead).replace(int(f.base), 1, QByteArray(1, '\0'))),
                 QString());
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
        ClickIndicator(server);
        QVERIFY(f.Edit("txtRtspListenPort")->isVisibleTo(&f.panel));
        // Shown again, the refused 70000 counts once more and the report returns to "1,0", while
        // the bytes are as read.
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        QCOMPARE(f.edited, f.asRead);
        PasteText(f.Edit("txtRtspListenPort"), "554");
        // 554 is the stored port, so once it is taken nothing differs: "0,1".
        QCOMPARE(LastReport(*f.spy), QString("0,1"));
    }

    // A switch never puts the image over what the fields show: a refused text stays, with its
    // warning, and is not written.
    void switchKeepsRefusedTexts_data()
    {
        QTest::addColumn<QStringList>("switches"); // clicked in turn
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("server off and on") << QStringList{"chkRtspServerEnabled", "chkRtspServerEnabled"}
                                           << "txtRtspListenPort" << "70000" << "lblRtspListenPort__Warnings";
        QTest::newRow("keep-alive off") << QStringList{"chkRtspServerKeepAliveEnabled"} << "txtRtspRtpLocalPort"
                                        << "2" << "lblRtspRtpLocalPort__Warnings";
        QTest::newRow("keep-alive off and on")
            << QStringList{"chkRtspServerKeepAliveEnabled", "chkRtspServerKeepAliveEnabled"}
            << "txtRtspKeepAliveTimeoutInSeconds" << "5" << "lblRtspKeepAliveTimeoutInSeconds__Warnings";
    }
    void switchKeepsRefusedTexts()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        RtspFixture f;
        f.Load();
        PasteText(f.Edit(field), typed);
        QVERIFY(f.WarningShown(warning));
        for (const QString &name : switches)
            ClickIndicator(f.Child<QCheckBox>(name));
        QCOMPARE(f.Edit(field)->text(), typed);
        QVERIFY(f.WarningShown(warning));
        // A refused text that is still visible keeps the report at "1,0"; in the keep-alive row
        // that text is the RTP port, which the box does not hide.
        QCOMPARE(LastReport(*f.spy), QString("1,0"));
        // Only the switches' own flags.
        QCOMPARE(ModelImageCheck::DifferencesOutside(f.edited, f.asRead, {{f.base, 1}, {f.base + 0x10, 1}}), QString());
    }

    // Each port writes its own field: second RTP port 12005, not the first plus one, stays
    // through an edit of the listen port; the RTP port's edit writes both.
    void eachPortWritesItsOwnField()
    {
        RtspFixture f;
        // 12005 is not the first port plus one, so any write of the port pair would show in the
        // bytes.
        f.Edited().Set_RtspServerSettings__LocalRtpPort2(12005);
        f.asRead = f.edited;
        f.Load();
        TypeText(f.Edit("txtRtspListenPort"), "8554");
        QCOMPARE(ModelImageCheck::Differences(f.edited, QByteArray(f.asRead).replace(int(f.base + 0x02), 2,
                                                                                    QByteArray("\x21\x6A", 2))),
                 QString());
        TypeText(f.Edit("txtRtspRtpLocalPort"), "13000");
        // The RTP edit writes the pair: 13000 and 13001.
        QCOMPARE(f.Edited().Get_RtspServerSettings__LocalRtpPort2(), QString("13001"));
    }

    // Edits in any order hand over what the page shows: a control showing what it showed for the
    // image as read keeps every byte (a second RTP port that is not the first plus one, flag bytes
    // other than 0 and 1), a refused text the device's bytes, shown or hidden by its box.
    void editSequencesComposeWhatThePageShows_data()
    {
        QTest::addColumn<int>("heldAt"); // bytes the device holds at this offset of the section, -1: none
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<RtspWrite>("handedOver"); // over the image as read
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("warnings");
        // No write expected over the image as read.
        const RtspWrite nothing = [](RtspServerSection &) {};
        const QString rtpPort = "txtRtspRtpLocalPort";
        const QString timeout = "txtRtspKeepAliveTimeoutInSeconds";
        const QString keepAlive = "chkRtspServerKeepAliveEnabled";
        // 0x2EE5 is 12005 at 0x0A; typing 13000 and then back to 12000, the shown port, must leave
        // the held bytes.
        QTest::newRow("RTP port away and back over a second port of 12005")
            << 0x0A << QByteArray("\x2E\xE5", 2) << Steps{Typed(rtpPort, "13000"), Typed(rtpPort, "12000")} << nothing
            << "0,1" << QStringList();
        // Toggling the box twice leaves 0xFF, not 1.
        QTest::newRow("server flag 0xFF, its box on and off")
            << 0x00 << QByteArray("\xFF", 1) << Steps{Clicked("chkRtspServerEnabled"), Clicked("chkRtspServerEnabled")}
            << nothing << "0,1" << QStringList();
        QTest::newRow("keep-alive flag 2, its box on and off")
            << 0x10 << QByteArray("\x02", 1) << Steps{Clicked(keepAlive), Clicked(keepAlive)} << nothing << "0,1"
            << QStringList();
        // A refused time-out hidden by its box no longer counts: only the keep-alive flag is
        // written, with "1,1".
        QTest::newRow("refused time-out hidden by the keep-alive box")
            << -1 << QByteArray() << Steps{Typed(timeout, "5"), Clicked(keepAlive)}
            << RtspWrite([](RtspServerSection &s) { s.Set_RtspServerSettings__KeepAliveIsEnabled(false); }) << "1,1"
            << QStringList();
        // 90 is valid, so it is written although hidden, together with both flags off.
        QTest::newRow("time-out hidden by the keep-alive box, then the server off")
            << -1 << QByteArray() << Steps{Typed(timeout, "90"), Clicked(keepAlive), Clicked("chkRtspServerEnabled")}
            << RtspWrite([](RtspServerSection &s) {
                   s.Set_RtspServerSettings__KeepAliveIsEnabled(false);
                   s.Set_RtspServerSettings__KeepAliveTimeout(90);
                   s.Set_RtspServerSettings__Enabled(false);
               })
            << "1,1" << QStringList();
        // The payload pick is written while the refused RTP port keeps the report at "1,0" and its
        // warning shown.
        QTest::newRow("refused RTP port, a payload type picked")
            << -1 << QByteArray() << Steps{Typed(rtpPort, "70000"), Chosen("cmbH263pOrH264_PayloadType", "101")}
            << RtspWrite([](RtspServerSection &s) { s.Set_RtspServerSettings__PayloadType(101); }) << "1,0"
            << QStringList{"lblRtspRtpLocalPort__Warnings"};
        // A number a fresh page would show otherwise is refused and keeps the device's bytes.
        const struct { const char *name, *edit, *typed, *warning; } unreadable[] = {
            {"listen port with a leading zero", "txtRtspListenPort", "0554", "lblRtspListenPort__Warnings"},
            {"RTP port with a blank after it", "txtRtspRtpLocalPort", "12002 ", "lblRtspRtpLocalPort__Warnings"},
            {"time-out with a blank after it", "txtRtspKeepAliveTimeoutInSeconds", "30 ",
             "lblRtspKeepAliveTimeoutInSeconds__Warnings"},
            {"time-out with a leading zero", "txtRtspKeepAliveTimeoutInSeconds", "090",
             "lblRtspKeepAliveTimeoutInSeconds__Warnings"},
        };
        // Each is refused alone: nothing is written, the report is "1,0" and its warning shows.
        for (const auto &text : unreadable)
            QTest::addRow("%s", text.name) << -1 << QByteArray() << Steps{Typed(text.edit, text.typed)} << nothing
                                           << "1,0" << QStringList{text.warning};
        // Hidden by the keep-alive box, the leading-zero time-out stops counting and only the flag
        // is written.
        QTest::newRow("time-out with a leading zero hidden by the keep-alive box")
            << -1 << QByteArray() << Steps{Typed(timeout, "090"), Clicked(keepAlive)}
            << RtspWrite([](RtspServerSection &s) { s.Set_RtspServerSettings__KeepAliveIsEnabled(false); }) << "1,1"
            << QStringList();
    }
    void editSequencesComposeWhatThePageShows()
    {
        QFETCH(int, heldAt);
        QFETCH(QByteArray, held);
        QFETCH(Steps, steps);
        QFETCH(RtspWrite, handedOver);
        RtspFixture f;
        // Run gets the held bytes and their offset, the steps, the expected writes and the section
        // size 0x16.
        ServerPageSequence::Run<RtspServerSection>(f, heldAt, held, steps, handedOver, int(RtspSectionSize));
        // Run may fail through its own QTest checks; the checks below would then only add
        // failures.
        if (QTest::currentTestFailed())
            return;
        // Compared with the "report" and "warnings" columns.
        QTEST(LastReport(*f.spy), "report");
        QTEST(ShownWarnings(&f.panel), "warnings");
        // The round trip through the listen port runs only when the report says every text is
        // accepted.
        if (LastReport(*f.spy).endsWith(",1"))
            ServerPageSequence::CheckRoundTrip(f, "txtRtspListenPort");
    }

    void serverOffAtLoadShowsOnlyTheSwitch()
    {
        RtspFixture f;
        f.Edited().Set_RtspServerSettings__Enabled(false);
        f.asRead = f.edited;
        f.Load();
        // isVisible works here because the fixture has shown the panel.
        QVERIFY(f.Child<QCheckBox>("chkRtspServerEnabled")->isVisible());
        QVERIFY(!f.Child<QCheckBox>("chkRtspServerKeepAliveEnabled")->isVisible());
        QVERIFY(!f.Child<QComboBox>("cmbH263pOrH264_PayloadType")->isVisible());
        ClickIndicator(f.Child<QCheckBox>("chkRtspServerEnabled"));
        QVERIFY(f.Child<QComboBox>("cmbH263pOrH264_PayloadType")->isVisible());
        // Turning the server on writes 1 at offset 0.
        QCOMPARE(quint8(f.edited.at(int(f.base))), quint8(1));
        QCOMPARE(LastReport(*f.spy), QString("1,1"));
    }
};

CORDANE_TEST_MAIN(TestRtspServerPanel)
#include "tst_rtsp_server_panel.moc"
