#include <QtTest>

#include "WindowFonts.h"
#include "layout_check_windows.h"
#include "TestRegistry.h"

// Every window at its default size offscreen, with the designed font: each control has the room
// it needs, is not cut by its parents and shows its whole text.
class TestWindowLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowFonts::Install(); }

    void everyControlFits_data() { LayoutCheckWindows::AddRows(); }
    void everyControlFits() { LayoutCheckWindows::CheckRow(); }
};

CORDANE_TEST_MAIN(TestWindowLayouts)
#include "tst_window_layouts.moc"
