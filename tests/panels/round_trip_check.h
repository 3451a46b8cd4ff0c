#ifndef ROUND_TRIP_CHECK_H
#define ROUND_TRIP_CHECK_H

#include "round_trip_page.h"

#include <QMap>
#include <QProcessEnvironment>
#include <optional>

// The round-trip check: after seeded random sequences of edits on a page, what Apply hands over,
// loaded into a fresh page, must show what the page showed, hold the device's bytes where the page
// refused a text, and be applied by that page without a warning; no byte outside the page's section
// may change. A failing sequence is shrunk to its shortest and printed.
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

// Deletes the text field's last key and types it again (an empty field: a key typed and deleted),
// or clicks a box twice when the page shows no text: the page checks itself and reports, and what
// it hands over stays as it was.
inline void NeutralEdit(QWidget *page)
{
    for (QWidget *control : RoundTripControls::Editables(page)) {
        auto *edit = qobject_cast<QLineEdit *>(control);
        if (!edit || !RoundTripControls::Reachable(edit, page))
            continue;
        const QString text = edit->text();
        if (text.isEmpty()) {
            for (const QString &key : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("/")})
                if (RoundTripEdits::AppendText(edit, key), !edit->text().isEmpty())
                    break;
            RoundTripEdits::DeleteFromEnd(edit, edit->text().size());
        } else {
            RoundTripEdits::DeleteFromEnd(edit, 1);
            RoundTripEdits::AppendText(edit, text.right(1));
        }
        return;
    }
    for (QWidget *control : RoundTripControls::Editables(page)) {
        if (RoundTripControls::IsBox(control) && RoundTripControls::Reachable(control, page)) {
            PanelTest::ClickIndicator(qobject_cast<QAbstractButton *>(control));
            PanelTest::ClickIndicator(qobject_cast<QAbstractButton *>(control));
            return;
        }
    }
}

// A page loaded over the image with the edits made on it, as the installer left it.
inline std::unique_ptr<Loaded> Edited(const Kind &kind, const QByteArray &image, const QList<Edit> &edits)
{
    auto page = std::make_unique<Loaded>(kind, image);
    for (const Edit &edit : edits)
        RoundTripEdits::Apply(edit, page->Page());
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

class Judge
{
public:
    explicit Judge(const Kind &kind) : kind(kind), device(kind, kind.image), deviceShown(device.ShownFields()) {}

    // The faults of the page after the edits.
    QList<Fault> Faults(Loaded &page, const FieldWatch &watch, const QList<Edit> &edits)
    {
        // Apply is pressed with the mouse, which takes the keyboard from the field typed into: the
        // page shows what it shows once the field is left.
        if (QWidget *typedInto = page.Page()->focusWidget())
            typedInto->clearFocus();
        // What the page shows and refuses, read before Apply, which a Save may change.
        const QList<Judged> judged = JudgedFields(page, watch);
        const bool applied = page.Apply();
        QList<Fault> faults;
        const QString outside = ModelImageCheck::DifferencesOutside(page.edited, page.asRead, kind.section);
        if (!outside.isEmpty())
            faults << Fault{QStringLiteral("(outside the section)"), QStringLiteral("bytes changed: ") + outside};
        if (!applied)
            return faults;
        const QByteArray handedOver = RoundTripPage::OwnCopy(page.edited);
        Loaded fresh(kind, handedOver);
        faults << ShownFaults(judged, fresh.ShownFields());
        faults << RevealFaults(fresh, handedOver, edits);
        NeutralEdit(fresh.Page());
        for (const QString &field : fresh.WarnedFields())
            faults << Fault{field, QStringLiteral("warned: a page loaded from what Apply hands over shows its warning")};
        if (!fresh.Applies())
            faults << Fault{QStringLiteral("(page)"),
                            QStringLiteral("not applied: a page loaded from what Apply hands over holds Apply off")};
        return faults;
    }

private:
    struct Judged
    {
        QString name;
        QString shown;
        FieldWatch::Status status;
        bool inSight;
    };

    static QList<Judged> JudgedFields(Loaded &page, const FieldWatch &watch)
    {
        QList<Judged> judged;
        for (QWidget *field : RoundTripControls::Fields(page.Page()))
            judged << Judged{field->objectName(), RoundTripControls::Shown(field), watch.Of(page.Page(), field),
                             field->isVisibleTo(page.Page())};
        return judged;
    }

    // A field the page takes shows the same in the fresh page; a refused one what the device's page
    // shows. A field out of sight that the fresh page lacks belongs to what the page no longer hands
    // over (the panel of an entry's former kind).
    QList<Fault> ShownFaults(const QList<Judged> &judged, const QHash<QString, QString> &freshShown) const
    {
        QList<Fault> faults;
        for (const Judged &field : judged) {
            if (!field.inSight && !freshShown.contains(field.name))
                continue;
            const QString handed = freshShown.value(field.name);
            if (field.status == FieldWatch::Taken && handed != field.shown)
                faults << Fault{field.name, QStringLiteral("taken: shown %1 hands over %2")
                                                .arg(RoundTripEdits::Quoted(field.shown), RoundTripEdits::Quoted(handed))};
            if (field.status == FieldWatch::Refused && handed != deviceShown.value(field.name))
                faults << Fault{field.name, QStringLiteral("refused: shown %1 hands over %2, not the device's %3")
                                                .arg(RoundTripEdits::Quoted(field.shown), RoundTripEdits::Quoted(handed),
                                                     RoundTripEdits::Quoted(deviceShown.value(field.name)))};
        }
        return faults;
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
// by hand; the suite's pass is short and fixed.
struct Settings
{
    quint32 seed = 90;
    int sequences = 24;
    // Each text field and box is edited in at least this many sequences.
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
        return settings;
    }
};

class Runner
{
public:
    Runner(const Kind &kind, const Settings &settings) : kind(kind), settings(settings), judge(kind)
    {
        Loaded device(kind, kind.image);
        for (QWidget *field : RoundTripControls::Fields(device.Page())) {
            deviceFields.insert(field->objectName());
            if (RoundTripControls::IsText(field))
                deviceTexts.insert(field->objectName(), RoundTripControls::Typed(field));
        }
    }

    // Runs the hand-written sequences, then the random ones; returns the printed fault lines.
    QStringList Run()
    {
        for (int i = 0; i < kind.handWritten.size(); ++i)
            Report(kind.handWritten.at(i), QStringLiteral("hand-written %1").arg(i + 1));
        for (int i = 0; i < settings.sequences; ++i)
            Report(Draw(settings.seed + quint32(i)), QString::number(settings.seed + quint32(i)));
        return faultLines.values();
    }

    // The fields a person reached in the run, with the number of sequences that edited each.
    QMap<QString, int> FieldsEdited() const
    {
        QMap<QString, int> counts;
        for (const QString &field : qAsConst(reached))
            counts.insert(field, edited.value(field));
        return counts;
    }

    // The fields below the floor, or a page that shows too few fields, in words; empty when none.
    QString FloorFaults() const
    {
        QStringList faults;
        const QMap<QString, int> counts = FieldsEdited();
        if (counts.size() < kind.fieldsFloor)
            faults << QStringLiteral("%1 fields found, fewer than %2").arg(counts.size()).arg(kind.fieldsFloor);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() < settings.fieldFloor)
                faults << QStringLiteral("%1 edited in %2 sequences").arg(it.key()).arg(it.value());
        return faults.join(QStringLiteral("; "));
    }

private:
    // A random sequence drawn as it is made, among the controls reachable at each step.
    QList<Edit> Draw(quint32 seed)
    {
        RoundTripEdits::Drawer drawer(seed, deviceTexts, kind.ownerButtons);
        Loaded page(kind, kind.image);
        QList<Edit> edits;
        const int length = 1 + drawer.Bounded(kind.longest);
        for (int i = 0; i < length; ++i) {
            const Edit edit = drawer.Next(page.Page());
            if (edit.control.isEmpty() || RoundTripEdits::Apply(edit, page.Page()).isEmpty())
                continue;
            edits << edit;
        }
        if (drawer.Bounded(2))
            edits << Repairs(page);
        return edits;
    }

    // As an installer corrects what the page refuses: each field whose warning is in sight retyped
    // as the device's page shows it, so that more sequences end with Apply on.
    QList<Edit> Repairs(Loaded &page) const
    {
        QList<Edit> repairs;
        for (const QString &field : page.WarnedFields()) {
            if (!deviceTexts.contains(field))
                continue;
            const Edit repair = RoundTripEdits::TypeOver(field, deviceTexts.value(field));
            if (!RoundTripEdits::Apply(repair, page.Page()).isEmpty())
                repairs << repair;
        }
        return repairs;
    }

    // Replays the edits on a fresh page, judges it and returns its faults; what was done in words.
    QList<Fault> Replay(const QList<Edit> &edits, QStringList *described = nullptr, QSet<QString> *made = nullptr)
    {
        Loaded page(kind, kind.image);
        FieldWatch watch;
        watch.Look(page.Page());
        NoteReached(page.Page());
        for (const Edit &edit : edits) {
            const QString words = RoundTripEdits::Apply(edit, page.Page());
            if (words.isEmpty())
                continue;
            if (described)
                *described << words;
            if (made)
                made->insert(edit.control);
            watch.Look(page.Page());
            NoteReached(page.Page());
        }
        return judge.Faults(page, watch, edits);
    }

    void Report(const QList<Edit> &edits, const QString &seed)
    {
        QSet<QString> made;
        const QList<Fault> faults = Replay(edits, nullptr, &made);
        for (const QString &control : qAsConst(made))
            edited[control] += 1;
        for (const Fault &fault : faults) {
            if (faultLines.contains(fault.Key()))
                continue;
            faultLines.insert(fault.Key(), FaultLine(Shrunk(edits, fault.Key()), fault.Key(), seed));
        }
    }

    bool StillFails(const QList<Edit> &edits, const QString &key)
    {
        for (const Fault &fault : Replay(edits))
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
        for (const Fault &fault : Replay(edits, &described))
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
    QMap<QString, QString> deviceTexts;
    QSet<QString> deviceFields;
    QMap<QString, QString> faultLines;
    QHash<QString, int> edited;
    QSet<QString> reached;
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
    qInfo().noquote() << "FIELDS EDITED page=" + kind.name << counts.join(QLatin1Char(' '));
    if (!runner.FloorFaults().isEmpty())
        return runner.FloorFaults();
    return faults.isEmpty() ? QString() : QStringLiteral("%1 round-trip faults").arg(faults.size());
}

} // namespace RoundTripCheck

#endif
