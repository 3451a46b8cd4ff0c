#include <QtTest>

#include "apply_rule_check.h"
#include "TestRegistry.h"

// Apply writes only what the installer changed: the door panels' options dialogs, over images and
// files whose values their controls cannot show (see apply_rule_check.h).
class TestApplyRuleDoorPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietDebugLines(); }
    // Each dialog with the fewest controls it must show over code-page, erased and random data.
    void everyControlWritesOnlyItsOwnField_data()
    {
        ApplyRule::AddRows({
            {"Pado",   74,  70,  74},
            {"Pafe",   71,  70,  71},
            {"Pava",   63,  60,  63},
            {"PemoV",  86,  83,  86}
        });
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckRow(); }
};

CORDANE_TEST_MAIN(TestApplyRuleDoorPanels)
#include "tst_apply_rule_door_panels.moc"
