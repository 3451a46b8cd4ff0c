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
    void everyControlWritesOnlyItsOwnField_data() { ApplyRule::AddRows({"Kebo", "Kenu", "Corv"}); }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleIntercoms)
#include "tst_apply_rule_intercoms.moc"
