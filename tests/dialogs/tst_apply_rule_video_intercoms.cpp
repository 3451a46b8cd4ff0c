#include <QtTest>

#include "apply_rule_check.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the options dialog of the video intercoms Mesk, Mavo
// and Moru, over images and files whose values their controls cannot show (see apply_rule_check.h).
class TestApplyRuleVideoIntercoms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // Each dialog with the fewest controls it must show over code-page, erased and random data.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Mesk",  91,  73,  93},
            {"Mavo",  93,  73,  93},
            {"Moru",  90,  73,  90}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleVideoIntercoms)
#include "tst_apply_rule_video_intercoms.moc"
