/*
 * Tests the main window's firmware update command and the status display fed by long device
 * operations. startWindow starts the fixture with three devices of one model, installs two dialog
 * subclasses whose firmware choice returns a fixed path, and wires the window's update signals to
 * them. The magic-address check is answered by a direct-connected lambda reading magicAddress, so
 * a test can flip it before clicking. click sets the window's held modifiers and triggers the
 * update action; status and question call OnUpdateDeviceProcess_NewStatus as an operation would,
 * answering any box and returning the window's answer, while progressText reads the visible
 * progress dialog.
 */
#include <QtTest>
#include <QComboBox>
#include <QProgressDialog>
#include <QToolButton>
#include <memory>

#include "form_update_multi_devices.h"
#include "form_update_one_or_more_devices.h"
#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

// The main window's firmware update of many devices: the command with its modifier gestures and
// checks, and the status display through which the long device operations report to it.
class CountingUpdateDialog : public form_update_one_or_more_devices
{
public:
    using form_update_one_or_more_devices::form_update_one_or_more_devices;

protected:
    // Returns a fixed path whatever the arguments, so an update can start without a file dialog.
    QString ChooseFirmwareFile(const QString &, const QString &) override { return QStringLiteral("/fw/a.zqfw"); }
};

class CountingMultiDialog : public form_update_multi_devices
{
public:
    using form_update_multi_devices::form_update_multi_devices;

protected:
    // Same fixed path for the multi-model dialog.
    QString ChooseFirmwareFile(const QString &, const QString &) override { return QStringLiteral("/fw/a.zqfw"); }
};

class TestMainWindowUpdate : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;
    // Both dialogs get the window as parent; cleanup resets the pointers so no slot uses a dialog
    // of a stopped window.
    CountingUpdateDialog *batch = nullptr;
    CountingMultiDialog *multi = nullptr;
    // The answer to the magic-address check; init sets it back to true before every slot.
    bool magicAddress = true;

    void startWindow(bool offline)
    {
        fixture.start(offline);
        // Three door panels of one model.
        MainWindowTestSupport::addDevice(*fixture.registry, {0x10, 20, 16, 20, "Gate", "2.5.0"});
        MainWindowTestSupport::addDevice(*fixture.registry, {0x11, 5, 16, 5, "Door", "2.5.0"});
        MainWindowTestSupport::addDevice(*fixture.registry, {0x12, 7, 16, 7, "Hall", "2.5.0"});
        // The dialogs are installed before the signals are connected, so the first click already
        // reaches them.
        batch = new CountingUpdateDialog(fixture.window.get());
        multi = new CountingMultiDialog(fixture.window.get());
        fixture.window->SetUpdateOneOrMoreDevicesForm(batch);
        fixture.window->SetUpdateMultiDevicesForm(multi);
        QObject::connect(fixture.window.get(), &MainWindow::StartUpdateOneOrMoreDevices, batch,
                         &form_update_one_or_more_devices::OnAddDeviceModelToUpdateOneOrMoreDevicesForm);
        QObject::connect(fixture.window.get(), &MainWindow::StartUpdateMultiDevices, multi,
                         &form_update_multi_devices::OnAddDeviceToUpdateMultiDevicesForm);
        // Only a direct connection lets the lambda's return value reach the emitting window as the
        // signal's result.
        QObject::connect(fixture.window.get(), &MainWindow::CheckIfCurrentNetworkCardHasTheZqMagicIP,
                         fixture.window.get(), [this] { return magicAddress; }, Qt::DirectConnection);
    }

    SeenMessageBox click(Qt::KeyboardModifiers modifiers)
    {
        // The action reads heldModifiers instead of the keyboard, so they must be set before the
        // trigger.
        fixture.window->heldModifiers = modifiers;
        return answerMessageBoxes([this] { fixture.action("actionUpdateOneOrMoreDevices")->trigger(); }, pressOk);
    }

    // Opens the dialog of the mode and starts an update of the three devices from it.
    void startCountedUpdate(const QString &mode)
    {
        // All four modifiers together open the multi-model dialog; no modifier opens the batch
        // dialog.
        click(mode == "multi" ? Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier
                              : Qt::NoModifier);
        if (mode == "multi") {
            // Choosing the model then Update starts an update of all three devices, which the
            // count confirms.
            QTest::mouseClick(multi->findChild<QPushButton *>("pbPado"), Qt::LeftButton);
            QTest::mouseClick(multi->findChild<QPushButton *>("pbUpdate"), Qt::LeftButton);
            QCOMPARE(multi->GetUpdateDeviceCount(), 3);
        } else {
            QTest::mouseClick(batch->findChild<QPushButton *>("pbSelectAll"), Qt::LeftButton);
            QTest::mouseClick(batch->findChild<QToolButton *>("pbUpdate"), Qt::LeftButton);
            QCOMPARE(batch->GetUpdateDeviceCount(), 3);
        }
    }

    QString progressText()
    {
        // Only a visible progress dialog counts; an empty string means none is showing.
        for (QProgressDialog *progress : fixture.window->findChildren<QProgressDialog *>())
            if (progress->isVisible())
                return progress->labelText();
        return QString();
    }

    bool status(const QString &text, bool finished, bool ok, SeenMessageBox *seen = nullptr)
    {
        bool result = true;
        const SeenMessageBox boxes = answerMessageBoxes(
            [&] {
                // The three leading numbers are fixed; only the text, finished and ok vary, and
                // both question flags are false.
                result = fixture.window->OnUpdateDeviceProcess_NewStatus(0, 100, 40, text, false, false, finished,
                                                                         ok);
            },
            pressOk);
        if (seen)
            *seen = boxes;
        return result;
    }

    bool question(bool questionStyle, SeenMessageBox *seen, QMessageBox::StandardButton answer)
    {
        bool result = false;
        *seen = answerMessageBoxes(
            [&] {
                // Asks with the question flag set; questionStyle chooses the icon, and the handler
                // clicks the given button so the window's result can be checked.
                result = fixture.window->OnUpdateDeviceProcess_NewStatus(0, 0, 0, "Erase the device?", true,
                                                                         questionStyle, false, false);
            },
            [answer](QMessageBox *box) { box->button(answer)->click(); });
        return result;
    }

private slots:
    void init() { magicAddress = true; }
    void cleanup()
    {
        fixture.stop();
        batch = nullptr;
        multi = nullptr;
    }

    // The update command.

    void modifierGesturesOpenTheirDialog_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("developer");
        // Shift alone gives the developer batch dialog; shift with any other modifier, even the
        // keypad flag, gives the normal one, and all four give the developer multi-model dialog.
        const int all = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        QTest::newRow("none") << int(Qt::NoModifier) << "batch" << "Update Device Firmware" << false;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << "batch" << "Update Device Firmware (Developer Mode)"
                               << true;
        QTest::newRow("shift and control") << int(Qt::ShiftModifier | Qt::ControlModifier) << "batch"
                                           << "Update Device Firmware" << false;
        QTest::newRow("shift and keypad") << int(Qt::ShiftModifier | Qt::KeypadModifier) << "batch"
                                          << "Update Device Firmware" << false;
        QTest::newRow("all four") << all << "multi" << "Update Device Firmware (Developer Mode)" << true;
    }
    void modifierGesturesOpenTheirDialog()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, opened);
        QFETCH(QString, title);
        QFETCH(bool, developer);
        startWindow(false);
        const SeenMessageBox seen = click(Qt::KeyboardModifiers(modifiers));
        QVERIFY(!seen.shown());
        QDialog *dialog = opened == "batch" ? static_cast<QDialog *>(batch) : static_cast<QDialog *>(multi);
        QDialog *other = opened == "batch" ? static_cast<QDialog *>(multi) : static_cast<QDialog *>(batch);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isEnabled());
        QVERIFY(!other->isVisible());
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(opened == "batch" ? batch->developerMode : multi->developerMode, developer);
        // The batch dialog preselects the model of the three devices.
        if (opened == "batch")
            QCOMPARE(batch->findChild<QComboBox *>("cbModelDevice")->currentText(), QString("Pado"));
    }

    void plainClickAfterDeveloperClickIsNormalAndMultiKeepsItsMode()
    {
        startWindow(false);
        // A developer click on each dialog precedes the plain click: the batch dialog falls back
        // to its normal title and mode, while the multi-model dialog keeps developer mode.
        click(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        multi->close();
        click(Qt::ShiftModifier);
        batch->close();
        click(Qt::NoModifier);
        QCOMPARE(batch->windowTitle(), QString("Update Device Firmware"));
        QVERIFY(!batch->developerMode);
        QVERIFY(multi->developerMode);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("magic");
        QTest::addColumn<QString>("message");
        QTest::newRow("offline mode") << true << true
                                      << "this feature is not available while in OFFLINE MODE, please disable offline "
                                         "mode in application preferences and try again";
        QTest::newRow("card without 172.20.0.1")
            << false << false << "For use this feature you must select/change the ip of network interface with: "
                                 "172.20.0.1";
    }
    void refusals()
    {
        QFETCH(bool, offline);
        QFETCH(bool, magic);
        QFETCH(QString, message);
        startWindow(offline);
        // Set after startWindow, so the refusal comes from the check at click time.
        magicAddress = magic;
        // Shift sets the developer title before the refusal, which the last check shows.
        const SeenMessageBox seen = click(Qt::ShiftModifier);
        // Exactly one warning is raised and neither dialog opens.
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(!batch->isVisible());
        QVERIFY(!multi->isVisible());
        // The developer title was set before the refusal.
        QCOMPARE(batch->windowTitle(), QString("Update Device Firmware (Developer Mode)"));
    }

    // The status display.

    void countedUpdateShowsTheCountAndCloses_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("batchOpenAtEnd");
        QTest::addColumn<bool>("multiOpenAtEnd");
        QTest::newRow("batch") << "batch" << false << false;
        // After a counted update the batch dialog closes, while the multi-model dialog stays open.
        QTest::newRow("multi-model") << "multi" << false << true;
    }
    void countedUpdateShowsTheCountAndCloses()
    {
        QFETCH(QString, mode);
        QFETCH(bool, batchOpenAtEnd);
        QFETCH(bool, multiOpenAtEnd);
        startWindow(false);
        startCountedUpdate(mode);

        // A non-question status returns false and shows the text followed by the device counter.
        QVERIFY(!status("Writing", false, false));
        QCOMPARE(progressText(), QString("Writing\n\nUpgrade device : 1/3"));
        // A finished device that failed does not count.
        status("Failed", true, false);
        // The counter stays at 1/3 through the failure and the first success, reaches 2/3 on the
        // second, and the third success closes the progress without a box.
        status("Writing", false, false);
        QCOMPARE(progressText(), QString("Writing\n\nUpgrade device : 1/3"));
        SeenMessageBox seen;
        for (int device = 1; device <= 3; ++device) {
            status("Done", true, true, &seen);
            QVERIFY(!seen.shown());
            if (device < 3)
                QCOMPARE(progressText(), QStringLiteral("Done\n\nUpgrade device : %1/3").arg(device));
        }
        QCOMPARE(progressText(), QString());
        QCOMPARE(batch->isVisible(), batchOpenAtEnd);
        QCOMPARE(multi->isVisible(), multiOpenAtEnd);
    }

    void theBatchDialogDecidesWhenBothAreVisible()
    {
        startWindow(false);
        startCountedUpdate("batch");
        // With both dialogs visible the batch dialog's count of 3 is used; once it is hidden the
        // multi-model dialog's count is used, which is 0 because no update was started from it.
        multi->show();
        status("Writing", false, false);
        QCOMPARE(progressText(), QString("Writing\n\nUpgrade device : 1/3"));
        batch->hide();
        status("Writing", false, false);
        QCOMPARE(progressText(), QString("Writing\n\nUpgrade device : 1/0"));
    }

    void singleDeviceShowsTheResultBox_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("icon");
        QTest::newRow("updated") << true << int(QMessageBox::Information);
        QTest::newRow("failed") << false << int(QMessageBox::Critical);
    }
    void singleDeviceShowsTheResultBox()
    {
        QFETCH(bool, ok);
        QFETCH(int, icon);
        startWindow(false);
        SeenMessageBox seen;
        // Without a counted update the label shows the raw text, with no counter.
        QVERIFY(!status("Step <b>1</b>", false, true, &seen));
        QVERIFY(!seen.shown());
        QCOMPARE(progressText(), QString("Step <b>1</b>"));
        // Finishing a single device closes the progress and shows one box with the plain-text
        // result; ok chooses an information or a critical icon.
        QVERIFY(!status("Device <b>Gate</b> done", true, ok, &seen));
        QCOMPARE(progressText(), QString());
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QString("Device <b>Gate</b> done"));
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.format, Qt::PlainText);
    }

    void questionsAreAskedOncePerUpdate_data()
    {
        QTest::addColumn<bool>("questionStyle");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("icon");
        QTest::newRow("question icon, yes") << true << int(QMessageBox::Yes) << int(QMessageBox::Question);
        QTest::newRow("warning icon, no") << false << int(QMessageBox::No) << int(QMessageBox::Warning);
    }
    void questionsAreAskedOncePerUpdate()
    {
        QFETCH(bool, questionStyle);
        QFETCH(int, answer);
        QFETCH(int, icon);
        startWindow(false);
        click(Qt::NoModifier);
        const bool yes = answer == QMessageBox::Yes;
        SeenMessageBox seen;
        // The first question shows one box and returns true only for Yes.
        QCOMPARE(question(questionStyle, &seen, QMessageBox::StandardButton(answer)), yes);
        QCOMPARE(seen.count, 1);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.title, QString("Quelt Cordane"));
        QCOMPARE(seen.text, QString("Erase the device?"));
        // The same update answers again without a box.
        QCOMPARE(question(!questionStyle, &seen, QMessageBox::Yes), yes);
        QVERIFY(!seen.shown());
        // The next opening of the dialog asks again.
        batch->close();
        click(Qt::NoModifier);
        QCOMPARE(question(questionStyle, &seen, QMessageBox::Yes), true);
        QCOMPARE(seen.count, 1);
    }

    void theEndOfACountedUpdateForgetsTheAnswer()
    {
        startWindow(false);
        startCountedUpdate("multi");
        SeenMessageBox seen;
        // The No stored here must be forgotten when the third counted device finishes, so the next
        // question shows a box and gets Yes.
        question(true, &seen, QMessageBox::No);
        for (int device = 1; device <= 3; ++device)
            status("Done", true, true);
        QVERIFY(question(true, &seen, QMessageBox::Yes));
        QCOMPARE(seen.count, 1);
    }
};

// Provides the test program's main for this class; the moc include below is needed because the
// Q_OBJECT class is declared in this source file.
CORDANE_TEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindow_update.moc"
