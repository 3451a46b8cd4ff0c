#ifndef ROUND_TRIP_CHECK_H
#define ROUND_TRIP_CHECK_H

#include "round_trip_drawer.h"

#include <QMap>
#include <QProcessEnvironment>
#include <optional>

// The round-trip check: after seeded random sequences of edits on a page, what Apply hands over,
// loaded into a fresh page, must show what the page showed (or a text the page takes as the same),
// hold the device's bytes where the page refused a text, and be applied by that page without a
// warning; no byte outside the page's section may change, and a page that reports no change holds
// the device's section. A failing sequence is shrunk to its shortest and printed.
namespace RoundTripCheck {

using RoundTripEdits::Edit;
using RoundTripPage::FieldWatch;
using RoundTripPage::Kind;
using RoundTripPage::Loaded;

struct Fault
{
    QString field;
    QString what;
    QString Key() const { return field + QLatin1Char('|') + what.section(QLatin1Char(':'), 0, 0); }
};

// A page loaded over the image with the edits made on it, as the installer left it.
inline std::unique_ptr<Loaded> Edited(const Kind &kind, const QByteArray &image, const QList<Edit> &edits)
{
    auto page = std::make_unique<Loaded>(kind, image);
    for (const Edit &edit : edits)
        page->Do(edit);
    return page;
}

// The warnings a click of the unchecked box brings into sight on the page; none when the page has no
// such box in reach, or has it checked.
inline std::optional<QStringList> WarnedOnceShown(Loaded &page, const QString &box)
{
    auto *control = page.Page()->findChild<QAbstractButton *>(box);
    if (!control || control->isChecked() || !RoundTripControls::Reachable(control, page.Page()))
        return std::nullopt;
    const QStringList before = page.WarnedFields();
    PanelTest::ClickIndicator(control);
    QStringList warned;
    for (const QString &field : page.WarnedFields())
        if (!before.contains(field))
            warned << field;
    return warned;
}

// What the judge found after one sequence: its faults, whether Apply was on at its end (the sequence
// is judged) and how many refused fields it judged, there and at each Apply in its middle.
struct Verdict
{
    QList<Fault> faults;
    bool judged = false;
    int refusedJudged = 0;
};

class Judge
{
public:
    explicit Judge(const Kind &kind) : kind(kind), device(kind, kind.image), deviceShown(device.ShownFields()) {}

    // A field as the page shows it and the watch judges it.
    struct JudgedField
    {
        QString name;
        QString shown;
        // A text field's text, without its placeholder.
        std::optional<QString> typed;
        FieldWatch::Status status;
        bool inSight;
    };

    // What the page shows and how the watch judges each field, before Apply.
    struct Before
    {
        QList<JudgedField> fields;
        QHash<QString, QString> deviceShown;
    };

    Before Look(Loaded &page, const FieldWatch &watch) const
    {
        page.LeaveField();
        return {JudgedFields(page, watch), DeviceShown(page.asRead)};
    }

    // After an Apply in the middle, each field in sight on the page loaded again over what it wrote
    // shows what it showed (the device's text where it refused one), and, touched again, the page
    // shows no warning and keeps Apply on. (A field out of sight there is judged at the sequence's
    // end, on a fresh page: the page loaded again may keep the panel of an entry's former kind.)
    QList<Fault> AfterApply(const Before &before, Loaded &page, int *refusedJudged) const
    {
        QList<JudgedField> inSight;
        for (const JudgedField &field : before.fields)
            if (page.inSightAtReload.contains(field.name))
                inSight << field;
        QList<Fault> faults = ShownFaults(inSight, page.shownAtReload, before.deviceShown, page.asRead, refusedJudged,
                                          QStringLiteral("after Apply, "));
        for (const QString &field : page.WarnedFields())
            faults << Fault{field, QStringLiteral("after Apply, warned: the page loaded again shows its warning")};
        if (!page.Applies())
            faults << Fault{QStringLiteral("(page)"),
                            QStringLiteral("after Apply, not applied: the page loaded again holds Apply off")};
        return faults;
    }

    // The verdict on the page after the edits.
    Verdict Judged(Loaded &page, const FieldWatch &watch, const QList<Edit> &edits)
    {
        page.LeaveField();
        // What the page shows and refuses, read before Apply, which a Save may change.
        const QList<JudgedField> judged = JudgedFields(page, watch);
        const bool unreported =
            page.ReportsNoChange() && ModelImageCheck::ChangedWithin(page.edited, page.asRead, kind.section);
        const bool applied = page.Apply();
        Verdict verdict;
        const QString outside = ModelImageCheck::DifferencesOutside(page.edited, page.original, kind.section);
        if (!outside.isEmpty())
            verdict.faults << Fault{QStringLiteral("(outside the section)"), QStringLiteral("bytes changed: ") + outside};
        if (unreported)
            verdict.faults << Fault{QStringLiteral("(page)"), QStringLiteral("unreported: the page reports no change, "
                                                                             "and holds another section than the device's")};
        if (!applied)
            return verdict;
        verdict.judged = true;
        const QByteArray handedOver = RoundTripPage::OwnCopy(page.edited);
        Loaded fresh(kind, handedOver);
        verdict.faults << ShownFaults(judged, fresh.ShownFields(), DeviceShown(page.asRead), handedOver,
                                      &verdict.refusedJudged, QString());
        verdict.faults << RevealFaults(fresh, handedOver, edits);
        RoundTripPage::NeutralEdit(fresh.Page());
        for (const QString &field : fresh.WarnedFields())
            verdict.faults << Fault{field, QStringLiteral("warned: a page loaded from what Apply hands over shows its warning")};
        if (!fresh.Applies())
            verdict.faults << Fault{QStringLiteral("(page)"),
                                    QStringLiteral("not applied: a page loaded from what Apply hands over holds Apply off")};
        return verdict;
    }

private:
    static QList<JudgedField> JudgedFields(Loaded &page, const FieldWatch &watch)
    {
        QList<JudgedField> judged;
        for (QWidget *field : RoundTripControls::Fields(page.Page()))
            judged << JudgedField{field->objectName(), RoundTripControls::Shown(field),
                                  RoundTripControls::IsText(field) ? std::optional<QString>(RoundTripControls::Typed(field))
                                                                   : std::nullopt,
                                  watch.Of(page.Page(), field), field->isVisibleTo(page.Page())};
        return judged;
    }

    // What the device's page shows: the image the page was opened over, or what an Apply wrote.
    QHash<QString, QString> DeviceShown(const QByteArray &asRead) const
    {
        return asRead == kind.image ? deviceShown : Loaded(kind, asRead).ShownFields();
    }

    // A field the page takes shows the same in the fresh page, or the text typed completed by the page;
    // a refused one shows what the device's page shows. A field out of sight that the fresh page lacks
    // belongs to what the page no longer hands over (the panel of an entry's former kind).
    QList<Fault> ShownFaults(const QList<JudgedField> &judged, const QHash<QString, QString> &freshShown,
                             const QHash<QString, QString> &deviceShownNow, const QByteArray &handedOver,
                             int *refusedJudged, const QString &when) const
    {
        QList<Fault> faults;
        for (const JudgedField &field : judged) {
            if (!field.inSight && !freshShown.contains(field.name))
                continue;
            const QString handed = freshShown.value(field.name);
            if (field.status == FieldWatch::Taken && handed != field.shown && !Completes(handedOver, field, handed))
                faults << Fault{field.name, when + QStringLiteral("taken: shown %1 hands over %2")
                                                .arg(RoundTripEdits::Quoted(field.shown), RoundTripEdits::Quoted(handed))};
            if (field.status != FieldWatch::Refused)
                continue;
            ++*refusedJudged;
            if (handed != deviceShownNow.value(field.name))
                faults << Fault{field.name, when + QStringLiteral("refused: shown %1 hands over %2, not the device's %3")
                                                .arg(RoundTripEdits::Quoted(field.shown), RoundTripEdits::Quoted(handed),
                                                     RoundTripEdits::Quoted(deviceShownNow.value(field.name)))};
        }
        return faults;
    }

    // The text read back is the text typed with what the page adds to it (an address with the port it
    // means), and the text typed into the field of a page loaded from what Apply handed over is taken
    // and hands over the same bytes. A character changed or dropped is not a completion.
    bool Completes(const QByteArray &handedOver, const JudgedField &field, const QString &readBack) const
    {
        if (!field.typed || !readBack.startsWith(*field.typed))
            return false;
        Loaded again(kind, handedOver);
        if (again.Do(RoundTripEdits::TypeOver(field.name, *field.typed)).isEmpty()
            || again.WarnedFields().contains(field.name))
            return false;
        again.LeaveField();
        again.Apply();
        return !ModelImageCheck::ChangedWithin(again.edited, handedOver, kind.section);
    }

    // A box that shows hidden fields, clicked on a page loaded from what Apply hands over, shows no
    // warning that the same click does not show on the page the installer edited: a field hidden by
    // its box hands over what the page takes once it is shown. (A box that empties or resets its
    // fields when clicked does the same on both.)
    QList<Fault> RevealFaults(Loaded &fresh, const QByteArray &handedOver, const QList<Edit> &edits) const
    {
        QList<Fault> faults;
        for (QWidget *control : RoundTripControls::Editables(fresh.Page())) {
            auto *box = qobject_cast<QAbstractButton *>(control);
            if (!RoundTripControls::IsBox(control) || box->isChecked() || !RoundTripControls::Reachable(box, fresh.Page()))
                continue;
            const std::optional<QStringList> editedWarned =
                WarnedOnceShown(*Edited(kind, kind.image, edits), box->objectName());
            if (!editedWarned)
                continue;
            Loaded again(kind, handedOver);
            for (const QString &name : WarnedOnceShown(again, box->objectName()).value_or(QStringList()))
                if (!editedWarned->contains(name))
                    faults << Fault{name, QStringLiteral("hidden: warned once %1 shows it on a page loaded from what "
                                                         "Apply hands over")
                                              .arg(box->objectName())};
        }
        return faults;
    }

    const Kind &kind;
    Loaded device;
    QHash<QString, QString> deviceShown;
};

// The settings of a run: CORDANE_ROUND_TRIP_SEED and CORDANE_ROUND_TRIP_SEQUENCES give a longer run
// by hand, CORDANE_ROUND_TRIP_HAND_WRITTEN=0 the random sequences alone; the suite's pass is short
// and fixed.
struct Settings
{
    quint32 seed = 90;
    int sequences = 24;
    bool handWritten = true;
    // Each text field and box is edited in at least this many random sequences.
    int fieldFloor = 2;

    static Settings FromEnvironment(int sequences)
    {
        Settings settings;
        settings.sequences = sequences;
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (environment.contains(QStringLiteral("CORDANE_ROUND_TRIP_SEED")))
            settings.seed = environment.value(QStringLiteral("CORDANE_ROUND_TRIP_SEED")).toUInt();
        if (environment.contains(QStringLiteral("CORDANE_ROUND_TRIP_SEQUENCES")))
            settings.sequences = environment.value(QStringLiteral("CORDANE_ROUND_TRIP_SEQUENCES")).toInt();
        settings.handWritten = environment.value(QStringLiteral("CORDANE_ROUND_TRIP_HAND_WRITTEN")) != QLatin1String("0");
        return settings;
    }

    // The floors speak of a run at least as long as the page's pass: a seed replayed alone has none.
    bool FloorsHold(const Kind &kind) const { return sequences >= kind.sequences; }
};

class Runner
{
public:
    Runner(const Kind &kind, const Settings &settings)
        : kind(kind), settings(settings), judge(kind), facts(RoundTripDrawer::PageFacts::Of(kind))
    {
        Loaded device(kind, kind.image);
        for (QWidget *field : RoundTripControls::Fields(device.Page()))
            deviceFields.insert(field->objectName());
    }

    // Runs the hand-written sequences, then the random ones; returns the printed fault lines.
    QStringList Run()
    {
        for (int i = 0; settings.handWritten && i < kind.handWritten.size(); ++i)
            Report(kind.handWritten.at(i), QStringLiteral("hand-written %1").arg(i + 1), false);
        for (int i = 0; i < settings.sequences; ++i)
            Report(Draw(settings.seed + quint32(i)), QString::number(settings.seed + quint32(i)), true);
        return faultLines.values();
    }

    // The fields a person reached in the random sequences, with the number of them that edited each.
    QMap<QString, int> FieldsEdited() const
    {
        QMap<QString, int> counts;
        for (const QString &field : qAsConst(reached))
            counts.insert(field, edited.value(field));
        return counts;
    }

    // The random sequences judged with Apply on, the refused fields judged in them, and the Apply
    // steps made in the middle of them.
    QString Counts() const
    {
        return QStringLiteral("judged=%1 refused=%2 applied=%3")
            .arg(judgedSequences)
            .arg(refusedJudged)
            .arg(edited.value(RoundTripEdits::ApplyStep().control));
    }

    // The floors the random sequences missed, in words; empty when none (or in a run too short for them).
    QString FloorFaults() const
    {
        if (!settings.FloorsHold(kind))
            return QString();
        QStringList faults;
        const QMap<QString, int> counts = FieldsEdited();
        if (counts.size() < kind.fieldsFloor)
            faults << QStringLiteral("%1 fields found, fewer than %2").arg(counts.size()).arg(kind.fieldsFloor);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() < settings.fieldFloor)
                faults << QStringLiteral("%1 edited in %2 sequences").arg(it.key()).arg(it.value());
        if (judgedSequences < kind.judgedFloor)
            faults << QStringLiteral("%1 sequences judged with Apply on, fewer than %2").arg(judgedSequences).arg(kind.judgedFloor);
        if (refusedJudged < kind.refusedFloor)
            faults << QStringLiteral("%1 refused fields judged, fewer than %2").arg(refusedJudged).arg(kind.refusedFloor);
        return faults.join(QStringLiteral("; "));
    }

private:
    // A random sequence drawn as it is made, among the controls reachable at each step. Half of them
    // are led by a lift: a field emptied, most often a field joined to it typed with what it hands over,
    // the edit that lifts its refusal, most often Apply, between a few random edits. Half of them end
    // as an installer corrects what the page refuses.
    QList<Edit> Draw(quint32 seed)
    {
        RoundTripDrawer::Drawer drawer(seed, facts, kind.ownerButtons);
        Loaded page(kind, kind.image);
        QList<Edit> edits;
        const RoundTripDrawer::Lift *lift = drawer.Bounded(2) == 0 ? drawer.DrawLift() : nullptr;
        if (lift) {
            DrawRandom(drawer, page, drawer.Bounded(2), &edits);
            Make(page, RoundTripEdits::TypeOver(lift->refused, QString()), &edits);
            if (drawer.Bounded(3) != 0)
                Make(page, drawer.Shadow(page.Page(), lift->refused), &edits);
            Make(page, lift->edit, &edits);
            if (drawer.Bounded(3) != 0)
                Make(page, RoundTripEdits::ApplyStep(), &edits);
            DrawRandom(drawer, page, drawer.Bounded(3), &edits);
        } else {
            DrawRandom(drawer, page, 1 + drawer.Bounded(kind.longest), &edits);
        }
        if (drawer.Bounded(2))
            edits << Repairs(page);
        return edits;
    }

    static void DrawRandom(RoundTripDrawer::Drawer &drawer, Loaded &page, int length, QList<Edit> *edits)
    {
        for (int i = 0; i < length; ++i)
            Make(page, drawer.Next(page), edits);
    }

    // Makes the edit on the page and keeps it, unless it could not be made.
    static void Make(Loaded &page, const Edit &edit, QList<Edit> *edits)
    {
        if (!edit.control.isEmpty() && !page.Do(edit).isEmpty())
            *edits << edit;
    }

    // As an installer corrects what the page refuses: each field whose warning is in sight retyped
    // as the device's page shows it, so that more sequences end with Apply on.
    QList<Edit> Repairs(Loaded &page) const
    {
        QList<Edit> repairs;
        for (const QString &field : page.WarnedFields()) {
            if (!facts.deviceTexts.contains(field))
                continue;
            const Edit repair = RoundTripEdits::TypeOver(field, facts.deviceTexts.value(field));
            if (!page.Do(repair).isEmpty())
                repairs << repair;
        }
        return repairs;
    }

    // Replays the edits on a fresh page and judges it; what was done in words.
    Verdict Replay(const QList<Edit> &edits, QStringList *described = nullptr, QSet<QString> *made = nullptr)
    {
        Loaded page(kind, kind.image);
        FieldWatch watch;
        watch.Look(page.Page());
        NoteReached(page.Page());
        QList<Fault> afterApply;
        int refusedAfterApply = 0;
        for (const Edit &edit : edits) {
            const bool applyStep = edit.gesture == RoundTripEdits::Gesture::ApplyStep;
            const Judge::Before before = applyStep ? judge.Look(page, watch) : Judge::Before();
            const QString words = page.Do(edit);
            if (words.isEmpty())
                continue;
            if (applyStep)
                afterApply << judge.AfterApply(before, page, &refusedAfterApply);
            if (described)
                *described << words;
            if (made)
                made->insert(edit.control);
            watch.Look(page.Page());
            NoteReached(page.Page());
        }
        Verdict verdict = judge.Judged(page, watch, edits);
        verdict.faults = afterApply + verdict.faults;
        verdict.refusedJudged += refusedAfterApply;
        return verdict;
    }

    void Report(const QList<Edit> &edits, const QString &seed, bool random)
    {
        QSet<QString> made;
        const Verdict verdict = Replay(edits, nullptr, &made);
        if (random) {
            for (const QString &control : qAsConst(made))
                edited[control] += 1;
            judgedSequences += verdict.judged ? 1 : 0;
            refusedJudged += verdict.refusedJudged;
        }
        for (const Fault &fault : verdict.faults) {
            if (faultLines.contains(fault.Key()))
                continue;
            faultLines.insert(fault.Key(), FaultLine(Shrunk(edits, fault.Key()), fault.Key(), seed));
        }
    }

    bool StillFails(const QList<Edit> &edits, const QString &key)
    {
        for (const Fault &fault : Replay(edits).faults)
            if (fault.Key() == key)
                return true;
        return false;
    }

    // Drops edits one at a time, then two at a time (a box clicked on and off), while the sequence
    // still shows the same fault.
    QList<Edit> Shrunk(QList<Edit> edits, const QString &key)
    {
        for (int i = edits.size() - 1; i >= 0; --i) {
            QList<Edit> shorter = edits;
            shorter.removeAt(i);
            if (StillFails(shorter, key))
                edits = shorter;
        }
        for (int i = edits.size() - 1; i > 0; --i) {
            for (int j = i - 1; j >= 0 && i < edits.size(); --j) {
                QList<Edit> shorter = edits;
                shorter.removeAt(i);
                shorter.removeAt(j);
                if (StillFails(shorter, key)) {
                    edits = shorter;
                    break;
                }
            }
        }
        return edits;
    }

    QString FaultLine(const QList<Edit> &edits, const QString &key, const QString &seed)
    {
        QStringList described;
        QString what;
        for (const Fault &fault : Replay(edits, &described).faults)
            if (fault.Key() == key)
                what = fault.what;
        QString line = QStringLiteral("ROUND TRIP FAULT page=%1 field=%2 seed=%3 edits:")
                           .arg(kind.name, key.section(QLatin1Char('|'), 0, 0), seed);
        for (int i = 0; i < described.size(); ++i)
            line += QStringLiteral(" [%1] %2").arg(i + 1).arg(described.at(i));
        return line + QStringLiteral("  ") + what;
    }

    // The page's own fields a person reached; those another kind of entry brings are its page's.
    void NoteReached(const QWidget *page)
    {
        for (QWidget *field : RoundTripControls::Fields(page))
            if (RoundTripControls::Reachable(field, page) && deviceFields.contains(field->objectName()))
                reached.insert(field->objectName());
    }

    const Kind &kind;
    Settings settings;
    Judge judge;
    RoundTripDrawer::PageFacts facts;
    QSet<QString> deviceFields;
    QMap<QString, QString> faultLines;
    QHash<QString, int> edited;
    QSet<QString> reached;
    int judgedSequences = 0;
    int refusedJudged = 0;
};

// Runs the check over the page, prints its faults and the fields it edited; answers why it fails,
// empty when it passes.
inline QString CheckPage(const Kind &kind)
{
    Runner runner(kind, Settings::FromEnvironment(kind.sequences));
    const QStringList faults = runner.Run();
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QStringList counts;
    const QMap<QString, int> edited = runner.FieldsEdited();
    for (auto it = edited.cbegin(); it != edited.cend(); ++it)
        counts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    qInfo().noquote() << "FIELDS EDITED page=" + kind.name << counts.join(QLatin1Char(' ')) << runner.Counts();
    if (!runner.FloorFaults().isEmpty())
        return runner.FloorFaults();
    return faults.isEmpty() ? QString() : QStringLiteral("%1 round-trip faults").arg(faults.size());
}

} // namespace RoundTripCheck

#endif
