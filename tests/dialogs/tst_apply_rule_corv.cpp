#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the audio intercom Corv, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRuleCorv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Corv", {64, 0, 5}, {49, 0, 7}, {64, 0, 5}, {53, 0, 5}, ApplyRule::Floors{65, 0, 29}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleCorv)
#include "tst_apply_rule_corv.moc"
