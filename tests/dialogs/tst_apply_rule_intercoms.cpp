#include <QtTest>

#include "apply_rule_check.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialogs of the Kebo, the Kenu and the
// audio intercom, over images and files whose values their controls cannot show (see
// apply_rule_check.h).
class TestApplyRuleIntercoms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // Each dialog with the fewest controls it must show over code-page, erased and random data.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Kebo",  70,  56,  70},
            {"Kenu",  89,  66,  89},
            {"Corv",  64,  49,  64}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleIntercoms)
#include "tst_apply_rule_intercoms.moc"
