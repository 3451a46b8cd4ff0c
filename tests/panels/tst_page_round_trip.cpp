#include <QtTest>

#include "round_trip_check.h"
#include "round_trip_pages.h"
#include "TestRegistry.h"

namespace {

struct RoundTripRow
{
    const char *name;
    std::function<RoundTripPage::Kind()> kind;
};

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
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < RoundTripRows().size(); ++i)
            QTest::newRow(RoundTripRows()[i].name) << int(i);
    }
    void roundTrip()
    {
        QFETCH(int, row);
        const RoundTripPage::Kind kind = RoundTripRows()[size_t(row)].kind();
        RoundTripCheck::Runner runner(kind, RoundTripCheck::Settings::FromEnvironment(24));
        const QStringList faults = runner.Run();
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QStringList counts;
        const QMap<QString, int> edited = runner.FieldsEdited();
        for (auto it = edited.cbegin(); it != edited.cend(); ++it)
            counts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        qInfo().noquote() << "FIELDS EDITED page=" + kind.name << counts.join(QLatin1Char(' '));
        QVERIFY2(runner.FloorFaults().isEmpty(), qPrintable(runner.FloorFaults()));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 round-trip faults").arg(faults.size())));
    }
};

CORDANE_TEST_MAIN(TestPageRoundTrip)
#include "tst_page_round_trip.moc"
