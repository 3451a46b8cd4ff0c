#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the keypad PemoV, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRulePemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"PemoV", {86, 4, 3}, {83, 3, 4}, {86, 4, 3}, {54, 0, 3}, ApplyRule::Floors{75, 4, 7}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRulePemo)
#include "tst_apply_rule_pemo.moc"
