/*
 * Checks four settings pages that show and edit fields of a byte block in the bench's device
 * image. Each page is bound to its block by SetWidgetParameters, given a pointer into the image,
 * and its edits then write straight into those bytes. Tests load stored bytes, and a load must
 * write nothing and notify nothing. They then drive the controls and check the written bytes, the
 * count of notifications, the IsChanged flag, IsValid and the edit styles. Table-driven cases
 * (PageEditCase) run through RunEditCase, while the one-off tests cover reloads, shared blocks,
 * ClearChanged, the pages before a load and the caption's click trigger.
 */
#include <QtTest>
#include "tarm_page_bench.h"

#include "QLineEditIP.h"
#include "QLineEditPort.h"
#include "TarmPageStyles.h"
#include "widget_concierge_server_settings.h"
#include "widget_ip_interface_tarm_advanced_settings.h"
#include "widget_tarm_video_quality.h"
#include "widget_zqhalv_settings.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include "TestRegistry.h"

using namespace ModelImageCheck;
using PanelTest::PasteText;

namespace {

// Offsets of each page's block within the bench's image. The advanced page's port lies 0x90 past
// ConciergeBlock, so that page is handed the concierge block's pointer.
constexpr uint32_t ConciergeBlock = 0x1B0;
constexpr uint32_t ZQHalvBlock = 0x260;
constexpr uint32_t VideoQualityBlock = 0x270;

using Concierge = widget_concierge_server_settings;
using Advanced = widget_ip_interface_tarm_advanced_settings;
using ZQHalv = widget_zqhalv_settings;
using VideoQuality = widget_tarm_video_quality;

QLineEditIP *addressEdit(Concierge &page) { return page.findChild<QLineEditIP *>(); }
// A template because the advanced page has a port edit too. Page is a dependent type, so findChild
// needs the template keyword here.
template <class Page> QLineEditPort *portEdit(Page &page) { return page.template findChild<QLineEditPort *>(); }
QRadioButton *radio(QWidget &page, const char *name) { return page.findChild<QRadioButton *>(name); }
QComboBox *combo(QWidget &page, const char *name) { return page.findChild<QComboBox *>(name); }

// Concierge blocks: address at +0, port at +6; the two bytes between keep the sentinel.
QByteArray conciergeBlock(const char *addressHex, const char *portHex)
{
    return Hex(addressHex) + Hex("a5a5") + Hex(portHex);
}

// IsValid of the pages that have one; the others have no invalid state.
template <class Page> auto validity(Page &page, int) -> decltype(page.IsValid()) { return page.IsValid(); }
template <class Page> bool validity(Page &, long) { return true; }

// Loads the case's stored bytes, checks that the load was silent, runs the edit and checks the
// image byte for byte, the notifications and the page's state.
template <class Page>
void RunEditCase(const PageEditCase<Page> &c, uint32_t block, const std::function<void(Page &, unsigned char *)> &load)
{
    // Each case gets a fresh bench, so notifications and the change flag count from zero.
    TarmPageBench<Page> bench;
    bench.put(block, c.stored);
    load(bench.page, bench.at(block));
    // Checked before the edit so that every notification counted afterwards comes from the edit
    // alone.
    QCOMPARE(bench.notifications.count(), 0);
    QVERIFY(!bench.page.IsChanged());
    // With no bytes expected, the block's own address is passed along with an empty byte list, so
    // the edit must write nothing.
    QCOMPARE(WriteFaults(*bench.tarm, [&] { c.edit(bench.page); }, c.written.isEmpty() ? block : c.address, c.written),
             QString());
    QCOMPARE(bench.notifications.count(), c.notifications);
    QCOMPARE(bench.page.IsChanged(), c.changed);
    // The last flag of each case is this validity; for pages without IsValid it must be true.
    QCOMPARE(validity(bench.page, 0), c.valid);
}

// Each case gives its name, the stored block, the edit, the address and bytes it must write, the
// number of notifications, the change flag and the validity.
std::vector<PageEditCase<Concierge>> conciergeEdits()
{
    const QByteArray loaded = conciergeBlock("c0a80132", "13c4"); // 192.168.1.50, 5060
    const uint32_t address = ConciergeBlock;
    const uint32_t port = ConciergeBlock + 6;
    // Typing 7 over the third digit turns 5060 into 5070 in one keystroke, so one notification
    // follows and 0x13ce is written at +6.
    return {
        { "port 5060 to 5070 in one step", loaded, [](Concierge &p) { TypeOver(portEdit(p), 2, 1, "7"); }, port,
          Hex("13ce"), 1, true, true },
        { "port 506 red and not written", loaded, [](Concierge &p) { TypeOver(portEdit(p), 0, 4, "506"); }, port, {},
          0, false, false },
        { "port 506 completed to 5061", loaded, [](Concierge &p) { TypeOver(portEdit(p), 0, 4, "5061"); }, port,
          Hex("13c5"), 1, true, true },
        { "port typed back to the loaded value", loaded,
          [](Concierge &p) {
              // Going to 5070 and back to 5060 leaves the stored bytes, yet each step notifies, so
              // the count is 2 and the page stays changed.
              TypeOver(portEdit(p), 2, 1, "7");
              TypeOver(portEdit(p), 2, 1, "6");
          },
          port, Hex("13c4"), 2, true, true },
        { "port 5000 out of range", loaded, [](Concierge &p) { PasteText(portEdit(p), "5000"); }, port, {}, 0, false, false },
        { "port 5001 lowest", loaded, [](Concierge &p) { PasteText(portEdit(p), "5001"); }, port, Hex("1389"), 1, true, true },
        { "port 65535 highest", loaded, [](Concierge &p) { PasteText(portEdit(p), "65535"); }, port, Hex("ffff"), 1, true,
          true },
        { "port 65536 out of range", loaded, [](Concierge &p) { PasteText(portEdit(p), "65536"); }, port, {}, 0, false,
          false },
        { "port cleared", loaded, [](Concierge &p) { PasteText(portEdit(p), ""); }, port, {}, 0, false, false },
        { "address pasted", loaded, [](Concierge &p) { PasteText(addressEdit(p), "10.1.2.3"); }, address, Hex("0a010203"),
          1, true, true },
        { "address typed with its dots added", loaded,
          [](Concierge &p) { TypeOver(addressEdit(p), 0, 12, "10.0.0.5"); }, address, Hex("0a000005"), 1, true, true },
        { "address part with leading zeros is decimal", loaded,
          [](Concierge &p) { PasteText(addressEdit(p), "192.168.010.5"); }, address, Hex("c0a80a05"), 1, true, true },
        { "address ending in 0 refused", loaded, [](Concierge &p) { PasteText(addressEdit(p), "192.168.1.0"); },
          address, {}, 0, false, true },
        { "address being typed red and not written", loaded,
          [](Concierge &p) { TypeOver(addressEdit(p), 0, 12, "10.0.0"); }, address, {}, 0, false, false },
        { "address written as the stored one", loaded,
          [](Concierge &p) { PasteText(addressEdit(p), "192.168.01.50"); }, address, {}, 0, false, true },
        { "page valid again after a red port", loaded,
          [](Concierge &p) {
              // 50 is out of range and 5060 equals the stored port, so no byte moves and the page
              // ends valid and unchanged.
              PasteText(portEdit(p), "50");
              PasteText(portEdit(p), "5060");
          },
          port, {}, 0, false, true },
    };
}

// The advanced port has no range guard on writing: any number, including 0 and 4999, goes into the
// block, and only the validity flag follows the range.
std::vector<PageEditCase<Advanced>> advancedEdits()
{
    // Inserting a 0 after the fourth digit turns 5000 into 50000, stored as 0xc350.
    const uint32_t port = ConciergeBlock + 0x90;
    return {
        { "one more 0 makes 5000 into 50000", Hex("1388"), [](Advanced &p) { TypeOver(portEdit(p), 4, 0, "0"); },
          port, Hex("c350"), 1, true, true },
        { "cleared text writes 0", Hex("1388"), [](Advanced &p) { PasteText(portEdit(p), ""); }, port, Hex("0000"), 1,
          true, false },
        { "cleared and typed 6000", Hex("1388"),
          [](Advanced &p) {
              // The clear notifies once and each of the four keystrokes once more, five
              // notifications in all, passing through 0, 6, 60, 600 and 6000 (0x1770).
              PasteText(portEdit(p), "");
              QTest::keyClicks(portEdit(p), "6000");
          },
          port, Hex("1770"), 5, true, true },
        { "out-of-range number written too", Hex("1770"), [](Advanced &p) { PasteText(portEdit(p), "4999"); }, port,
          Hex("1387"), 1, true, false },
        { "same number written nothing", Hex("1770"), [](Advanced &p) { PasteText(portEdit(p), "6000"); }, port, {}, 0,
          false, true },
    };
}

// The bus choice is the block's first byte and the video choice the second. busLoad shows that any
// nonzero byte selects MAIN or BALANCED.
std::vector<PageEditCase<ZQHalv>> busChoices()
{
    const uint32_t bus = ZQHalvBlock;
    const uint32_t video = ZQHalvBlock + 1;
    return {
        { "LOCAL to MAIN", Hex("0001"), [](ZQHalv &p) { radio(p, "radio_BusIn_Main")->click(); }, bus, Hex("01"), 1,
          true, true },
        { "MAIN to LOCAL", Hex("0100"), [](ZQHalv &p) { radio(p, "radio_BusIn_Local")->click(); }, bus, Hex("00"), 1,
          true, true },
        { "BALANCED to COAX", Hex("0001"), [](ZQHalv &p) { radio(p, "radio_Video_Coax")->click(); }, video,
          Hex("00"), 1, true, true },
        { "COAX to BALANCED", Hex("0000"), [](ZQHalv &p) { radio(p, "radio_Video_Balanced")->click(); }, video,
          Hex("01"), 1, true, true },
        { "byte 5 kept while MAIN stays chosen", Hex("0500"), [](ZQHalv &p) { radio(p, "radio_BusIn_Main")->click(); },
          bus, {}, 0, false, true },
        { "byte 5 rewritten as 1 after LOCAL and MAIN", Hex("0500"),
          [](ZQHalv &p) {
              // LOCAL writes 0 and MAIN then writes 1, giving two notifications and a final byte
              // of 01 where 05 was stored.
              radio(p, "radio_BusIn_Local")->click();
              radio(p, "radio_BusIn_Main")->click();
          },
          bus, Hex("01"), 2, true, true },
        { "video byte 0xff kept while BALANCED stays chosen", Hex("00ff"),
          [](ZQHalv &p) { radio(p, "radio_Video_Balanced")->click(); }, video, {}, 0, false, true },
    };
}

// WAN is the block's first byte and LAN the second. Combo index i carries level i+1 (see
// qualityItems), so index 3, HIGH, writes 04.
std::vector<PageEditCase<VideoQuality>> qualityChoices()
{
    const uint32_t wan = VideoQualityBlock;
    const uint32_t lan = VideoQualityBlock + 1;
    return {
        { "LAN HIGH", Hex("0201"), [](VideoQuality &p) { combo(p, "comboLAN")->setCurrentIndex(3); }, lan, Hex("04"), 1,
          true, true },
        { "LAN HIGH chosen twice", Hex("0201"),
          [](VideoQuality &p) {
              // QComboBox emits currentIndexChanged only when the index really changes, so the
              // second call adds no notification.
              combo(p, "comboLAN")->setCurrentIndex(3);
              combo(p, "comboLAN")->setCurrentIndex(3);
          },
          lan, Hex("04"), 1, true, true },
        { "LAN level already stored", Hex("0204"), [](VideoQuality &p) { combo(p, "comboLAN")->setCurrentIndex(3); },
          lan, {}, 0, false, true },
        { "WAN VERY LOW", Hex("0505"), [](VideoQuality &p) { combo(p, "comboWAN")->setCurrentIndex(0); }, wan,
          Hex("01"), 1, true, true },
        { "WAN VERY HIGH", Hex("0105"), [](VideoQuality &p) { combo(p, "comboWAN")->setCurrentIndex(4); }, wan,
          Hex("05"), 1, true, true },
        { "LAN HIGH keeps a WAN level off the scale", Hex("0900"),
          [](VideoQuality &p) { combo(p, "comboLAN")->setCurrentIndex(3); }, lan, Hex("04"), 1, true, true },
        { "a level chosen for one off the scale", Hex("0900"),
          [](VideoQuality &p) { combo(p, "comboWAN")->setCurrentIndex(0); }, wan, Hex("01"), 1, true, true },
    };
}

// Shared load for the pages whose SetWidgetParameters takes the block pointer as its only
// argument.
template <class Page> void loadPage(Page &page, unsigned char *block) { page.SetWidgetParameters(block); }

} // namespace

class TestTarmSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    // Concierge server page

    void conciergeLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("valid");
        QTest::newRow("192.168.1.50:5060") << conciergeBlock("c0a80132", "13c4") << "192.168.1.50" << "5060" << true;
        QTest::newRow("fresh image") << conciergeBlock("00000000", "0000") << "0.0.0.0" << "0" << false;
        QTest::newRow("port 5000") << conciergeBlock("0a000001", "1388") << "10.0.0.1" << "5000" << false;
        QTest::newRow("port 65535") << conciergeBlock("ac100a01", "ffff") << "172.16.10.1" << "65535" << true;
    }
    void conciergeLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(bool, valid);
        TarmPageBench<Concierge> bench;
        bench.put(ConciergeBlock, stored);
        // Snapshot taken before the load, so the final Differences check proves that loading
        // writes nothing.
        const QByteArray before = bench.image();
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        QCOMPARE(addressEdit(bench.page)->text(), address);
        QCOMPARE(portEdit(bench.page)->text(), port);
        QCOMPARE(bench.page.IsValid(), valid);
        QCOMPARE(bench.notifications.count(), 0);
        QVERIFY(!bench.page.IsChanged());
        QCOMPARE(Differences(bench.image(), before), QString());
    }

    void conciergeEdit_data() { AddCaseRows(conciergeEdits()); }
    void conciergeEdit()
    {
        QFETCH(int, index);
        const auto c = conciergeEdits()[size_t(index)];
        RunEditCase<Concierge>(c, ConciergeBlock, loadPage<Concierge>);
    }

    void conciergeEditStyles_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("valid");
        // A red port turns only its own edit's style to invalid; the address keeps the valid
        // style.
        QTest::newRow("506") << "506" << false;
        QTest::newRow("5061") << "5061" << true;
    }
    void conciergeEditStyles()
    {
        QFETCH(QString, port);
        QFETCH(bool, valid);
        TarmPageBench<Concierge> bench;
        bench.put(ConciergeBlock, conciergeBlock("c0a80132", "13c4"));
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        PasteText(portEdit(bench.page), port);
        QCOMPARE(portEdit(bench.page)->styleSheet(), valid ? TarmPageStyles::ValidEdit : TarmPageStyles::InvalidEdit);
        QCOMPARE(addressEdit(bench.page)->styleSheet(), TarmPageStyles::ValidEdit);
    }

    void conciergeBeforeFirstLoad()
    {
        // No block is bound yet: the page starts invalid with its port shown red, and ClearChanged
        // is harmless.
        TarmPageBench<Concierge> bench;
        QVERIFY(!bench.page.IsChanged());
        QVERIFY(!bench.page.IsValid());
        QCOMPARE(portEdit(bench.page)->styleSheet(), TarmPageStyles::InvalidEdit);
        bench.page.ClearChanged();
        const QByteArray before = bench.image();
        // Edits made before any load neither notify nor touch the image.
        PasteText(portEdit(bench.page), "5070");
        PasteText(addressEdit(bench.page), "10.0.0.7");
        QCOMPARE(bench.notifications.count(), 0);
        QCOMPARE(Differences(bench.image(), before), QString());
    }

    void conciergeClearChanged()
    {
        TarmPageBench<Concierge> bench;
        bench.put(ConciergeBlock, conciergeBlock("c0a80132", "13c4"));
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        PasteText(portEdit(bench.page), "5070");
        QVERIFY(bench.page.IsChanged());
        // ClearChanged resets the flag but keeps 5070 as the page's current value, so pasting 5070
        // again changes nothing.
        bench.page.ClearChanged();
        QVERIFY(!bench.page.IsChanged());
        PasteText(portEdit(bench.page), "5070");
        QVERIFY(!bench.page.IsChanged());
        PasteText(portEdit(bench.page), "5080");
        QVERIFY(bench.page.IsChanged());
        // One notification each for 5070 and 5080; the repeated 5070 adds none.
        QCOMPARE(bench.notifications.count(), 2);
    }

    // A load binds the page to the new block: the earlier one is left alone and the change flag starts afresh.
    void conciergeReloadBindsNewBlock()
    {
        TarmPageBench<Concierge> bench;
        // A separate 160-byte block outside the bench's image, zero-filled apart from the bytes
        // set below.
        std::vector<unsigned char> second(160, 0);
        bench.put(ConciergeBlock, conciergeBlock("c0a80132", "13c4"));
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        PasteText(portEdit(bench.page), "5070");
        const QByteArray first = bench.image();
        second[0] = 10, second[3] = 9, second[6] = 0x17, second[7] = 0x70; // 10.0.0.9, 6000
        bench.page.SetWidgetParameters(second.data());
        QVERIFY(!bench.page.IsChanged());
        QCOMPARE(addressEdit(bench.page)->text(), QString("10.0.0.9"));
        QCOMPARE(portEdit(bench.page)->text(), QString("6000"));
        PasteText(portEdit(bench.page), "6001");
        // 6001 is 0x1771, so only the low byte changes in the new block.
        QCOMPARE(int(second[7]), 0x71);
        // The image equals the state after the first edit, so the second load did not write back
        // to the old block.
        QCOMPARE(Differences(bench.image(), first), QString());
        // One notification for 5070 and one for 6001; neither load notified.
        QCOMPARE(bench.notifications.count(), 2);
    }

    // IP-interface advanced page

    void advancedLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("5000 below the range") << Hex("1388") << "5000" << false;
        QTest::newRow("5001") << Hex("1389") << "5001" << true;
        QTest::newRow("fresh image") << Hex("0000") << "0" << false;
        QTest::newRow("65535") << Hex("ffff") << "65535" << true;
    }
    void advancedLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        TarmPageBench<Advanced> bench;
        // Before any load the page answers port 0.
        QCOMPARE(int(bench.page.GetProtocolPort()), 0);
        bench.put(ConciergeBlock + 0x90, stored);
        const QByteArray before = bench.image();
        // The page is given the concierge block's start and reads its port 0x90 past it.
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        QCOMPARE(portEdit(bench.page)->text(), text);
        QCOMPARE(bench.page.IsValid(), valid);
        // An invalid port uses the top-aligned invalid style rather than the concierge page's one.
        QCOMPARE(portEdit(bench.page)->styleSheet(),
                 valid ? TarmPageStyles::ValidEdit : TarmPageStyles::InvalidEditTopAligned);
        QCOMPARE(int(bench.page.GetProtocolPort()), text.toInt());
        QCOMPARE(bench.notifications.count(), 0);
        QVERIFY(!bench.page.IsChanged());
        QCOMPARE(Differences(bench.image(), before), QString());
    }

    void advancedEdit_data() { AddCaseRows(advancedEdits()); }
    void advancedEdit()
    {
        QFETCH(int, index);
        const auto c = advancedEdits()[size_t(index)];
        // RunEditCase passes the pointer at the port, so 0x90 is taken back to give the page the
        // block start it expects.
        RunEditCase<Advanced>(c, ConciergeBlock + 0x90, [](Advanced &p, unsigned char *sdkPort) {
            p.SetWidgetParameters(sdkPort - 0x90);
        });
    }

    // Each keystroke's number stands in the block when the page notifies.
    void advancedKeystrokes()
    {
        TarmPageBench<Advanced> bench;
        bench.put(ConciergeBlock + 0x90, Hex("1388"));
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        QList<int> seen;
        QObject::connect(&bench.page, &Advanced::value_changed,
                         [&] { seen << bench.page.GetProtocolPort() << int(bench.page.IsChanged()); });
        PasteText(portEdit(bench.page), "");
        QTest::keyClicks(portEdit(bench.page), "6000");
        // Pairs of port and change flag, one pair per notification: the clear gives 0, then each
        // keystroke gives the number typed so far.
        QCOMPARE(seen, (QList<int>{ 0, 1, 6, 1, 60, 1, 600, 1, 6000, 1 }));
        QVERIFY(bench.page.IsValid());
    }

    void advancedSharesBlockWithConcierge()
    {
        TarmPageBench<Advanced> bench;
        // A concierge page bound to the same block start; only its own edits may set its change
        // flag.
        Concierge concierge;
        bench.put(ConciergeBlock, conciergeBlock("c0a80132", "13c4"));
        bench.put(ConciergeBlock + 0x90, Hex("1770"));
        concierge.SetWidgetParameters(bench.at(ConciergeBlock));
        bench.page.SetWidgetParameters(bench.at(ConciergeBlock));
        PasteText(portEdit(bench.page), "6001");
        QVERIFY(bench.page.IsChanged());
        QVERIFY(!concierge.IsChanged());
        // ClearChanged drops the flag only; the port stays 6001.
        bench.page.ClearChanged();
        QVERIFY(!bench.page.IsChanged());
        QCOMPARE(int(bench.page.GetProtocolPort()), 6001);
    }

    // ZQHalv bus page

    void busLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("busChoice");
        QTest::addColumn<QString>("videoChoice");
        QTest::newRow("00 01") << Hex("0001") << "radio_BusIn_Local" << "radio_Video_Balanced";
        QTest::newRow("01 00") << Hex("0100") << "radio_BusIn_Main" << "radio_Video_Coax";
        QTest::newRow("05 00") << Hex("0500") << "radio_BusIn_Main" << "radio_Video_Coax";
        QTest::newRow("ff ff") << Hex("ffff") << "radio_BusIn_Main" << "radio_Video_Balanced";
        // Before the load no radio is checked. Afterwards exactly one bus radio and one video
        // radio are checked, a zero byte giving LOCAL or COAX and any other byte giving MAIN or
        // BALANCED.
        QTest::newRow("00 00") << Hex("0000") << "radio_BusIn_Local" << "radio_Video_Coax";
    }
    void busLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, busChoice);
        QFETCH(QString, videoChoice);
        TarmPageBench<ZQHalv> bench;
        const QStringList radios = { "radio_BusIn_Main", "radio_BusIn_Local", "radio_Video_Balanced",
                                     "radio_Video_Coax" };
        for (const QString &name : radios)
            QVERIFY(!radio(bench.page, qPrintable(name))->isChecked());
        bench.put(ZQHalvBlock, stored);
        const QByteArray before = bench.image();
        bench.page.SetWidgetParameters(bench.at(ZQHalvBlock));
        for (const QString &name : radios)
            QCOMPARE(radio(bench.page, qPrintable(name))->isChecked(), name == busChoice || name == videoChoice);
        QCOMPARE(bench.notifications.count(), 0);
        QVERIFY(!bench.page.IsChanged());
        QCOMPARE(Differences(bench.image(), before), QString());
    }

    void busChoice_data() { AddCaseRows(busChoices()); }
    void busChoice()
    {
        QFETCH(int, index);
        RunEditCase<ZQHalv>(busChoices()[size_t(index)], ZQHalvBlock, loadPage<ZQHalv>);
    }

    void busReloadReportsNothing()
    {
        TarmPageBench<ZQHalv> bench;
        // Sixteen bytes whose bus byte is 1; the final check proves the reloads never write into
        // it.
        std::vector<unsigned char> other = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        bench.put(ZQHalvBlock, Hex("0001"));
        bench.page.SetWidgetParameters(bench.at(ZQHalvBlock));
        // The click writes 01 to the bus byte and is the only notification of the test.
        radio(bench.page, "radio_BusIn_Main")->click();
        bench.page.SetWidgetParameters(other.data());
        // Reloading the first block shows the 01 the click wrote, so MAIN stays checked while the
        // change flag starts afresh.
        bench.page.SetWidgetParameters(bench.at(ZQHalvBlock));
        QCOMPARE(bench.notifications.count(), 1);
        QVERIFY(!bench.page.IsChanged());
        QVERIFY(radio(bench.page, "radio_BusIn_Main")->isChecked());
        QVERIFY(radio(bench.page, "radio_Video_Balanced")->isChecked());
        QCOMPARE(other, (std::vector<unsigned char>{ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    }

    // The caption's clicks at the given times (ms); how often the page asks to show the calibration page.
    void hiddenTrigger_data()
    {
        // Seven clicks, each less than 1000 ms after the one before, make one reveal. A gap of
        // exactly 1000 ms already restarts the count, as the 1500 row shows. After a reveal, each
        // further quick click reveals again, so nine quick clicks give three.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("reveals");
        QTest::newRow("six quick clicks") << QList<int>{ 0, 100, 200, 300, 400, 500 } << 0;
        QTest::newRow("seven quick clicks") << QList<int>{ 0, 100, 200, 300, 400, 500, 600 } << 1;
        QTest::newRow("each 999 ms after the last") << QList<int>{ 0, 999, 1998, 2997, 3996, 4995, 5994 } << 1;
        QTest::newRow("nine quick clicks") << QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7, 8 } << 3;
        QTest::newRow("six, a pause of 1001 ms, one") << QList<int>{ 0, 100, 200, 300, 400, 500, 1501 } << 0;
        QTest::newRow("six, a pause of one second, one") << QList<int>{ 0, 100, 200, 300, 400, 500, 1500 } << 0;
        // The six early clicks are dropped by the pause; the seven after it reveal once, on the
        // last.
        QTest::newRow("six, a pause, seven") << QList<int>{ 0, 1, 2, 3, 4, 5, 2000, 2001, 2002, 2003, 2004, 2005, 2006 }
                                               << 1;
    }
    void hiddenTrigger()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, reveals);
        ZQHalv page;
        qint64 now = 0;
        // The injected clock replaces real time, so the page reads the times set below.
        page.SetClock([&now] { return now; });
        QSignalSpy spy(&page, SIGNAL(set_hidden_calibration(bool)));
        auto *caption = page.findChild<QPushButton *>("btn_VideoMode");
        for (int at : clicks) {
            // The clicks are laid at 50000 ms plus their offset instead of near zero.
            now = 50000 + at;
            caption->click();
        }
        QCOMPARE(spy.count(), reveals);
        for (const QList<QVariant> &arguments : spy)
            QCOMPARE(arguments.at(0).toBool(), false);
    }

    // A load neither resets the count nor is counted as a click.
    void hiddenTriggerRunsAcrossLoads()
    {
        TarmPageBench<ZQHalv> bench;
        qint64 now = 0;
        bench.page.SetClock([&now] { return now; });
        QSignalSpy spy(&bench.page, SIGNAL(set_hidden_calibration(bool)));
        auto *caption = bench.page.findChild<QPushButton *>("btn_VideoMode");
        for (int i = 0; i < 7; ++i) {
            // The clicks come 300 ms apart, so all seven fall within the window.
            now += 300;
            // The load before the fourth click must neither reset the count nor be counted as a
            // click, and it must not notify.
            if (i == 3)
                bench.page.SetWidgetParameters(bench.at(ZQHalvBlock));
            caption->click();
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(bench.notifications.count(), 0);
    }

    // Video quality page

    void qualityLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("wan");
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("notifications");
        QTest::newRow("02 04") << Hex("0204") << "LOW" << "HIGH" << Hex("0204") << 0;
        QTest::newRow("01 05") << Hex("0105") << "VERY LOW" << "VERY HIGH" << Hex("0105") << 0;
        // A level off the scale is kept and named where the list shows no level.
        QTest::newRow("fresh image") << Hex("0000") << "Unknown level 0"
                                     << "Unknown level 0" << Hex("0000") << 0;
        QTest::newRow("LAN 9") << Hex("0309") << "MEDIUM" << "Unknown level 9" << Hex("0309") << 0;
        QTest::newRow("WAN 6") << Hex("0602") << "Unknown level 6" << "LOW" << Hex("0602") << 0;
        QTest::newRow("ff ff") << Hex("ffff") << "Unknown level 255"
                               << "Unknown level 255" << Hex("ffff") << 0;
    }
    void qualityLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, wan);
        QFETCH(QString, lan);
        QFETCH(QByteArray, after);
        QFETCH(int, notifications);
        TarmPageBench<VideoQuality> bench;
        // Before a load both lists show the first item, VERY LOW.
        QCOMPARE(combo(bench.page, "comboWAN")->currentText(), QString("VERY LOW"));
        QCOMPARE(combo(bench.page, "comboLAN")->currentText(), QString("VERY LOW"));
        bench.put(VideoQualityBlock, stored);
        // Loading must leave the block as stored, off-scale levels included.
        QCOMPARE(WriteFaults(*bench.tarm, [&] { bench.page.SetWidgetParameters(bench.at(VideoQualityBlock)); },
                             VideoQualityBlock, after),
                 QString());
        const auto shown = [](QComboBox *levels) {
            // An off-scale level leaves the list with no current item (index -1), so its
            // placeholder text is shown.
            return levels->currentIndex() < 0 ? levels->placeholderText() : levels->currentText();
        };
        QCOMPARE(shown(combo(bench.page, "comboWAN")), wan);
        QCOMPARE(shown(combo(bench.page, "comboLAN")), lan);
        QCOMPARE(bench.notifications.count(), notifications);
        // No row notifies on load, so the page must also not report itself changed.
        QCOMPARE(bench.page.IsChanged(), notifications > 0);
        bench.page.ClearChanged();
        QVERIFY(!bench.page.IsChanged());
    }

    void qualityItems()
    {
        VideoQuality page;
        for (const char *name : { "comboWAN", "comboLAN" }) {
            QComboBox *levels = combo(page, name);
            QCOMPARE(levels->count(), 5);
            // Five levels in order, each item carrying the level 1 to 5 as its data.
            const QStringList texts = { "VERY LOW", "LOW", "MEDIUM", "HIGH", "VERY HIGH" };
            for (int i = 0; i < levels->count(); ++i) {
                QCOMPARE(levels->itemText(i), texts.at(i));
                QCOMPARE(levels->itemData(i).toInt(), i + 1);
            }
        }
    }

    void qualityChoice_data() { AddCaseRows(qualityChoices()); }
    void qualityChoice()
    {
        QFETCH(int, index);
        RunEditCase<VideoQuality>(qualityChoices()[size_t(index)], VideoQualityBlock, loadPage<VideoQuality>);
    }

    // Every page: nothing changed before the first load, and ClearChanged there does nothing.
    void changeStateBeforeFirstLoad()
    {
        Concierge concierge;
        Advanced advanced;
        ZQHalv bus;
        VideoQuality quality;
        // The pages share the TarmSettingsPage base, through which ClearChanged and IsChanged are
        // called here.
        for (TarmSettingsPage *page : std::initializer_list<TarmSettingsPage *>{ &concierge, &advanced, &bus, &quality }) {
            page->ClearChanged();
            QVERIFY(!page->IsChanged());
        }
        // Before any load, choices made on the controls do not mark the page changed.
        radio(bus, "radio_BusIn_Main")->click();
        combo(quality, "comboLAN")->setCurrentIndex(2);
        QVERIFY(!bus.IsChanged());
        QVERIFY(!quality.IsChanged());
    }
};

CORDANE_TEST_MAIN(TestTarmSettingsPages)
#include "tst_tarm_settings_pages.moc"
