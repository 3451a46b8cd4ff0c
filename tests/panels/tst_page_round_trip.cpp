/*
 * Runs one data-driven Qt test over a fixed table of page kinds. Each table row pairs a readable
 * name with a factory for its page kind. `roundTrip` builds that kind and hands it to
 * `RoundTripCheck::CheckPage`. The check returns an empty string on success or a failure message
 * otherwise. Both slots read the same function-local static table by position, so a row's index in
 * `roundTrip_data` always picks the same factory in `roundTrip`.
 */
#include <QtTest>

#include "round_trip_check.h"
#include "round_trip_pages.h"
#include "round_trip_sip_calls.h"
#include "TestRegistry.h"

namespace {

// One test row: the title QTest shows for it, and a factory that builds its page kind only when
// called.
struct RoundTripRow
{
    const char *name;
    std::function<RoundTripPage::Kind()> kind;
};

// The table is built once, on the first call, and every later call returns the same vector, so the
// indices stored by `roundTrip_data` stay valid in `roundTrip`.
const std::vector<RoundTripRow> &RoundTripRows()
{
    static const std::vector<RoundTripRow> rows = {
        {"SIP client, server and registration required", [] { return RoundTripPages::SipClient(false, false); }},
        {"SIP client, registration optional", [] { return RoundTripPages::SipClient(false, true); }},
        {"SIP client, server optional", [] { return RoundTripPages::SipClient(true, false); }},
        {"SIP client, server and registration optional", [] { return RoundTripPages::SipClient(true, true); }},
        {"HTTP server", [] { return RoundTripPages::HttpServer(); }},
        {"RTSP server", [] { return RoundTripPages::RtspServer(); }},
        {"camera", [] { return RoundTripPages::Camera(); }},
        {"advanced network", [] { return RoundTripPages::AdvancedNetwork(); }},
        {"base settings' network fields", [] { return RoundTripPages::BaseNetwork(); }},
        {"Pava and Pafe common", [] { return RoundTripPages::PavaPafeCommon(); }},
        {"Pado and Pemo common", [] { return RoundTripPages::PadoPemoCommon(); }},
        {"button's SIP call to a SIP ID", [] { return RoundTripSipCalls::ButtonCall(QStringLiteral("SIP ID"), {1, "201"}, true); }},
        {"button's SIP call to an address", [] {
             return RoundTripSipCalls::ButtonCall(QStringLiteral("address"), {2, "192.168.1.40:5070"}, true);
         }},
        {"button's SIP call, no direct calls", [] {
             return RoundTripSipCalls::ButtonCall(QStringLiteral("no direct calls"), {1, "201"}, false);
         }},
        {"flat's SIP call to an address", [] { return RoundTripSipCalls::FlatCall({2, "192.168.1.40:5070"}); }},
    };
    return rows;
}

} // namespace

// After seeded random sequences of edits on each page, what Apply hands over round-trips through a
// fresh page: see round_trip_check.h.
class TestPageRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        // Only the row's index goes through QTest's data table; the test looks the factory up
        // again by that index.
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < RoundTripRows().size(); ++i)
            QTest::newRow(RoundTripRows()[i].name) << int(i);
    }
    void roundTrip()
    {
        QFETCH(int, row);
        // The kind is built here, inside the test function, so each row constructs its page only
        // when that row runs.
        const QString failure = RoundTripCheck::CheckPage(RoundTripRows()[size_t(row)].kind());
        // An empty string means the round trip held; any other text becomes the failure message.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

CORDANE_TEST_MAIN(TestPageRoundTrip)
#include "tst_page_round_trip.moc"
