#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the Kebo intercom, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRuleKebo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Kebo", {70, 1, 0}, {56, 1, 0}, {70, 1, 0}, {69, 1, 0}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleKebo)
#include "tst_apply_rule_kebo.moc"
