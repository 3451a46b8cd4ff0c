#ifndef APPLY_RULE_CHECK_H
#define APPLY_RULE_CHECK_H

#include "apply_rule_session.h"

#include <QHash>
#include <map>

// The rule "Apply writes only what the installer changed", checked on one dialog over one device
// whose values its controls cannot show. The device is opened afresh for each control a person
// can reach; the control is changed once, as a person does, and what Apply would hand over is
// compared with what the device holds. The control is then changed to further values: the bytes
// that take several values are the ones it writes. A byte that one change of a control alters, that
// the control does not write, and that another control does write, is that other control's field:
// the change wrote data the installer did not touch, unless that other control visibly changed with
// it (shown or hidden, or a list with other entries), as a device list refills its relays, or that
// other control's change shows or hides this one, as a kind list the fields of its kind's panel.
// A byte no control writes, away from the control's own field, is a fault too, unless the change
// made other controls reachable and filled them in (a box that switches a target on fills in the
// fields it shows). A control found on the first opening but not reachable on its own opening is a
// fault: the page shows it only after another device was shown. A press a box refuses and that
// leaves the control as it was (a caution shown once, a firmware gate) is followed by another, as a
// person does; what a refused press hands over is a fault, and so is a control that never changes
// with no box refusing it; a press its other input makes (a box by the keyboard, a list by the
// mouse) is refused as well, and a box that shows as a change moves the control lets it write. The
// editors' rows, the refused picks of the lists and the fields that boxes hide are checked once for
// each dialog and image (apply_rule_rows.h).
namespace ApplyRule {

struct ControlRun
{
    Control control;
    bool changed = false;
    // The presses a box refused, leaving the control as it was, before the first that changed it
    // (a one-time caution), or all of them (a firmware gate); and what they handed over.
    int refusals = 0;
    Places refusalWrites;
    // Whether any change, a further one too, moved the control: a checked radio button moves only
    // with the other buttons of its group.
    bool moved = false;
    // A list that shows its only entry, or has none, has nothing else to change to.
    bool nothingElse = false;
    // Whether a box refused a further change: a checked radio button of a locked group, whose
    // other buttons refuse their press.
    bool furtherRefused = false;
    Places firstChange;
    // Whether the control was there to change on its fresh opening, as when it was found.
    bool reached = false;
    Places writes;
    // The controls the first change showed, hid, gave other entries or set to another value.
    QSet<QString> alongside;
    // Whether the first change made controls reachable that were not and filled them in (a box
    // that switches on a part of the page, whose fields show what it fills in).
    bool reaches = false;
    // Whether a box showed as the first change moved the control.
    bool boxedChange = false;
    // The control pressed by its other input (a box by the keyboard, a list by the mouse) after its
    // first input was refused: what the refused presses handed over, and whether a press changed
    // it with no box.
    Places otherInputRefusalWrites;
    bool otherInputTook = false;
    Places otherInputWrites;
};

class RuleCheck
{
public:
    explicit RuleCheck(DialogSession &session) : session(session) {}

    // Faults of the opening with no edit, then of every control; empty when the rule holds.
    QStringList Faults()
    {
        QStringList faults = OpeningFaults();
        const bool verbose = qEnvironmentVariableIsSet("CORDANE_APPLY_RULE_VERBOSE");
        for (const Control &control : qAsConst(controls)) {
            runs << Run(control);
            if (verbose)
                qInfo().noquote() << "CONTROL" << control.name << Outcome(runs.constLast())
                                  << "first:" << Describe(runs.constLast().firstChange)
                                  << "writes:" << Describe(runs.constLast().writes);
        }
        faults << ControlFaults(runs);
        return faults;
    }

    // Every control a person can reach, as the first opening found them.
    const QList<Control> &Controls() const { return controls; }

    // What each control's change did.

    static QString Outcome(const ControlRun &run)
    {
        if (run.changed)
            return run.refusals > 0 ? QStringLiteral("changed after %1 refused").arg(run.refusals)
                                    : QStringLiteral("changed");
        if (run.refusals > 0)
            return QStringLiteral("refused");
        if (run.nothingElse)
            return QStringLiteral("nothing else to show");
        if (!run.moved && run.furtherRefused)
            return QStringLiteral("further changes refused");
        return run.moved ? QStringLiteral("moved by others") : QStringLiteral("unchanged");
    }

private:
    QStringList OpeningFaults()
    {
        const Places openingWrites = session.OpenFirst();
        {
            // A tab a firmware refuses shows a box.
            ModalAnswerer answerer(session.Dialog());
            controls = ReachableControls(session.Dialog());
        }
        session.Close();
        if (openingWrites.empty())
            return {};
        return {QStringLiteral("opening with no edit hands over changed bytes: ") + Describe(openingWrites)};
    }

    ControlRun Run(const Control &control)
    {
        ControlRun run{control};
        session.Open();
        {
            ModalAnswerer answerer(session.Dialog());
            ShowRoute(control.route);
            QCoreApplication::processEvents();
            if (control.widget)
                ChangeAndWatch(control, answerer, run);
        }
        session.Close();
        if (run.refusals > 0 && control.widget && HasOtherInput(control.widget))
            PressByOtherInput(control, run);
        return run;
    }

    // Presses the control by its other input on a fresh opening, as a person does after a refusal;
    // a refused press hands over nothing, and a gate refuses both inputs.
    void PressByOtherInput(const Control &control, ControlRun &run)
    {
        constexpr int Presses = 3;
        session.Open();
        {
            ModalAnswerer answerer(session.Dialog());
            ShowControl(control);
            for (int press = 0; press < Presses && control.widget && IsReachable(control.widget); ++press) {
                const int boxes = answerer.BoxesShown();
                const bool changed = ChangeOnceByOtherInput(control.widget);
                QCoreApplication::processEvents();
                const bool refused = answerer.BoxesShown() > boxes;
                if (refused && !changed)
                    for (const Place &place : session.Written(session.Handed()))
                        run.otherInputRefusalWrites.insert(place);
                if (changed && !refused && !run.changed) {
                    run.otherInputTook = true;
                    run.otherInputWrites = session.Written(session.Handed());
                }
                if (changed || !refused)
                    break;
            }
        }
        session.Close();
    }

    // A control of a row or entry editor edits its row (the first, unless an entry showed it), and
    // each change is saved.
    void ChangeAndWatch(const Control &control, const ModalAnswerer &answerer, ControlRun &run)
    {
        QWidget *page = control.route.isEmpty() ? session.Dialog()
                                                : control.route.constLast().tabs->widget(control.route.constLast().index);
        QPointer<QAbstractItemView> rows = control.rows;
        const int row = control.rows ? control.row : 0;
        // Each change edits the row again: a Save may leave the editor for a new row.
        const auto pressRow = [&] {
            if (rows && rows->isVisible() && rows->model()->rowCount() > row)
                PressRowAgain(rows, row);
        };
        pressRow();
        QPointer<QPushButton> save = SaveButtonOf(control.widget, page);
        if (!rows && save) {
            rows = RowViewOf(control.widget, page);
            pressRow();
        }
        const auto saved = [&] {
            QCoreApplication::processEvents();
            if (save && save->isVisible() && save->isEnabled())
                save->click();
            QCoreApplication::processEvents();
            return session.Handed();
        };
        if (!control.widget || !IsReachable(control.widget))
            return;
        run.reached = true;
        const QMap<QString, QString> before = ShownFrames();
        const QSet<QWidget *> reachableBefore = ReachableInputs();
        const QHash<QWidget *, QString> valuesBefore = InputValues();
        const QString valueBefore = ShownValue(control.widget);
        run.nothingElse = HasNothingElse(control.widget);
        run.changed = FirstChange(control.widget, answerer, saved, run);
        QList<DeviceData> snapshots{saved()};
        const QMap<QString, QString> after = ShownFrames();
        const QSet<QWidget *> reachableAfter = ReachableInputs();
        run.reaches = FillsIn(reachableAfter - reachableBefore, valuesBefore);
        for (auto shown = before.cbegin(); shown != before.cend(); ++shown)
            if (after.value(shown.key()) != shown.value())
                run.alongside.insert(shown.key());
        run.alongside += ValuesChanged(valuesBefore, control.widget);
        // What the opening and the refused presses wrote are faults of their own, not of this change.
        for (const Place &place : session.Written(snapshots.constFirst()))
            if (!run.refusalWrites.count(place))
                run.firstChange.insert(place);
        const int boxesBefore = answerer.BoxesShown();
        for (const std::function<void()> &change : FurtherChanges(control.widget)) {
            if (rows)
                pressRow();
            if (!control.widget || !IsReachable(control.widget))
                break;
            change();
            snapshots << saved();
            run.moved = run.moved || (control.widget && ShownValue(control.widget) != valueBefore);
        }
        run.moved = run.moved || run.changed;
        run.furtherRefused = answerer.BoxesShown() > boxesBefore;
        run.writes = Varying(snapshots, session.Held());
    }

    // The other controls the change set to another value: a page hands over what it shows, so a
    // call target that a new call type empties hands over its empty text.
    QSet<QString> ValuesChanged(const QHash<QWidget *, QString> &valuesBefore, const QWidget *changed) const
    {
        QSet<QString> names;
        for (const Control &other : controls)
            if (other.widget && other.widget != changed && valuesBefore.contains(other.widget)
                && ShownValue(other.widget) != valuesBefore.value(other.widget))
                names.insert(other.name);
        return names;
    }

    static bool HasNothingElse(QWidget *widget)
    {
        auto *combo = qobject_cast<QComboBox *>(widget);
        return combo && (combo->count() == 0 || (combo->count() == 1 && combo->currentIndex() == 0));
    }

    // Changes the control once as a person does, and again after a press that a box refused and
    // left the control as it was (a caution shown once, a firmware gate), until a press changes it
    // or none is refused. What the refused presses handed over is kept.
    bool FirstChange(QWidget *widget, const ModalAnswerer &answerer, const std::function<DeviceData()> &saved,
                     ControlRun &run)
    {
        constexpr int Presses = 3;
        for (int press = 0; press < Presses; ++press) {
            const int boxes = answerer.BoxesShown();
            if (ChangeOnce(widget)) {
                run.boxedChange = answerer.BoxesShown() > boxes;
                return true;
            }
            if (answerer.BoxesShown() == boxes)
                return false;
            ++run.refusals;
            for (const Place &place : session.Written(saved()))
                run.refusalWrites.insert(place);
        }
        return false;
    }

    QSet<QWidget *> ReachableInputs() const
    {
        QSet<QWidget *> inputs;
        for (QWidget *widget : session.Dialog()->findChildren<QWidget *>())
            if (IsInputControl(widget) && IsReachable(widget))
                inputs.insert(widget);
        return inputs;
    }

    QHash<QWidget *, QString> InputValues() const
    {
        QHash<QWidget *, QString> values;
        for (QWidget *widget : session.Dialog()->findChildren<QWidget *>())
            if (IsInputControl(widget))
                values.insert(widget, ShownValue(widget));
        return values;
    }

    // Whether a control made reachable shows a value it did not show before: a list left as it was
    // while it could not be reached fills in nothing.
    static bool FillsIn(const QSet<QWidget *> &madeReachable, const QHash<QWidget *, QString> &valuesBefore)
    {
        for (QWidget *widget : madeReachable)
            if (!valuesBefore.contains(widget) || ShownValue(widget) != valuesBefore.value(widget))
                return true;
        return false;
    }

    QMap<QString, QString> ShownFrames() const
    {
        QMap<QString, QString> states;
        for (const Control &control : controls)
            if (control.widget)
                states.insert(control.name, ShownFrame(control.widget, session.Dialog()));
        return states;
    }

    // Bytes of the first change that lie in the control's own field: those it writes, and each run
    // of changed bytes that no other control writes (but those that show or hide it, or that it
    // shows, hides or refills) and that reaches within a few bytes of them: a number's constant high
    // byte, the rest of a longer text or of the text's field.
    static Places OwnField(const ControlRun &run, const std::function<bool(const Place &)> &passable,
                           const std::map<Place, QStringList> &writers)
    {
        constexpr int Reach = 3;
        // Its own writes, and the fields it may write beside them (of the controls it shows or hides).
        // A control whose further changes a box refused writes one value: its first change.
        Places own = run.writes;
        for (const Place &place : run.firstChange)
            if ((writers.count(place) || run.furtherRefused) && passable(place))
                own.insert(place);
        for (bool grown = true; grown;) {
            grown = false;
            for (const Place &place : run.firstChange) {
                if (own.count(place) || !passable(place))
                    continue;
                for (int distance = 1; distance <= Reach && !own.count(place); ++distance)
                    if (own.count({place.first, place.second - distance}) || own.count({place.first, place.second + distance})) {
                        own.insert(place);
                        grown = true;
                    }
            }
        }
        return own;
    }

    static QStringList ControlFaults(const QList<ControlRun> &runs)
    {
        std::map<Place, QStringList> writers;
        // What each control's change showed, hid or refilled: a kind list the panel of its kind.
        std::map<QString, QSet<QString>> shows;
        for (const ControlRun &run : runs) {
            for (const Place &place : run.writes)
                writers[place] << run.control.name;
            shows[run.control.name] += run.alongside;
        }
        QStringList faults;
        for (const ControlRun &run : runs) {
            // A page that shows a control only after another device was shown leaves it untested.
            if (!run.reached) {
                faults << run.control.name + QStringLiteral(": not reachable when the dialog is opened again");
                continue;
            }
            if (!run.refusalWrites.empty())
                faults << run.control.name + QStringLiteral(": a change a box refused hands over ")
                              + Describe(run.refusalWrites);
            if (!run.otherInputRefusalWrites.empty())
                faults << run.control.name + QStringLiteral(": a change a box refused, by the other input, hands over ")
                              + Describe(run.otherInputRefusalWrites);
            if (run.otherInputTook)
                faults << run.control.name
                              + QStringLiteral(": a box refuses every press, but the other input changes it with no box, "
                                               "handing over ")
                              + (run.otherInputWrites.empty() ? QStringLiteral("nothing") : Describe(run.otherInputWrites));
            // A box that refused a change leaves the control as it was: a change it lets through
            // writes what it shows.
            if (run.boxedChange && run.firstChange.empty())
                faults << run.control.name
                              + QStringLiteral(": a box refused a change, but the control shows it (Apply hands over nothing)");
            if (!run.moved && run.refusals == 0 && !run.nothingElse && !run.furtherRefused)
                faults << run.control.name + QStringLiteral(": never changes, and no box refused a change");
            const auto untouchedOwners = [&](const Place &place) {
                QStringList untouched;
                if (writers.count(place))
                    for (const QString &owner : writers.at(place))
                        if (owner != run.control.name && !run.alongside.contains(owner)
                            && !shows.at(owner).contains(run.control.name))
                            untouched << owner;
                return untouched;
            };
            const Places own =
                OwnField(run, [&](const Place &place) { return untouchedOwners(place).isEmpty(); }, writers);
            Places foreign;
            Places ownerless;
            QStringList owners;
            for (const Place &place : run.firstChange) {
                if (own.count(place))
                    continue;
                if (!writers.count(place)) {
                    if (!run.reaches)
                        ownerless.insert(place);
                    continue;
                }
                const QStringList untouched = untouchedOwners(place);
                if (untouched.isEmpty())
                    continue;
                foreign.insert(place);
                for (const QString &owner : untouched)
                    if (!owners.contains(owner))
                        owners << owner;
            }
            if (!foreign.empty())
                faults << run.control.name + QStringLiteral(": one change also writes ") + Describe(foreign)
                              + QStringLiteral(", the field of ") + owners.join(QStringLiteral(", "));
            if (!ownerless.empty())
                faults << run.control.name + QStringLiteral(": one change also writes ") + Describe(ownerless)
                              + QStringLiteral(", outside its field, where no control of the dialog writes");
        }
        return faults;
    }

    DialogSession &session;
    QList<Control> controls;
    QList<ControlRun> runs;
};

} // namespace ApplyRule

#endif
