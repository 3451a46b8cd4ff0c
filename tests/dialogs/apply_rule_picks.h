#ifndef APPLY_RULE_PICKS_H
#define APPLY_RULE_PICKS_H

#include "apply_rule_session.h"

#include <QRegularExpression>

// A pick that a list refuses hands over nothing: the refusal box shows and the list goes back, and
// what Apply hands over right after the pick is what it handed over right before it (an event
// action's kind that needs a device the site lacks, a direct call on an old firmware).
namespace ApplyRule {

// The items of the list a person can pick.
inline QList<int> PickableItems(const QComboBox *combo)
{
    QList<int> items;
    const QAbstractItemModel *model = combo->model();
    for (int item = 0; item < combo->count(); ++item) {
        const Qt::ItemFlags flags = model->index(item, combo->modelColumn(), combo->rootModelIndex()).flags();
        if (flags.testFlag(Qt::ItemIsEnabled) && flags.testFlag(Qt::ItemIsSelectable))
            items << item;
    }
    return items;
}

// The items whose pick the check tries: every item a person can pick, but of a run of items of one
// shape (a number in one unit, as the times of a list of times) only the first and the last, which
// a limit would refuse first.
inline QList<int> ItemsToTry(const QComboBox *combo)
{
    const QList<int> items = PickableItems(combo);
    const QRegularExpression number(QStringLiteral("\\d+"));
    const auto shape = [&](int item) { return combo->itemText(item).replace(number, QStringLiteral("#")); };
    QList<int> tried;
    for (int index = 0; index < items.size(); ++index) {
        const bool runGoesOn = index > 0 && shape(items.at(index - 1)) == shape(items.at(index));
        const bool runEnds = index + 1 == items.size() || shape(items.at(index + 1)) != shape(items.at(index));
        if (!runGoesOn || runEnds)
            tried << items.at(index);
    }
    return tried;
}

// Picks the item from the list's popup: opened with the keyboard (Alt+Down, which no press gate
// stops), the pointer over the item, Return.
inline void PickFromPopup(QComboBox *combo, int item)
{
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *popup = combo->view();
    if (!popup->isVisible())
        return;
    HoverItem(combo, item);
    QTest::keyClick(popup, Qt::Key_Return);
}

// Picks the item as a person does: with the key that reaches it (the next or the previous item,
// the first or the last), else from the popup.
inline void PickItem(QComboBox *combo, int item)
{
    const QList<int> items = PickableItems(combo);
    const int from = items.indexOf(combo->currentIndex());
    const int to = items.indexOf(item);
    combo->setFocus();
    if (from >= 0 && to == from + 1)
        QTest::keyClick(combo, Qt::Key_Down);
    else if (from >= 0 && to == from - 1)
        QTest::keyClick(combo, Qt::Key_Up);
    else if (to == 0)
        QTest::keyClick(combo, Qt::Key_Home);
    else if (to == items.size() - 1)
        QTest::keyClick(combo, Qt::Key_End);
    else
        PickFromPopup(combo, item);
    QCoreApplication::processEvents();
}

class RefusedPickCheck
{
public:
    RefusedPickCheck(DialogSession &session, const QList<Control> &controls, const QString &dialog)
        : session(session), controls(controls), dialog(dialog)
    {
    }

    // The picks a box refuses are found on one opening; each is made again on another, by the
    // keyboard and by the mouse, where what Apply hands over right before and right after it is
    // compared (a refusal that rewrites what the device holds would hand over the same again on a
    // second refusal).
    QStringList Faults()
    {
        FindRefusals();
        QStringList faults;
        found = 0;
        session.Open();
        {
            ModalAnswerer answerer(session.Dialog());
            for (const Control &control : controls) {
                QComboBox *combo = Reach(control);
                for (int item : combo ? Refusals().value(ListKey(combo)) : QList<int>()) {
                    for (const auto &[input, pick] : {std::pair{"the keyboard", &PickItem}, {"the mouse", &PickByMouse}}) {
                        if (!Reach(control))
                            break;
                        const DeviceData before = session.Handed();
                        if (!Refuses(answerer, combo, item, pick))
                            continue;
                        found += pick == &PickItem ? 1 : 0;
                        const Places handed = Differences(before, session.Handed());
                        if (!handed.empty())
                            faults << QStringLiteral("%1: picking \"%2\" by %3, which a box refuses, hands over %4")
                                          .arg(control.name, combo->itemText(item), QLatin1String(input), Describe(handed));
                    }
                }
            }
        }
        session.Close();
        return faults;
    }

    // The refused picks made by the keyboard on the last check.
    int Found() const { return found; }

private:
    // The items a box refuses in each list, by dialog, list name and items: a list's handler refuses
    // by the item picked, so they are found once for the lists of the same name and items, on the
    // first opening of the dialog that shows one, whatever the image.
    static QHash<QString, QList<int>> &Refusals()
    {
        static QHash<QString, QList<int>> refusals;
        return refusals;
    }

    QString ListKey(QComboBox *combo) const
    {
        QStringList texts{dialog, ControlName(combo)};
        for (int item = 0; item < combo->count(); ++item)
            texts << combo->itemText(item);
        return texts.join(QLatin1Char('\n'));
    }

    // Picks the items of each list whose refusals are not known yet.
    void FindRefusals()
    {
        session.Open();
        {
            ModalAnswerer answerer(session.Dialog());
            for (const Control &control : controls) {
                QComboBox *combo = Reach(control);
                if (!combo || Refusals().contains(ListKey(combo)))
                    continue;
                const QString key = ListKey(combo);
                QList<int> refused;
                for (int item : ItemsToTry(combo)) {
                    if (!Reach(control))
                        break;
                    if (item != combo->currentIndex() && Refuses(answerer, combo, item, &PickItem))
                        refused << item;
                }
                Refusals().insert(key, refused);
                if (qEnvironmentVariableIsSet("CORDANE_APPLY_RULE_VERBOSE"))
                    for (int item : qAsConst(refused))
                        qInfo().noquote() << "REFUSED PICK" << control.name << combo->itemText(item);
            }
        }
        session.Close();
    }

    // The control's list, shown and reachable, or null.
    static QComboBox *Reach(const Control &control)
    {
        auto *combo = qobject_cast<QComboBox *>(control.widget.data());
        if (!combo)
            return nullptr;
        if (!IsReachable(combo))
            ShowControl(control);
        return IsReachable(combo) ? combo : nullptr;
    }

    // Whether a box refused the pick and the list went back.
    static bool Refuses(const ModalAnswerer &answerer, QComboBox *combo, int item, void (*pick)(QComboBox *, int))
    {
        const int boxes = answerer.BoxesShown();
        pick(combo, item);
        QCoreApplication::processEvents();
        return answerer.BoxesShown() > boxes && combo->currentIndex() != item;
    }

    DialogSession &session;
    const QList<Control> &controls;
    QString dialog;
    int found = 0;
};

} // namespace ApplyRule

#endif
