#include "apply_rule_walker_rows.h"

#include "TestRegistry.h"

// Apply writes only what the installer changed, over images and files whose values the controls
// cannot show (see apply_rule_check.h). The file is built once for each walker named in
// tests/dialogs/CMakeLists.txt, which gives the walker's name as CORDANE_TEST_VARIANT: each build
// walks that walker's dialogs alone (apply_rule_walker_rows.cpp).
namespace {

class TestApplyRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ApplyRule::QuietWalkerDebugLines(); }
    void everyControlWritesOnlyItsOwnField_data()
    {
        QVERIFY2(ApplyRule::AddWalkerRows(QStringLiteral(CORDANE_TEST_VARIANT)),
                 "no dialogs for the walker " CORDANE_TEST_VARIANT);
    }
    void everyControlWritesOnlyItsOwnField() { ApplyRule::CheckWalkerRow(); }
};

} // namespace

CORDANE_TEST_MAIN(TestApplyRule)
#include "apply_rule_walker.moc"
