#ifndef APPLY_RULE_HIDDEN_FIELDS_H
#define APPLY_RULE_HIDDEN_FIELDS_H

#include "apply_rule_check.h"

#include <optional>

// A box that hides text fields (a SIP client, a server and its authentication) leaves a field that
// holds a text it refuses as the device holds it: the field takes a text, a person deletes it key
// by key down to empty or types on past its range, and the box then hides the field; Apply then
// hands over nothing but the box's own field, whether or not it is on (other fields of a hostile
// image keep it off).
namespace ApplyRule {

class HiddenFieldCheck
{
public:
    HiddenFieldCheck(DialogSession &session, const QList<ControlRun> &runs) : session(session), runs(runs) {}

    QStringList Faults()
    {
        QStringList faults;
        for (const ControlRun &run : runs)
            for (const QPointer<QLineEdit> &field : run.hidesFields)
                if (field)
                    faults << FieldFaults(run, field);
        return faults;
    }

private:
    enum class Typing { DeletedKeyByKey, TypedOnPastItsRange };

    QStringList FieldFaults(const ControlRun &box, QLineEdit *field)
    {
        QStringList faults;
        for (const Typing typing : {Typing::DeletedKeyByKey, Typing::TypedOnPastItsRange}) {
            session.Open();
            std::optional<QString> refused;
            {
                ModalAnswerer answerer(session.Dialog());
                ShowRoute(box.control.route);
                QCoreApplication::processEvents();
                auto *button = qobject_cast<QAbstractButton *>(box.control.widget.data());
                if (button && IsReachable(button) && box.firstChangeShowsFields)
                    Click(button);
                if (button && IsReachable(field) && IsReachable(button))
                    refused = TypeRefusedText(field, typing);
                if (refused) {
                    Click(button);
                    faults << HiddenFaults(box, field, *refused);
                }
            }
            session.Close();
            if (refused)
                break;
        }
        return faults;
    }

    static void Click(QAbstractButton *box)
    {
        PanelTest::ClickIndicator(box);
        QCoreApplication::processEvents();
    }

    // What Apply hands over once the box hid the field, but the box's own field.
    QStringList HiddenFaults(const ControlRun &box, QLineEdit *field, const QString &refused)
    {
        if (qEnvironmentVariableIsSet("CORDANE_APPLY_RULE_VERBOSE"))
            qInfo().noquote() << "HIDDEN FIELD" << box.control.name << ControlName(field) << "refused text" << refused
                              << (IsReachable(field) ? "still shown" : "hidden")
                              << (session.ApplyEnabled() ? "Apply on" : "Apply off");
        if (IsReachable(field))
            return {};
        Places written;
        for (const Place &place : session.Written(session.Handed()))
            if (!box.firstChange.count(place) && !box.writes.count(place))
                written.insert(place);
        if (written.empty())
            return {};
        return {QStringLiteral("%1: hiding %2, which holds the refused text \"%3\", hands over %4")
                    .arg(box.control.name, ControlName(field), refused, Describe(written))};
    }

    // A text the field takes, then one it refuses typed as a person types it: the taken text deleted
    // key by key down to empty, or typed on key by key past its range until a key is refused. A key
    // is refused when it changes the text but not what Apply hands over. The refused text, or none
    // when the field takes no text or refuses no key.
    std::optional<QString> TypeRefusedText(QLineEdit *field, Typing typing)
    {
        if (!TakeText(field))
            return std::nullopt;
        constexpr int KeysPastRange = 4;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        bool refused = false;
        for (int key = 0; typing == Typing::DeletedKeyByKey ? !field->text().isEmpty() : key < KeysPastRange && !refused;
             ++key)
            refused = KeyRefused(field, typing == Typing::DeletedKeyByKey ? Qt::Key_Backspace : Qt::Key_9);
        return refused ? std::optional<QString>(field->text()) : std::nullopt;
    }

    bool KeyRefused(QLineEdit *field, Qt::Key key)
    {
        const QString text = field->text();
        const DeviceData before = session.Handed();
        QTest::keyClick(field, key);
        QCoreApplication::processEvents();
        return field->text() != text && Differences(before, session.Handed()).empty();
    }

    // Types texts of the shapes the fields hold until what Apply hands over takes one.
    bool TakeText(QLineEdit *field)
    {
        const DeviceData held = session.Handed();
        for (const QString &text : {QStringLiteral("100"), QStringLiteral("5060"), QStringLiteral("10.1.2.3"),
                                    QStringLiteral("abc")}) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
            QCoreApplication::processEvents();
            if (!Differences(held, session.Handed()).empty())
                return true;
        }
        return false;
    }

    DialogSession &session;
    const QList<ControlRun> &runs;
};

} // namespace ApplyRule

#endif
