#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the Kenu intercom, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRuleKenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Kenu", {89, 2, 5}, {66, 2, 6}, {89, 2, 5}, {79, 2, 5}, ApplyRule::Floors{65, 2, 22}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleKenu)
#include "tst_apply_rule_kenu.moc"
