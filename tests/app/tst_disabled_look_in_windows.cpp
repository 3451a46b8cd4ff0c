#include <QtTest>

#include "../panels/disabled_look_check.h"
#include "WindowFonts.h"
#include "layout_check_windows.h"
#include "TestRegistry.h"

// Every kind of control, enabled and disabled, placed in each options and maintenance dialog and,
// where the dialog has settings panels, in its first panel: under the dialog's style sheet (and
// the panel's) the disabled one reads as disabled.
class TestDisabledLookInWindows : public QObject
{
    Q_OBJECT

    // The faults of every kind on a host placed in the form.
    static QStringList Faults(QWidget *form, const QString &where)
    {
        QWidget host(form);
        host.resize(300, 200);
        QStringList faults;
        for (const DisabledLookCheck::Kind &kind : DisabledLookCheck::Kinds()) {
            const QString fault = DisabledLookCheck::Fault(&host, kind);
            if (!fault.isEmpty())
                faults << where + QStringLiteral(": ") + fault;
        }
        return faults;
    }

private slots:
    void initTestCase() { WindowFonts::Install(); }

    void disabledControlReadsDisabled_data()
    {
        QTest::addColumn<WindowRun>("run");
        LayoutCheckWindows::AddOptionsDialogRows();
        LayoutCheckWindows::AddMaintenanceDialogRows();
    }
    void disabledControlReadsDisabled()
    {
        QFETCH(WindowRun, run);
        QStringList faults;
        run([&](QWidget *window) {
            faults = Faults(window, QStringLiteral("dialog"));
            if (auto *panel = window->findChild<widget_settings_panel *>())
                faults += Faults(panel, panel->metaObject()->className());
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }
};

CORDANE_TEST_MAIN(TestDisabledLookInWindows)
#include "tst_disabled_look_in_windows.moc"
