#include <QtTest>

#include "apply_rule_rows.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the video intercom Mavo, over images and
// files whose values its controls cannot show (see apply_rule_check.h).
class TestApplyRuleMavo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // The fewest controls, editors and refused picks over code-page, erased, random and blank data
    // and old firmware.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Mavo", {93, 2, 5}, {73, 2, 6}, {93, 2, 5}, {73, 2, 5}, ApplyRule::Floors{87, 2, 28}}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleMavo)
#include "tst_apply_rule_mavo.moc"
