#ifndef APPLY_RULE_ROWS_H
#define APPLY_RULE_ROWS_H

#include "apply_rule_check.h"
#include "apply_rule_editors.h"
#include "apply_rule_picks.h"

#include <QLoggingCategory>
#include <optional>

Q_DECLARE_METATYPE(ApplyRule::Hostility)

// The data rows of the check: each dialog over each kind of hostile data, with the fewest controls,
// editors and refused picks it must find there.
namespace ApplyRule {

// The dialogs' debug lines take the better part of a run's time and tell nothing here.
inline void QuietDebugLines()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

// The fewest controls, lists whose rows open an editor and refused picks a dialog must find over
// one kind of hostile data: a little below the counts found, so that a harmless change of a form
// does not trip them and a dialog whose tabs or tables fail to show does.
struct Floors
{
    int controls;
    int editors;
    int refusedPicks;
};

// A dialog and its floors over each kind of hostile data; of old firmware for a model whose gates
// name a firmware.
struct DialogFloors
{
    const char *dialog;
    Floors codePage;
    Floors erased;
    Floors random;
    Floors blank;
    std::optional<Floors> oldFirmware = std::nullopt;
};

inline void AddRows(const QList<DialogFloors> &rows)
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Hostility>("hostility");
    QTest::addColumn<int>("controlsFloor");
    QTest::addColumn<int>("editorsFloor");
    QTest::addColumn<int>("refusedPicksFloor");
    for (const DialogFloors &row : rows) {
        const QString name = QString::fromLatin1(row.dialog);
        QList<std::pair<Hostility, Floors>> images{
            {Hostility::CodePage, row.codePage}, {Hostility::Erased, row.erased}, {Hostility::Random, row.random},
            {Hostility::Blank, row.blank}};
        if (row.oldFirmware)
            images.append({Hostility::OldFirmware, *row.oldFirmware});
        for (const auto &[hostility, floors] : images)
            QTest::newRow(qPrintable(name + QStringLiteral(", ") + HostilityName(hostility)))
                << name << hostility << floors.controls << floors.editors << floors.refusedPicks;
    }
}

// A count found, printed as "<WHAT> FOUND <count> floor <floor>", and a fault when below its floor.
inline QStringList FloorFaults(const char *what, int found, int floor, const char *meaning)
{
    qInfo().noquote() << what << "FOUND" << found << "floor" << floor;
    if (found >= floor)
        return {};
    return {QStringLiteral("%1 %2 found, fewer than the row's floor of %3: %4")
                .arg(found)
                .arg(QString::fromLatin1(what).toLower(), QString::number(floor), QLatin1String(meaning))};
}

// Checks the row's dialog; every fault is printed as a "RULE FAULT" line and fails the row.
inline void CheckRow()
{
    QFETCH(QString, dialog);
    QFETCH(Hostility, hostility);
    QFETCH(int, controlsFloor);
    QFETCH(int, editorsFloor);
    QFETCH(int, refusedPicksFloor);
    const QList<QPair<QString, DialogMaker>> dialogs = EveryDialog();
    const auto found = std::find_if(dialogs.cbegin(), dialogs.cend(), [&](const auto &entry) { return entry.first == dialog; });
    QVERIFY2(found != dialogs.cend(), qPrintable(dialog));
    const std::unique_ptr<DialogUnderTest> underTest = found->second();
    DialogSession session(*underTest, hostility, quint32(qHash(dialog)));
    RuleCheck check(session);
    QStringList faults = check.Faults();
    EditorTargetCheck editors(session, check.Controls());
    faults << editors.Faults();
    // A list refuses other picks on old firmware.
    const bool old = hostility == Hostility::OldFirmware;
    RefusedPickCheck picks(session, check.Controls(), old ? dialog + QStringLiteral(", old firmware") : dialog);
    faults << picks.Faults();
    faults << FloorFaults("CONTROLS", check.Controls().size(), controlsFloor, "a page did not show");
    faults << FloorFaults("EDITORS", editors.Found(), editorsFloor, "a table or book did not show");
    faults << FloorFaults("REFUSED PICKS", picks.Found(), refusedPicksFloor, "a list did not show or refuse");
    for (const QString &fault : faults)
        qInfo().noquote() << "RULE FAULT" << QTest::currentDataTag() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

} // namespace ApplyRule

#endif
