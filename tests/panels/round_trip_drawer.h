#ifndef ROUND_TRIP_DRAWER_H
#define ROUND_TRIP_DRAWER_H

#include "round_trip_page.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>

// The random draw of a round-trip sequence. It knows no rule of any page: it draws most often the
// edits that reach the rules joining fields, as it sees them on the page (a field refused, the box
// that hides it) and as it found them before the sequences (the edit that lifts a refusal): fields
// emptied; the text a refused field hands over typed into another; a refused field put out of sight
// or taken by another edit; Apply in the middle.
namespace RoundTripDrawer {

using RoundTripEdits::Edit;
using RoundTripPage::Kind;
using RoundTripPage::Loaded;

// A field refused once emptied, and an edit of another control after which the page no longer
// refuses it in sight: the box that hides it, or a field that joins it (a password needed while a
// server is set, the server emptied).
struct Lift
{
    QString refused;
    Edit edit;
};

// What the draw knows of a page before its sequences, the same in every run (a printed seed replays
// alone): what each text field of the device's page shows, which boxes, clicked there, show or hide
// each field, the lifts found by trying each edit after each field emptied, and the fields joined to
// each: typed with its text, they bring a warning of another field, or of a set of fields, into sight.
struct PageFacts
{
    QMap<QString, QString> deviceTexts;
    QMap<QString, QStringList> hiders;
    QList<Lift> lifts;
    QMap<QString, QStringList> joined;

    static PageFacts Of(const Kind &kind)
    {
        PageFacts facts;
        Loaded probe(kind, kind.image);
        QStringList texts;
        QStringList boxes;
        for (QWidget *field : RoundTripControls::Fields(probe.Page())) {
            if (RoundTripControls::IsText(field))
                facts.deviceTexts.insert(field->objectName(), RoundTripControls::Typed(field));
            if (!RoundTripControls::Reachable(field, probe.Page()))
                continue;
            if (RoundTripControls::IsText(field))
                texts << field->objectName();
            else if (RoundTripControls::IsBox(field))
                boxes << field->objectName();
        }
        for (const QString &box : qAsConst(boxes))
            facts.NoteHidden(probe, box);
        for (const QString &field : qAsConst(texts)) {
            facts.NoteLifts(probe, field, texts + boxes);
            facts.NoteJoined(probe, field, texts);
        }
        return facts;
    }

private:
    static QSet<QString> Visible(const QWidget *page)
    {
        QSet<QString> visible;
        for (QWidget *field : RoundTripControls::Fields(page))
            if (field->isVisibleTo(page))
                visible.insert(field->objectName());
        return visible;
    }

    // The fields the box shows or hides when clicked on the device's page.
    void NoteHidden(Loaded &probe, const QString &box)
    {
        probe.Reload(probe.original);
        const QSet<QString> before = Visible(probe.Page());
        probe.Do(RoundTripEdits::Click(box));
        const QSet<QString> after = Visible(probe.Page());
        for (QWidget *field : RoundTripControls::Fields(probe.Page()))
            if (field->objectName() != box && before.contains(field->objectName()) != after.contains(field->objectName()))
                hiders[field->objectName()] << box;
    }

    // Emptied on the device's page, the field refused in sight; after which edit of another control
    // (a text emptied, a box clicked) it is not.
    void NoteLifts(Loaded &probe, const QString &field, const QStringList &controls)
    {
        if (!RefusedEmptied(probe, field))
            return;
        for (const QString &control : controls) {
            const Edit edit = deviceTexts.contains(control) ? RoundTripEdits::TypeOver(control, QString())
                                                            : RoundTripEdits::Click(control);
            if (control != field && RefusedEmptied(probe, field) && !probe.Do(edit).isEmpty()
                && !probe.WarnedFields().contains(field))
                lifts << Lift{field, edit};
        }
    }

    // The other text fields that, typed with the field's text on the device's page, bring a warning
    // other than their own into sight (two paths equal).
    void NoteJoined(Loaded &probe, const QString &field, const QStringList &texts)
    {
        const QString text = deviceTexts.value(field);
        for (const QString &other : texts) {
            if (other == field || text.isEmpty())
                continue;
            probe.Reload(probe.original);
            probe.Do(RoundTripEdits::TypeOver(other, text));
            QStringList warned = probe.WarnedFields();
            warned.removeAll(other);
            if (!warned.isEmpty())
                joined[field] << other;
        }
    }

    static bool RefusedEmptied(Loaded &probe, const QString &field)
    {
        probe.Reload(probe.original);
        return !probe.Do(RoundTripEdits::TypeOver(field, QString())).isEmpty() && probe.WarnedFields().contains(field);
    }
};

// Draws the edits of one sequence, each among the controls a person can reach at that step. The
// owner's buttons (Apply, Cancel, the device's files) are not edits.
class Drawer
{
public:
    Drawer(quint32 seed, const PageFacts &facts, const QStringList &ownerButtons)
        : random(seed), facts(facts), ownerButtons(ownerButtons)
    {
    }

    int Bounded(int highest) { return highest > 0 ? int(random.bounded(quint32(highest))) : 0; }

    // A lift, or none when the page has none. An edit of a text weighs one; a box's weight is shared
    // among the fields it lifts, so that a box hiding the whole page is drawn no more often than one
    // hiding a single field.
    const Lift *DrawLift()
    {
        QHash<QString, int> liftsOfBox;
        for (const Lift &lift : facts.lifts)
            if (!facts.deviceTexts.contains(lift.edit.control))
                ++liftsOfBox[lift.edit.control];
        QList<double> weights;
        double total = 0;
        for (const Lift &lift : facts.lifts) {
            weights << (liftsOfBox.contains(lift.edit.control) ? 1.0 / liftsOfBox.value(lift.edit.control) : 1.0);
            total += weights.constLast();
        }
        double at = random.generateDouble() * total;
        for (int i = 0; i < weights.size(); ++i)
            if ((at -= weights.at(i)) < 0)
                return &facts.lifts.at(i);
        return facts.lifts.isEmpty() ? nullptr : &facts.lifts.constLast();
    }

    // A field in reach joined to the refused one, typed with what the refused one hands over (its
    // device's text); no edit when there is none.
    Edit Shadow(const QWidget *page, const QString &refused)
    {
        QStringList joined;
        for (QWidget *control : Reachable(page))
            if (facts.joined.value(refused).contains(control->objectName()))
                joined << control->objectName();
        if (joined.isEmpty())
            return RoundTripEdits::NoEdit();
        return RoundTripEdits::TypeOver(joined.at(Bounded(joined.size())), facts.deviceTexts.value(refused));
    }

    // An edit of a reachable control of the page, or Apply; no edit (empty control) when nothing is
    // reachable.
    Edit Next(const Loaded &page)
    {
        const QList<QWidget *> reachable = Reachable(page.Page());
        if (reachable.isEmpty())
            return RoundTripEdits::NoEdit();
        const QStringList refused = NoteRefused(page);
        QList<QWidget *> boxes;
        QList<QWidget *> texts;
        QList<QWidget *> others;
        for (QWidget *control : reachable)
            (RoundTripControls::IsBox(control) ? boxes : RoundTripControls::IsText(control) ? texts : others) << control;
        const int roll = Bounded(100);
        if (roll < 5)
            return RoundTripEdits::ApplyStep();
        const QStringList hiding = HidersOf(refused, boxes);
        if (roll < 25 && !hiding.isEmpty())
            return RoundTripEdits::Click(hiding.at(Bounded(hiding.size())));
        // Boxes often; lists and buttons as often as their numbers say, and never seldom.
        QList<QWidget *> from = texts;
        if ((roll < 45 && !boxes.isEmpty()) || (texts.isEmpty() && others.isEmpty()))
            from = boxes;
        else if (!others.isEmpty()
                 && (texts.isEmpty() || Bounded(5) == 0 || Bounded(others.size() + texts.size()) < others.size()))
            from = others;
        QWidget *control = Deal(from);
        if (auto *list = qobject_cast<QComboBox *>(control))
            return {RoundTripEdits::Gesture::PickItem, control->objectName(), QString(), Pickable(list)};
        if (RoundTripControls::IsBox(control))
            return RoundTripEdits::Click(control->objectName());
        if (!RoundTripControls::IsText(control))
            return RoundTripEdits::PressButton(control->objectName());
        return TextEdit(page.Page(), qobject_cast<QLineEdit *>(control));
    }

private:
    // One of the controls, each dealt once in the sequence before any is dealt again.
    QWidget *Deal(const QList<QWidget *> &controls)
    {
        QList<QWidget *> fresh;
        for (QWidget *control : controls)
            if (!dealt.contains(control->objectName()))
                fresh << control;
        if (fresh.isEmpty()) {
            for (QWidget *control : controls)
                dealt.remove(control->objectName());
            fresh = controls;
        }
        QWidget *control = fresh.at(Bounded(fresh.size()));
        dealt.insert(control->objectName());
        return control;
    }

    QList<QWidget *> Reachable(const QWidget *page) const
    {
        QList<QWidget *> reachable;
        for (QWidget *control : RoundTripControls::Editables(page))
            if (RoundTripControls::Reachable(control, page) && !ownerButtons.contains(control->objectName()))
                reachable << control;
        return reachable;
    }

    // The fields whose own warning is in sight now (not a warning of a set of fields); each is
    // remembered for the rest of the sequence, out of sight too, as a field whose device's text
    // another field may take.
    QStringList NoteRefused(const Loaded &page)
    {
        QStringList refused;
        for (const QString &field : page.WarnedFields())
            if (!field.endsWith(QLatin1String("__Warnings"))) {
                refused << field;
                refusedSeen.insert(field);
            }
        return refused;
    }

    // The reachable boxes whose click shows or hides one of the fields.
    QStringList HidersOf(const QStringList &fields, const QList<QWidget *> &boxes) const
    {
        QStringList hiding;
        for (QWidget *box : boxes)
            for (const QString &field : fields)
                if (facts.hiders.value(field).contains(box->objectName()) && !hiding.contains(box->objectName()))
                    hiding << box->objectName();
        return hiding;
    }

    // An item a person can pick (a group's header cannot be).
    int Pickable(const QComboBox *list)
    {
        QList<int> items;
        for (int item = 0; item < list->count(); ++item)
            if (list->model()->flags(list->model()->index(item, list->modelColumn())) & Qt::ItemIsSelectable)
                items << item;
        return items.isEmpty() ? list->currentIndex() : items.at(Bounded(items.size()));
    }

    // Emptied (typed over or key by key), shortened, one character typed after its end, or a text
    // typed over it.
    Edit TextEdit(const QWidget *page, const QLineEdit *edit)
    {
        const QString name = edit->objectName();
        const int roll = Bounded(20);
        if (roll < 3)
            return RoundTripEdits::TypeOver(name, QString());
        if (roll < 5)
            return RoundTripEdits::DeleteKeys(name, edit->text().size());
        if (roll < 7)
            return RoundTripEdits::DeleteKeys(name, 1 + Bounded(edit->text().size()));
        if (roll < 9) {
            const QString characters = RoundTripEdits::AppendedCharacters();
            return {RoundTripEdits::Gesture::Append, name, QString(characters.at(Bounded(characters.size()))), 0};
        }
        return RoundTripEdits::TypeOver(name, Text(page, name));
    }

    // What a field refused in this sequence hands over (the device's text), what another field shows,
    // what the device's page shows (half the time in this field: a text it takes, so that a sequence
    // often ends with Apply on), the field's own device's text with a character beyond ASCII, or a
    // text of the fields' shapes.
    QString Text(const QWidget *page, const QString &field)
    {
        QStringList handedByRefused;
        for (const QString &refused : qAsConst(refusedSeen))
            if (refused != field && facts.deviceTexts.contains(refused))
                handedByRefused << facts.deviceTexts.value(refused);
        std::sort(handedByRefused.begin(), handedByRefused.end());
        const int roll = Bounded(20);
        if (roll < 8 && !handedByRefused.isEmpty())
            return handedByRefused.at(Bounded(handedByRefused.size()));
        if (roll < 12) {
            QStringList shown;
            for (QWidget *control : RoundTripControls::Editables(page))
                if (RoundTripControls::IsText(control))
                    shown << RoundTripControls::Typed(control);
            return shown.at(Bounded(shown.size()));
        }
        if (roll < 15 && !facts.deviceTexts.isEmpty()) {
            const QStringList texts = facts.deviceTexts.values();
            return Bounded(2) && facts.deviceTexts.contains(field) ? facts.deviceTexts.value(field)
                                                                  : texts.at(Bounded(texts.size()));
        }
        if (roll < 17) {
            const QString beyondAscii = RoundTripEdits::BeyondAscii();
            return facts.deviceTexts.value(field) + beyondAscii.at(Bounded(beyondAscii.size()));
        }
        const QStringList shapes = RoundTripEdits::Shapes();
        return shapes.at(Bounded(shapes.size()));
    }

    QRandomGenerator random;
    const PageFacts &facts;
    QStringList ownerButtons;
    QSet<QString> refusedSeen;
    QSet<QString> dealt;
};

} // namespace RoundTripDrawer

#endif
