#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the Pava button panel, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRulePava : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Pava", {63, 2, 3}, {60, 2, 4}, {63, 2, 3}, {38, 0, 3}, ApplyRule::Floors{64, 2, 4}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRulePava)
#include "tst_apply_rule_pava.moc"
