#include <QtTest>

#include "apply_rule_check.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialogs of the I/O module and the IP
// interface, and the global parameters, over images and files whose values their controls cannot show
// (see apply_rule_check.h).
class TestApplyRuleModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // Each dialog with the fewest controls it must show over code-page, erased and random data.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Bilo",               37,  37,  35},
            {"Tarm",               15,  15,  15},
            {"global parameters",   2,   2,   2}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleModules)
#include "tst_apply_rule_modules.moc"
