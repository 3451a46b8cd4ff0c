#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the video intercom Moru, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRuleMoru : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Moru", {90, 2, 5}, {73, 2, 6}, {90, 2, 5}, {70, 2, 5}, ApplyRule::Floors{84, 2, 29}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleMoru)
#include "tst_apply_rule_moru.moc"
