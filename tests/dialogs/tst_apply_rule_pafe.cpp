#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the Pafe button panel, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRulePafe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Pafe", {71, 2, 4}, {70, 2, 4}, {71, 2, 4}, {41, 0, 4}, ApplyRule::Floors{72, 2, 5}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRulePafe)
#include "tst_apply_rule_pafe.moc"
