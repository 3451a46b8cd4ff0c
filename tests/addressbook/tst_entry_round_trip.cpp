/*
 * Runs the round-trip check over a fixed table of page kinds: the action editor's kinds with text
 * fields and the address book's entry panels. `Rows()` builds the table once, `roundTrip_data`
 * adds one QtTest row per entry carrying only its index, and `roundTrip` turns that index back
 * into the entry, builds its kind and fails with whatever message `CheckPage` returns. An empty
 * message means the page passed.
 */
#include <QtTest>

#include "../panels/round_trip_check.h"
#include "round_trip_entries.h"
#include "TestRegistry.h"

namespace EntryRoundTrip {

using ActionTest::Kind;

// One test row: `name` becomes the QtTest row name, and `kind` builds the page kind only when that
// row runs.
struct EntryRoundTripRow
{
    const char *name;
    std::function<RoundTripPage::Kind()> kind;
};

// A message "door" to three loggers, 10.0.0.1:50010, 10.0.0.9:4000 and 10.0.0.10:4001; the fourth off.
ActionTest::Entry ThreeLoggersMessage()
{
    // The three loggers use consecutive slots of each field: flag bytes from 132, 16-bit ports two
    // bytes apart from 136 and addresses four bytes apart from 144.
    return Kind(12)
        .text(4, "door")
        .u8(132, 1).u16(136, 50010).ip(144, 10, 0, 0, 1)
        .u8(133, 1).u16(138, 4000).ip(148, 10, 0, 0, 9)
        .u8(134, 1).u16(140, 4001).ip(152, 10, 0, 0, 10);
}

const std::vector<EntryRoundTripRow> &Rows()
{
    using RoundTripEntries::ActionEditor;
    using RoundTripPage::WithFloors;
    // A function-local static is built on the first call and then reused, so `roundTrip_data` and
    // `roundTrip` index the same vector and its `name` pointers stay valid.
    static const std::vector<EntryRoundTripRow> rows = {
        {"action editor, SIP call", [] {
             return WithFloors(ActionEditor(QStringLiteral("SIP call"), 17, true,
                                            Kind(7).text(2, "100").text(130, "Desk").u8(258, 1).u8(259, 1), 3),
                               6);
         }},
        {"action editor, direct SIP call", [] {
             // Held in a variable so that `handWritten` can be set on the kind before it is
             // returned.
             RoundTripPage::Kind kind = WithFloors(
                 ActionEditor(QStringLiteral("direct SIP call"), 17, true,
                              Kind(15).ip(2, 10, 0, 0, 7).u16(6, 5060).text(8, "Lobby").u8(136, 1).u8(137, 1), 3),
                 5);
             // An address typed without its port reads back with the default port: the same call.
             kind.handWritten = {{RoundTripEdits::TypeOver(QStringLiteral("txtSip_IpAndPort_ToCall"),
                                                           QStringLiteral("10.0.0.9"))}};
             return kind;
         }},
        {"action editor, DTMF", [] {
             return WithFloors(
                 ActionEditor(QStringLiteral("DTMF"), 17, false, Kind(9).text(2, "12#").text(130, "Gate code"), 3), 6);
         }},
        {"action editor, flat number", [] {
             return WithFloors(ActionEditor(QStringLiteral("flat number"), 18, true, Kind(13).text(4, "A12"), 2), 1);
         }},
        {"action editor, logger", [] {
             return WithFloors(ActionEditor(QStringLiteral("logger"), 17, true, ThreeLoggersMessage(), 14, 48), 11);
         }},
        {"address book, SIP", [] { return WithFloors(RoundTripEntries::SipEntry(), 7); }},
        {"address book, direct SIP", [] { return WithFloors(RoundTripEntries::SipDirectEntry(), 3); }},
        {"address book, camera", [] { return WithFloors(RoundTripEntries::CameraEntry(), 3); }},
        {"address book, web page", [] { return WithFloors(RoundTripEntries::WebPageEntry(), 3); }},
    };
    return rows;
}

} // namespace EntryRoundTrip

// The round-trip check (tests/panels/round_trip_check.h) over the action editor's kinds with text
// fields and the address book's entry panels.
class TestEntryRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("row");
        // Row names must differ, since QtTest tells data rows apart by name.
        for (size_t i = 0; i < EntryRoundTrip::Rows().size(); ++i)
            QTest::newRow(EntryRoundTrip::Rows()[i].name) << int(i);
    }
    void roundTrip()
    {
        QFETCH(int, row);
        // The kind is built afresh for each run through the row's functor, then checked.
        const QString failure = RoundTripCheck::CheckPage(EntryRoundTrip::Rows()[size_t(row)].kind());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

CORDANE_TEST_MAIN(TestEntryRoundTrip)
#include "tst_entry_round_trip.moc"
