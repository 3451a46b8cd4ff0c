// The camera panel on the ADV. page of every door panel that has a camera: its seven controls
// at the size the layout check asks or more, wholly inside the panel's host.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "../app/window_layout_check.h"
#include "door_panel_dialog_bench.h"
#include "pemo_dialog_bench.h"
#include "widget_advanced_camera_settings.h"

#include "TestRegistry.h"

namespace {

// Opens a door panel's dialog and hands it to the check.
using CameraHostRun = std::function<void(const std::function<void(QDialog *)> &check)>;

// Returns a runner that builds a door panel bench for the given model, opens it and passes its
// dialog to the check; the bench lives only for that call, so the check must not keep the dialog
// pointer.
CameraHostRun DoorPanel(quint16 model)
{
    return [=](const std::function<void(QDialog *)> &check) {
        DoorPanelDialogTest::DoorPanelBench bench(model);
        bench.open();
        check(bench.dialog.get());
    };
}

// The same runner for the keypad bench; the data rows pass 1 for the row named with a keypad and 0
// for the row without.
CameraHostRun Keypad(quint8 submodel)
{
    return [=](const std::function<void(QDialog *)> &check) {
        PemoDialogTest::PemoBench bench;
        bench.open(PemoDialogTest::KeypadImage(2, 5, 0, submodel));
        check(bench.dialog.get());
    };
}

} // namespace

// Registers the runner type so QTest::addColumn and QFETCH can carry it through the data table.
Q_DECLARE_METATYPE(CameraHostRun)

class TestCameraPanelHosts : public QObject
{
    Q_OBJECT

private slots:
    void sevenControlsAtTheirMinimumSize_data()
    {
        QTest::addColumn<CameraHostRun>("run");
        QTest::newRow("Pado") << DoorPanel(16);
        QTest::newRow("Pafe") << DoorPanel(25);
        QTest::newRow("PemoV keypad") << Keypad(1);
        QTest::newRow("PemoV without keypad") << Keypad(0);
    }

    void sevenControlsAtTheirMinimumSize()
    {
        QFETCH(CameraHostRun, run);
        run([](QDialog *dialog) {
            // Waits up to 30 s for the dialog to be exposed, since the sizes and visibility
            // checked below are only settled once it is on screen.
            QVERIFY(QTest::qWaitForWindowExposed(dialog, 30000));
            auto *panel = dialog->findChild<widget_advanced_camera_settings *>();
            QVERIFY(panel);
            auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            // Makes the tab page that holds the panel the current one, so its controls can be
            // visible; the next check then requires that page to be the one titled ADV.
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->widget(page)->isAncestorOf(panel))
                    tabs->setCurrentIndex(page);
            QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("ADV."));
            QWidget *host = panel->parentWidget();
            // The host's rectangle in its own coordinates, with its origin at 0,0, to compare
            // against each control's mapped rectangle.
            const QRect hostRect(QPoint(0, 0), host->size());
            // The seven controls are found by object name; a name that is not found gives a null
            // entry, which the loop's first check fails on.
            const QList<QWidget *> controls = {
                panel->findChild<QLabel *>("lblBrightness"),       panel->findChild<QComboBox *>("cmbBrightnessValue"),
                panel->findChild<QLabel *>("lblAttenuation"),      panel->findChild<QComboBox *>("cmbContrastValue"),
                panel->findChild<QLabel *>("lblAttenuation_2"),    panel->findChild<QComboBox *>("cmbSaturationValue"),
                panel->findChild<QPushButton *>("btnRestoreDefaultValues")};
            for (QWidget *control : controls) {
                QVERIFY(control && control->isVisible());
                // A control passes only if both its width and its height reach the needed size;
                // for example, 80 x 20 against a need of 90 x 20 fails, and the message names the
                // control with both sizes.
                const QSize needed = WindowLayoutCheck::NeededSize(control);
                QVERIFY2(control->width() >= needed.width() && control->height() >= needed.height(),
                         qPrintable(QStringLiteral("%1 is %2 x %3, needs %4 x %5").arg(control->objectName())
                                        .arg(control->width()).arg(control->height()).arg(needed.width())
                                        .arg(needed.height())));
                // Maps the control's top-left corner into host coordinates; contains() needs the
                // whole rectangle inside, so a control that reaches one pixel past the host's edge
                // is reported as cut.
                const QRect placed(control->mapTo(host, QPoint(0, 0)), control->size());
                QVERIFY2(hostRect.contains(placed), qPrintable(control->objectName() + QStringLiteral(" is cut")));
            }
        });
    }
};

CORDANE_TEST_MAIN(TestCameraPanelHosts)
#include "tst_camera_panel_hosts.moc"
