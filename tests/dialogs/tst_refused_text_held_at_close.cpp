// Every text field a person can reach in every options dialog: a text typed, taken or refused,
// is an edit the dialog holds, so that a close asks before it drops it.
#include "apply_rule_controls.h"
#include "apply_rule_dialogs.h"
#include "apply_rule_walker_rows.h"
#include "../panels/panel_test_support.h"

#include "FaultList.h"
#include "TestRegistry.h"

#include <QLineEdit>

namespace {

// Texts of the fields' shapes, empty, too short and too long.
const QStringList Typed{QString(), "x", "1", "12", "99999", "1.2.3", "0.0.0.0", QString(140, 'a')};

// The new flat's ID and name are a draft for its Add button, not a setting of the device.
bool IsDraft(const ApplyRule::Control &control)
{
    return control.name.contains(QLatin1String("groupCreateNewApartment/"));
}

// Brings the control to sight as a person does: its tabs, then its entry.
void Reach(const ApplyRule::Control &control)
{
    ApplyRule::ShowRoute(control.route);
    if (control.rows)
        ApplyRule::PressRowAgain(control.rows, control.row);
    QCoreApplication::processEvents();
}

class TestRefusedTextHeldAtClose : public QObject
{
    Q_OBJECT
private slots:
    void typedTextIsHeld_data()
    {
        QTest::addColumn<int>("index");
        const auto dialogs = ApplyRule::EveryDialog();
        for (int i = 0; i < dialogs.size(); ++i)
            // The global parameters have no text field.
            if (dialogs.at(i).first != QLatin1String("global parameters"))
                QTest::newRow(qPrintable(dialogs.at(i).first)) << i;
    }

    // After each text typed, one that differs from the device's turns Apply on or holds the edits
    // back.
    void typedTextIsHeld()
    {
        QFETCH(int, index);
        ApplyRule::QuietWalkerDebugLines();
        auto under = ApplyRule::EveryDialog().at(index).second();
        under->fileFor = [](const QString &name) {
            return ApplyRule::HostileFile(name, ApplyRule::Hostility::Blank, 1);
        };
        QDialog *dialog = under->Dialog();
        ApplyRule::ModalAnswerer answerer(dialog);
        under->Load(under->Valid());
        QTest::qWait(0);
        widget_options_base &base = under->OptionsBase();
        QStringList faults;
        int fields = 0;
        for (const ApplyRule::Control &control : ApplyRule::ReachableControls(dialog)) {
            auto *field = qobject_cast<QLineEdit *>(control.widget);
            if (!field || IsDraft(control))
                continue;
            Reach(control);
            if (!ApplyRule::IsReachable(field))
                continue;
            ++fields;
            const QString loaded = field->text();
            for (const QString &text : Typed) {
                PanelTest::TypeText(field, text);
                const bool held = base.IsApplyChangesButtonEnabled() || base.HoldsBackEdits();
                if (field->text() != loaded && !held)
                    faults << QStringLiteral("%1: \"%2\" typed over \"%3\" is not held")
                                  .arg(control.name, field->text().left(20), loaded);
                PanelTest::TypeText(field, loaded);
            }
        }
        QVERIFY2(fields > 0, "no text field reached");
        CORDANE_VERIFY_NO_FAULTS(faults);
    }
};

} // namespace

CORDANE_TEST_MAIN(TestRefusedTextHeldAtClose)
#include "tst_refused_text_held_at_close.moc"
