#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the video intercom Mesk, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRuleMesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Mesk", {91, 2, 6}, {73, 2, 6}, {93, 2, 6}, {71, 2, 6}, ApplyRule::Floors{86, 2, 36}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleMesk)
#include "tst_apply_rule_mesk.moc"
