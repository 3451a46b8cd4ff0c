#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialogs of the I/O module and the IP
// interface, and the global parameters, over images and files whose values their controls cannot show
// (see apply_rule_check.h).
class TestApplyRuleModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks each dialog must find over code-page, erased,
    // random and blank data and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Bilo",                 {37, 0, 0}, {37, 0, 0}, {35, 0, 0}, {33, 0, 0}, ApplyRule::Floors{27, 0, 0}},
            {"Tarm",                 {15, 0, 0}, {15, 0, 0}, {15, 0, 0}, {16, 0, 0}},
            {"global parameters",    {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleModules)
#include "tst_apply_rule_modules.moc"
