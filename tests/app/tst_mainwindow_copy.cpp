/*
 * Drives a real MainWindow through MainWindowFixture with a real form_copy_device_setting handed
 * to it, then triggers the copy-settings action and checks the outcome. Each test calls
 * startWindow first. It starts the fixture, fills the registry with the mixed site, hands over the
 * form and wires StartCopyDevice to the form's model loader, so the same signal that fills the
 * combo box is the one the test counts. cleanup only drops the form pointer before stopping the
 * fixture, because the form is a child of the window.
 */
#include <QtTest>
#include <QComboBox>
#include <QStackedWidget>
#include <memory>

#include "form_copy_device_setting.h"
#include "genlib_models.h"
#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

using namespace MainWindowTestSupport;

// The main window's copy-settings command with the real dialog: refused in offline mode only,
// otherwise the dialog opens enabled and fills its model list from the window's registry.
class TestMainWindowCopy : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;
    // Borrowed pointer to a form parented to the window; the test never deletes it.
    form_copy_device_setting *copyForm = nullptr;

    void startWindow(bool offline)
    {
        fixture.start(offline);
        addMixedSite(*fixture.registry);
        copyForm = new form_copy_device_setting(fixture.window.get());
        fixture.window->SetCopyDeviceSettingForm(copyForm);
        // The copy command asks nothing of the network card.
        QObject::connect(fixture.window.get(), &MainWindow::CheckIfCurrentNetworkCardHasTheZqMagicIP,
                         fixture.window.get(), [] { return false; }, Qt::DirectConnection);
        // This connection is what loads the device models into the form when the command emits
        // StartCopyDevice; modelTexts reads the result.
        QObject::connect(fixture.window.get(), &MainWindow::StartCopyDevice, copyForm,
                         &form_copy_device_setting::OnAddDeviceModelToCopyDeviceForm);
    }

    // Returns every entry of the cbModelDevice combo box in index order, including an empty first
    // entry if present.
    QStringList modelTexts() const
    {
        auto *box = copyForm->findChild<QComboBox *>("cbModelDevice");
        QStringList texts;
        for (int index = 0; index < box->count(); ++index)
            texts << box->itemText(index);
        return texts;
    }

private slots:
    void cleanup()
    {
        copyForm = nullptr;
        fixture.stop();
    }

    // Handing the form over must not show it, even once the window is shown.
    void handedFormStaysHidden()
    {
        startWindow(false);
        fixture.window->show();
        QVERIFY(!copyForm->isVisible());
    }

    void copyCommandOpensTheDialogUnlessOffline_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online, any card") << false;
        QTest::newRow("offline") << true;
    }
    void copyCommandOpensTheDialogUnlessOffline()
    {
        QFETCH(bool, offline);
        startWindow(offline);
        fixture.window->show();
        // A copy that ended last time left the dialog disabled.
        copyForm->setEnabled(false);
        QList<QueltDevices *> starts;
        // A second handler on the same signal, added beside the form's loader, records each
        // registry pointer sent.
        QObject::connect(fixture.window.get(), &MainWindow::StartCopyDevice, copyForm,
                         [&starts](QueltDevices *devices) { starts << devices; });

        // Any message box met during the trigger is answered with OK, so the offline warning
        // cannot block the test.
        const SeenMessageBox seen =
            answerMessageBoxes([&] { fixture.action("actionCopy_Setting")->activate(QAction::Trigger); }, &pressOk);

        QCOMPARE(seen.shown(), offline);
        if (offline) {
            QCOMPARE(seen.text, QString("this feature is not available while in OFFLINE MODE, please disable offline "
                                        "mode in application preferences and try again"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QVERIFY(!copyForm->isVisible());
            QCOMPARE(starts.count(), 0);
            return;
        }
        QVERIFY(copyForm->isVisible());
        QVERIFY(copyForm->isEnabled());
        QCOMPARE(starts.count(), 1);
        QCOMPARE(starts.at(0), fixture.registry.get());
        // The mixed site: Pado, Corv, Mesk and Tarm, in the registry's order; no Bilo.
        QStringList expected{""};
        // Built from the registry, not spelled out: an empty first entry, then each model name
        // once in hash order. For example, devices Pado, Pado, Corv give {"", "Pado", "Corv"}.
        for (const QueltDevice &device : *fixture.registry->GetDevicesHash()) {
            const QString name = GENLIB__GetDeviceModelNameFromModelID(device.ModelID);
            if (name != "Bilo" && !expected.contains(name))
                expected << name;
        }
        QCOMPARE(modelTexts(), expected);
        // The dialog must open on its first page.
        QCOMPARE(copyForm->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    }
};

CORDANE_TEST_MAIN(TestMainWindowCopy)
#include "tst_mainwindow_copy.moc"
