/*
 * Tests the main window on its own, with no engine attached: its frame, table and menus, the
 * language and offline marks it reads when built, its reset, busy bar and progress dialog, its
 * message boxes and yes-or-no questions, how it closes, and the meta-object signatures that other
 * code connects by. Settings go to a temporary store directory, which is set once for the whole
 * run. Each case gets a new window, built after the language file is removed and offline mode is
 * stored as "0". The window is destroyed again after the case, and pending deferred deletes are
 * flushed. Cases that raise a box pass answerMessageBoxes the call that raises it, plus an answer
 * callback that receives the box.
 */
#include <QtTest>
#include <QAction>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <memory>

#include "LogMessageError.h"
#include "MainWindow.h"
#include "QueltNetwork.h"
#include "TaskbarButton.h"
#include "WindowFonts.h"
#include "TaskbarProgress.h"
#include "appsettings.h"
#include "messagebox_watcher.h"

#include <qpa/qwindowsysteminterface.h>
#include "TestRegistry.h"

// Translates one text of the main window's context, as a loaded catalog would.
class MainWindowTestCatalog : public QTranslator
{
public:
    // Gives "Ciao" only for the text "Hello" in the MainWindow context. Every other text gets an
    // empty string, and Qt's translation then keeps the source text. This lets a case tell a text
    // that went through the window's tr from one that did not.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("MainWindow") && QLatin1String(sourceText) == QLatin1String("Hello"))
            return QStringLiteral("Ciao");
        return QString();
    }
    // Reports itself as non-empty, as a catalog with a loaded file would. The base class counts as
    // empty when no file is loaded.
    bool isEmpty() const override { return false; }
};

// The engine's side of the blocking calls into the window, emitted from a thread of its own.
class MainWindowTestEngine : public QObject
{
    Q_OBJECT
signals:
    // These signals have return values. Over a BlockingQueuedConnection, the emit waits for the
    // window's slot in the GUI thread and returns that slot's result to the emitting thread.
    QuestionAnswer ViewMessageBox_YesOrNo(QString title, QString text, unsigned char kind);
    bool Show_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                               uint32_t minimum, uint32_t maximum, uint32_t value);
    void ChangeStatusLabelText(QString text);
};

// Takes the place of the desktop for the links a message box opens.
class MainWindowTestLinkOpener : public QObject
{
    Q_OBJECT
public:
    // Each URL handed to open, in the order the links were clicked.
    QStringList paths;
public slots:
    // A file URL is stored as its local path, as QUrl::PreferLocalFile gives it, so it can be
    // compared with LogMessageError::GetLogFilePath.
    void open(const QUrl &url) { paths << url.toString(QUrl::PreferLocalFile); }
};

// Each case runs against a new MainWindow created in init. Cases that rebuild the window
// themselves reset it first, so that the new one reads the files they have just written.
class TestMainWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir settingsDir;
    // Owned here. Resetting it destroys the window before another is constructed, and cleanup
    // relies on this.
    std::unique_ptr<MainWindow> window;

    // The language file lives beside the executable, not in the temporary store. For that reason
    // cleanupTestCase removes it by hand.
    static QString languageFile() { return QCoreApplication::applicationDirPath() + "/language.ini"; }

    // Stops the whole run with qFatal when no child has that object name. A wrong name therefore
    // fails loudly, instead of crashing on a null pointer later in a comparison.
    template <typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    // The progress of the window's first TaskbarButton child. The cases read its range, value and
    // visibility alongside the progress dialog.
    TaskbarProgress *taskbarProgress() const { return window->findChild<TaskbarButton *>()->progress(); }

    // A null value leaves no language file at all. Otherwise CURRENT_LANG is written, and
    // QSettings flushes it to disk when the object leaves the block.
    void writeLanguage(const QString *value)
    {
        QFile::remove(languageFile());
        if (value) {
            QSettings file(languageFile(), QSettings::IniFormat);
            file.setValue("CURRENT_LANG", *value);
        }
    }

    // The box's label under the mouse, line by line: the first point of each link, by its target.
    static QMap<QString, QPoint> linkPoints(QLabel *label)
    {
        // Maps each link target to the first point where hovering reported it. QMap orders the
        // targets by their text.
        QMap<QString, QPoint> points;
        QPoint at;
        // linkHovered also fires with an empty string when the mouse leaves a link. That case is
        // skipped, and so is any link already recorded.
        const QMetaObject::Connection hover =
            QObject::connect(label, &QLabel::linkHovered, [&](const QString &link) {
                if (!link.isEmpty() && !points.contains(link))
                    points.insert(link, at);
            });
        // Sends mouse moves over a grid of 4 pixels across and 2 pixels down, row by row. The
        // first point recorded for a link is therefore its top-most, left-most point hit by the
        // grid.
        for (at.ry() = 0; at.y() < label->height(); at.ry() += 2)
            for (at.rx() = 0; at.x() < label->width(); at.rx() += 4) {
                QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(label, &move);
            }
        // Disconnected before returning, because the lambda holds references to the local map and
        // point. A later hover would otherwise write through references that no longer exist.
        QObject::disconnect(hover);
        return points;
    }

    // A key goes where the keyboard focus is, as on a desktop; a link is clicked where it lies.
    static void answerFailedDevicesBox(QMessageBox *box, const QString &step)
    {
        // Waits until the box is the active window and holds the focus. Only then do keys sent to
        // the focus widget land in the box, as typed keys would on a desktop.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == box && box->isAncestorOf(QApplication::focusWidget()),
                                 30000);
        static const QMap<QString, Qt::Key> keys{
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};
        if (keys.contains(step)) {
            // Sent to the focus widget, not the box itself, so the box's own key handling decides
            // what Return, Enter or Escape do.
            QTest::keyClick(QApplication::focusWidget(), keys.value(step));
            return;
        }
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QMap<QString, QPoint> links = linkPoints(label);
        // Keeps the targets that contain the step's text. For example, ".txt" must match exactly
        // one link, and the click lands on that link's first hovered point.
        const QStringList targets = links.keys().filter(step);
        QCOMPARE(targets.size(), 1);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, links.value(targets.first()));
    }

private slots:
    void initTestCase()
    {
        // The program's own font, for which the table's columns are sized.
        WindowFonts::Install();
        // Points the settings store at the temporary directory, so the cases neither read nor
        // change a store anywhere else.
        QVERIFY(settingsDir.isValid());
        AppSettings::Set_StoreDirectory(settingsDir.path());
    }
    void init()
    {
        // Every case starts with no language file and with offline mode stored as "0". The window
        // built next reads both.
        writeLanguage(nullptr);
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        window = std::make_unique<MainWindow>(nullptr, nullptr);
    }
    void cleanup()
    {
        window.reset();
        // Deletes now every object that was scheduled with deleteLater. Nothing from this case
        // then outlives it, and no leftover shows up in the next case's findChild calls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase()
    {
        QFile::remove(languageFile());
        // Removes the language file written beside the executable and clears the store directory
        // that was set at the start.
        AppSettings::Set_StoreDirectory(QString());
    }

    // Once the shut-down has begun, the engine's late messages and questions show no box; a
    // question is left unanswered (neither yes nor no).
    void shutDownShowsNoMessages()
    {
        window->show();
        // After this call, neither kind of box may appear.
        window->StopShowingMessages();
        // Starts as No, so reading WindowClosed proves that the question call returned that value
        // itself.
        QuestionAnswer answered = QuestionAnswer::No;
        const SeenMessageBox message = answerMessageBoxes([&] { window->OnViewMessageBox("Late", uchar(3)); }, &pressOk);
        const SeenMessageBox question = answerMessageBoxes(
            [&] { answered = window->OnViewMessageBox_YesOrNo("Title", "Late question", uchar(1)); }, &pressOk);
        QVERIFY(!message.shown());
        QVERIFY(!question.shown());
        // WindowClosed is a third answer, distinct from Yes and No. The engine can tell from it
        // that nobody answered.
        QCOMPARE(answered, QuestionAnswer::WindowClosed);
    }

    // A close of the window while its question shows closes the box and leaves the question
    // unanswered: never the No that the box's close would give.
    void closeDuringAQuestionLeavesItUnanswered()
    {
        window->show();
        // Starts as Yes, so the comparison below proves the call returned WindowClosed rather than
        // leaving the value as it was.
        QuestionAnswer answered = QuestionAnswer::Yes;
        const SeenMessageBox question = answerMessageBoxes(
            [&] { answered = window->OnViewMessageBox_YesOrNo("Title", "Go on?", uchar(1)); },
            [&](QMessageBox *) { window->close(); });
        QVERIFY(question.shown());
        QCOMPARE(answered, QuestionAnswer::WindowClosed);
    }

    void frameHasItsTitleSizeAndWidgets()
    {
        QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Quelt Cordane"));
        // Width is fixed at 913: the minimum and the maximum are equal.
        QCOMPARE(window->minimumWidth(), 913);
        QCOMPARE(window->maximumWidth(), 913);
        // Minimum height is 551. That is the table's top at 160, plus its height of 351, plus 40
        // below it; tableFollowsTheWindowHeight checks the same numbers.
        QCOMPARE(window->minimumHeight(), 160 + 351 + 40);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
        QCOMPARE(child<QPushButton>("btnDiscoveryQueltDevices")->text(), QStringLiteral("Detect Quelt Devices"));
        QCOMPARE(child<QLabel>("lblDetectedDevicesNumber")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>("lbl_cordane")->text(), QStringLiteral("CORDANE"));
        QCOMPARE(child<QLabel>("lblStatus")->text(), QString());
        QCOMPARE(child<QLabel>("lblNewFwAvailable")->text(), QStringLiteral("* Firmware Update Available"));
        QVERIFY(!child<QLabel>("label")->pixmap(Qt::ReturnByValue).isNull());

        auto *newVersion = child<QLabel>("lblNewQueltCordaneSoftwareAvailable");
        QVERIFY(newVersion->text().startsWith("<a href="));
        QVERIFY(newVersion->text().endsWith("Quelt Cordane - New version available (click here to download)</a>"));
        QVERIFY(newVersion->openExternalLinks());
        // The new-version link is built, but hidden until something shows it.
        QVERIFY(newVersion->isHidden());

        // Every one of these widgets exists but starts hidden. The failure message names whichever
        // one is not hidden.
        for (const char *hidden : {"btnShowDeviceGlobalParameterForm", "lblZqCloudConnectionStatus", "lbl_beta",
                                   "lblNetworkAdapters", "listNetworkAdapters", "progBarDiscovery",
                                   "lblDiscoveryingDevices"})
            QVERIFY2(child<QWidget>(hidden)->isHidden(), hidden);
        QCOMPARE(child<QListWidget>("listNetworkAdapters")->selectionMode(), QAbstractItemView::NoSelection);
    }

    // Seven headers, each with a fixed width. Together they take 830 of the table's 891 pixels.
    void tableHasSevenFixedColumns()
    {
        auto *table = child<QTableWidget>("tableQueltDevices");
        const QStringList headers = {"ID", "IP", "MAC", "Description", "Type", "Fw Ver.", "Settings"};
        const int widths[] = {80, 100, 120, 250, 110, 60, 110};
        QCOMPARE(table->columnCount(), 7);
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(table->horizontalHeaderItem(column)->text(), headers[column]);
            QCOMPARE(table->columnWidth(column), widths[column]);
            QCOMPARE(table->horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed);
        }
        // The table's top at 160 and height of 351 are the figures the window's minimum height is
        // built from.
        QCOMPARE(table->geometry(), QRect(10, 160, 891, 351));
    }

    // Menus are found by their exact titles, trailing spaces included. A separator is listed as an
    // empty string, so File begins with a separator. "Restore System Backup" is both an entry of
    // Backup and the title of its own submenu.
    void menusHoldTheirEntries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("File") << "File" << QStringList{"", "Exit", "Change Language"};
        QTest::newRow("Settings") << "Settings" << QStringList{"Edit Device Global Parameters", "Preferences"};
        QTest::newRow("Utilities") << "Utilities"
                                   << QStringList{"Create Site Report", "Copy One Or More Device",
                                                  "Update One Or More Devices", "Reset All Devices To Factory Settings",
                                                  "Reset One Or More Device To Factory Defaults         "};
        QTest::newRow("Backup") << "Backup"
                                << QStringList{"Create System Backup      ", "Restore System Backup         ",
                                               "Replace Device", "Backup Viewer"};
        QTest::newRow("Restore") << "Restore System Backup         "
                                 << QStringList{"All System", "Specific Devices", "All System (Fast)",
                                                "Specific Devices (Fast)"};
        QTest::newRow("Language") << "Change Language" << QStringList{"English", "Italian"};
        QTest::newRow("Quelt Cloud") << "Quelt Cloud"
                                     << QStringList{"Login Quelt Cloud", "Link/Relink All Devices To Quelt Cloud",
                                                    "Unlink All Devices From Quelt Cloud"};
        QTest::newRow("?") << "?" << QStringList{"About"};
    }
    void menusHoldTheirEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        QMenu *found = nullptr;
        // If several menus share the title, the last one found is used.
        for (QMenu *candidate : window->findChildren<QMenu *>())
            if (candidate->title() == menu)
                found = candidate;
        QVERIFY(found);
        QStringList texts;
        for (QAction *entry : found->actions())
            texts << (entry->isSeparator() ? QString() : entry->text());
        QCOMPARE(texts, entries);
    }

    void menuBarOrderAndActionProperties()
    {
        QStringList titles;
        for (QAction *entry : window->menuBar()->actions())
            titles << entry->text();
        // Change Language and Restore System Backup are missing here because they are submenus,
        // not menu-bar entries.
        QCOMPARE(titles, (QStringList{"File", "Settings", "Utilities", "Backup", "Quelt Cloud", "?"}));
        QCOMPARE(window->menuBar()->geometry().height(), 19);

        QCOMPARE(action("actionPreferences")->shortcut(), QKeySequence(Qt::Key_F2));
        QVERIFY(!action("actionLoginLogout_Quelt_Cloud")->isVisible());
        QVERIFY(!action("actionReset_Devices")->isVisible());
        QVERIFY(action("actionEnglish")->isCheckable());
        QVERIFY(action("actionItalian")->isCheckable());
        QVERIFY(!action("actionEnglish")->icon().pixmap(16, 16).isNull());
        QVERIFY(!action("actionItalian")->icon().pixmap(16, 16).isNull());
        // These actions exist as children, but no widget holds them, so they appear in no menu or
        // toolbar.
        for (const char *unused : {"actionOp1", "actionOp2", "actionUpdate_Device_Firmware",
                                   "actionDownload_from_Quelt_Service"})
            QVERIFY2(action(unused)->associatedWidgets().isEmpty(), unused);
    }

    // Italian is marked only for the exact value "Cordane_it". A missing file, a file without the
    // key, "Cordane_en" and the lower-case "cordane_it" all leave English marked.
    void languageMarks_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("italian");
        QTest::newRow("no file") << false << "" << false;
        QTest::newRow("no key") << true << "" << false;
        QTest::newRow("English") << true << "Cordane_en" << false;
        QTest::newRow("Italian") << true << "Cordane_it" << true;
        QTest::newRow("lower case") << true << "cordane_it" << false;
    }
    void languageMarks()
    {
        QFETCH(bool, fileExists);
        QFETCH(QString, value);
        QFETCH(bool, italian);
        // The window reads the language file when it is built, so it is destroyed before the file
        // is rewritten and rebuilt afterwards.
        window.reset();
        writeLanguage(nullptr);
        if (fileExists) {
            QSettings file(languageFile(), QSettings::IniFormat);
            if (!value.isEmpty())
                file.setValue("CURRENT_LANG", value);
            else
                file.setValue("OTHER", "x");
        }
        window = std::make_unique<MainWindow>(nullptr, nullptr);
        QCOMPARE(action("actionItalian")->isChecked(), italian);
        QCOMPARE(action("actionEnglish")->isChecked(), !italian);
    }

    // Offline mode is on only for the exact stored text "1". "true", " 1" with a leading blank,
    // and a missing key all leave it off.
    void offlineModeControls_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("offline");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("blank before 1") << " 1" << false;
        QTest::newRow("missing") << QString() << false;
    }
    void offlineModeControls()
    {
        QFETCH(QString, stored);
        QFETCH(bool, offline);
        window.reset();
        {
            // Writes the store file directly, inside a block. QSettings flushes when it goes out
            // of scope, so the value is on disk before the window is built.
            QSettings settings(AppSettings::Get_StoreFilePath(), QSettings::IniFormat);
            if (stored.isNull())
                settings.remove(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED);
            else
                settings.setValue(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, stored);
        }
        window = std::make_unique<MainWindow>(nullptr, nullptr);
        auto *apply = child<QPushButton>("btnOfflineModeApplyAllChanges");
        QCOMPARE(child<QLabel>("lblOfflineModeEnabled")->isHidden(), !offline);
        QCOMPARE(apply->isHidden(), !offline);
        // In offline mode the Apply button shows, but stays disabled until something enables it.
        if (offline)
            QVERIFY(!apply->isEnabled());
    }

    void resetBringsTheIdleState()
    {
        // Puts the window into a busy state first: a changed discovery button, two table rows, a
        // count, the firmware mark, a status text and a running busy bar.
        auto *discovery = child<QPushButton>("btnDiscoveryQueltDevices");
        discovery->setText("Release Quelt Devices");
        discovery->setEnabled(false);
        auto *table = child<QTableWidget>("tableQueltDevices");
        table->setRowCount(2);
        child<QLabel>("lblDetectedDevicesNumber")->setText("2");
        child<QLabel>("lblNewFwAvailable")->show();
        window->OnChangeStatusLabelText("UPDATING...");
        window->StartDiscoveryBusyBar();

        // Two passes show that resetting an already reset window gives the same idle state.
        for (int pass = 0; pass < 2; ++pass) {
            // ignoreMessage also makes the case fail if the message never arrives. The reset must
            // log both its START and END lines.
            QTest::ignoreMessage(QtDebugMsg, "MainWindow::OnResetMainWindow()    START");
            QTest::ignoreMessage(QtDebugMsg, "MainWindow::OnResetMainWindow()    END");
            window->OnResetMainWindow();

            QCOMPARE(table->rowCount(), 0);
            QCOMPARE(child<QLabel>("lblDetectedDevicesNumber")->text(), QStringLiteral("0"));
            QCOMPARE(discovery->text(), QStringLiteral("Detect Quelt Devices"));
            QVERIFY(discovery->isEnabled());
            QVERIFY(child<QLabel>("lblNewFwAvailable")->isHidden());
            QVERIFY(child<QProgressBar>("progBarDiscovery")->isHidden());
            for (const char *name : {"actionCopy_Setting", "actionCreateSystemBackup", "actionCreate_Site_Report_Pdf",
                                     "actionReplaceDevice", "actionUpdateOneOrMoreDevices",
                                     "actionEdit_Devices_Global_Parameters", "actionLoginLogout_Quelt_Cloud",
                                     "actionLink_Devices_To_Quelt_Cloud", "actionUnlink_Devices_From_Quelt_Cloud",
                                     "actionReset_Devices", "actionReset_One_Or_More_Device_To_Factory_Settings"})
                QVERIFY2(!action(name)->isEnabled(), name);
            // The Restore submenu is disabled through its menu action.
            QVERIFY(!child<QMenu>("menuRestoreSystemBackup")->menuAction()->isEnabled());
            QVERIFY(!child<QPushButton>("btnShowDeviceGlobalParameterForm")->isEnabled());
            QCOMPARE(action("actionLoginLogout_Quelt_Cloud")->text(), QStringLiteral("Login"));
            // Untouched by the reset.
            QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("UPDATING..."));
            QVERIFY(action("actionEnglish")->isChecked());
            QVERIFY(action("actionPreferences")->isEnabled());
        }
    }

    // Disabling the window disables its children as well. Enabling it again gives the discovery
    // button its enabled state back.
    void enableDisableWholeWindow()
    {
        window->OnEnableDisableMainWindow(false);
        QVERIFY(!window->isEnabled());
        QVERIFY(!child<QPushButton>("btnDiscoveryQueltDevices")->isEnabled());
        window->OnEnableDisableMainWindow(true);
        QVERIFY(child<QPushButton>("btnDiscoveryQueltDevices")->isEnabled());
    }

    void busyBarRunsToHundredThenFive()
    {
        auto *bar = child<QProgressBar>("progBarDiscovery");
        window->StartDiscoveryBusyBar();
        // Called twice on purpose; the checks that follow must hold after a repeated start.
        window->StartDiscoveryBusyBar();
        QVERIFY(!bar->isHidden());
        QVERIFY(!child<QLabel>("lblDiscoveryingDevices")->isHidden());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(taskbarProgress()->minimum(), 0);
        // Minimum and maximum are both 0 on the taskbar while the bar runs.
        QCOMPARE(taskbarProgress()->maximum(), 0);
        QVERIFY(taskbarProgress()->isVisible());

        window->StopDiscoveryBusyBar();
        QVERIFY(bar->isHidden());
        QTest::qWait(100);
        QCOMPARE(bar->value(), 0); // every connection of the timer went with the stop

        // Ticks by hand, without the timer. Each tick adds 5: ticks 19 to 22 give 95, 100, 5 and
        // 10, so the bar wraps past 100 straight to 5.
        QList<int> shown;
        for (int tick = 0; tick < 22; ++tick) {
            window->OnTimer1Elapsed();
            shown << bar->value();
        }
        QCOMPARE(shown.mid(18), (QList<int>{95, 100, 5, 10}));
        // The bar never shows 0 while it is being ticked.
        QVERIFY(!shown.contains(0));
    }

    void busyBarTimerTicks()
    {
        auto *bar = child<QProgressBar>("progBarDiscovery");
        window->StartDiscoveryBusyBar();
        // The real timer must move the bar at least twice within 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 10, 30000);
        window->StopDiscoveryBusyBar();
    }

    void tableFollowsTheWindowHeight()
    {
        window->show();
        // Only the height follows the resize. The width stays at its fixed 913, and the table
        // takes 800 - 160 - 40 = 600 pixels.
        window->resize(1200, 800);
        QTRY_COMPARE(window->height(), 800);
        QCOMPARE(window->width(), 913);
        QCOMPARE(child<QTableWidget>("tableQueltDevices")->height(), 800 - 160 - 40);
        // A height of 100 is clamped to the minimum of 551, which gives the table its 351 pixels
        // back.
        window->resize(913, 100);
        QTRY_COMPARE(window->height(), 160 + 351 + 40);
        QCOMPARE(child<QTableWidget>("tableQueltDevices")->height(), 351);
    }

    void closingClosesAllWindowsAndShutsTheEngineDown_data()
    {
        QTest::addColumn<bool>("fromExitAction");
        QTest::newRow("Exit") << true;
        QTest::newRow("close button") << false;
    }
    void closingClosesAllWindowsAndShutsTheEngineDown()
    {
        QFETCH(bool, fromExitAction);
        // An unrelated top-level widget. Closing the main window must hide it as well.
        QWidget other;
        other.show();
        window->show();
        QSignalSpy shutdown(window.get(), &MainWindow::ShutdownQueltNetwork);
        if (fromExitAction)
            action("actionExit")->trigger();
        else
            window->close();
        // Both routes, the Exit action and the window's close, emit the shut-down exactly once.
        QCOMPARE(shutdown.count(), 1);
        QVERIFY(!window->isVisible());
        QVERIFY(!other.isVisible());
    }

    void progressDialogCreateUpdateClose()
    {
        QVERIFY(!window->findChild<QProgressDialog *>());
        window->show();
        // The cancel flag is true here, yet no button may appear in the dialog.
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "First", true, "Reading", 0, 100, 100);
        auto dialogs = window->findChildren<QProgressDialog *>();
        QCOMPARE(dialogs.size(), 1);
        QProgressDialog *dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("First"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Reading"));
        // Passing false to the window's window…
        QCOMPARE(dialog->value(), 100); // neither closed nor reset at the maximum
        // Not modal, so that a close still reaches the window; the window takes no input meanwhile.
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        // The central widget and the menu bar are disabled while the dialog shows. The window
        // itself stays enabled, so a close still reaches it.
        QVERIFY(!child<QWidget>("centralWidget")->isEnabled());
        QVERIFY(!child<QWidget>("menuBar")->isEnabled());
        // A fixed 300 by 100 dialog, with neither a close button nor a help button in its title
        // bar.
        QCOMPARE(dialog->size(), QSize(300, 100));
        QVERIFY(dialog->findChildren<QPushButton *>().isEmpty());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        // The taskbar mirrors the dialog's maximum and value.
        QCOMPARE(taskbarProgress()->maximum(), 100);
        QCOMPARE(taskbarProgress()->value(), 100);
        // The taskbar button is tied to the main window's native window, which exists only once
        // the window has been shown.
        QCOMPARE(window->findChild<TaskbarButton *>()->window(), window->windowHandle());

        // A second show reuses the same dialog and changes its title, label, range and value in
        // place.
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "Second", false, "Writing", 10, 20, 15);
        QCOMPARE(window->findChildren<QProgressDialog *>().size(), 1);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Second"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Writing"));
        QCOMPARE(dialog->minimum(), 10);
        QCOMPARE(dialog->maximum(), 20);
        QCOMPARE(dialog->value(), 15);
        QVERIFY(dialog->isVisible());

        // A QPointer becomes null when the dialog is destroyed. This lets the case tell a hidden
        // dialog from a deleted one.
        QPointer<QProgressDialog> closed(dialog);
        window->OnShow_ProgramMainWindow_ProgressDialog(false, QString(), false, QString(), 0, 0, 0);
        QVERIFY(!closed || !closed->isVisible());
        // The close deletes the dialog through deleteLater, so the pointer becomes null only after
        // deferred deletes are flushed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        QVERIFY(child<QWidget>("centralWidget")->isEnabled());
        QVERIFY(child<QWidget>("menuBar")->isEnabled());
        // After the close, the taskbar goes back to range 0 to 2 at value 0 and stays visible.
        QCOMPARE(taskbarProgress()->minimum(), 0);
        QCOMPARE(taskbarProgress()->maximum(), 2);
        QCOMPARE(taskbarProgress()->value(), 0);
        QVERIFY(taskbarProgress()->isVisible());

        // A show after the close builds a new dialog, and again there is only one.
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "Again", false, "x", 0, 0, 0);
        QCOMPARE(window->findChildren<QProgressDialog *>().size(), 1);
        QCOMPARE(window->findChild<QProgressDialog *>()->windowTitle(), QStringLiteral("Again"));
    }

    void progressCloseWithoutDialogResetsTheTaskbar()
    {
        // Closing when no dialog was ever shown creates none, but still puts the taskbar back to
        // maximum 2.
        window->OnShow_ProgramMainWindow_ProgressDialog(false, QString(), false, QString(), 0, 0, 0);
        QVERIFY(!window->findChild<QProgressDialog *>());
        QCOMPARE(taskbarProgress()->maximum(), 2);
        QVERIFY(taskbarProgress()->isVisible());
    }

    void progressSurvivesTheReset()
    {
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "T", false, "x", 0, 10, 1);
        // The reset leaves the progress dialog open.
        window->OnResetMainWindow();
        QVERIFY(window->findChild<QProgressDialog *>()->isVisible());
    }

    // While the engine's progress shows, a close that the window system sends to the main window
    // (its title bar) or to the progress dialog (Alt+F4) closes the window and asks once for the
    // engine's shut-down; the engine's later progress shows nothing.
    void closeDuringProgress_data()
    {
        QTest::addColumn<bool>("toDialog");
        QTest::newRow("main window") << false;
        QTest::newRow("progress dialog") << true;
    }
    void closeDuringProgress()
    {
        QFETCH(bool, toDialog);
        window->show();
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "T", false, "Reading", 0, 10, 1);
        auto *dialog = window->findChild<QProgressDialog *>();
        QVERIFY(dialog->isVisible());
        QSignalSpy shutdown(window.get(), &MainWindow::ShutdownQueltNetwork);
        QWidget *target = toDialog ? static_cast<QWidget *>(dialog) : window.get();
        // Delivers the close the way the window system does, synchronously, to the native window
        // of either the main window or the dialog.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(target->windowHandle());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
        // Closing through the dialog also ends in exactly one shut-down request, not one per
        // window.
        QCOMPARE(shutdown.count(), 1);
        // Progress that arrives after the close must not show the dialog again. Every top-level
        // widget is checked, and a failure names its class.
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "T", false, "Reading", 0, 10, 2);
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), widget->metaObject()->className());
    }

    // While the engine writes to the devices, the same close leaves the window and its progress
    // shown and asks for no shut-down; once the writing has ended, a close goes through.
    void closeDuringAWriteToTheDevices_data() { closeDuringProgress_data(); }
    void closeDuringAWriteToTheDevices()
    {
        QFETCH(bool, toDialog);
        bool writing = true;
        QObject engine;
        // The window asks through the DevicesBeingWritten signal. With a direct connection, the
        // emit returns this lambda's current value of writing. The local engine object is the
        // context, so the connection ends with this function.
        connect(window.get(), &MainWindow::DevicesBeingWritten, &engine, [&writing] { return writing; },
                Qt::DirectConnection);
        window->show();
        window->OnShow_ProgramMainWindow_ProgressDialog(true, "T", false, "Writing", 0, 10, 1);
        auto *dialog = window->findChild<QProgressDialog *>();
        QSignalSpy shutdown(window.get(), &MainWindow::ShutdownQueltNetwork);
        QWidget *target = toDialog ? static_cast<QWidget *>(dialog) : window.get();
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(target->windowHandle());
        // The dialog's close comes back to the window queued.
        QCoreApplication::sendPostedEvents();
        // While writing is true, both closes are refused: the window and the dialog stay up and no
        // shut-down is requested.
        QVERIFY(window->isVisible());
        QVERIFY(dialog->isVisible());
        QCOMPARE(shutdown.count(), 0);
        // The same close as before, now allowed through because the writing has ended.
        writing = false;
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(target->windowHandle());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
        QCOMPARE(shutdown.count(), 1);
    }

    void statusLabel()
    {
        window->OnChangeStatusLabelText("<b>UPDATING...</b>");
        auto *status = child<QLabel>("lblStatus");
        QCOMPARE(status->text(), QStringLiteral("<b>UPDATING...</b>"));
        // AutoText leaves it to the label to decide whether the text is markup, so the status text
        // keeps its tags.
        QCOMPARE(status->textFormat(), Qt::AutoText);
        window->OnChangeStatusLabelText(QString());
        QCOMPARE(status->text(), QString());
    }

    // Only kinds 1 to 6 show a box. The icon repeats every three kinds: 1 and 4 are information, 2
    // and 5 warning, 3 and 6 critical. Kinds 1 to 3 are plain text and application modal; kinds 4
    // to 6 are rich text and window modal.
    void messageBoxKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("modality");
        const QString link = "See <a href=\"file:///tmp/x.txt\">the log</a>";
        QTest::newRow("0") << 0 << "Hello" << false << 0 << "" << "" << 0 << 0;
        QTest::newRow("1 information") << 1 << "Plain" << true << int(QMessageBox::Information) << "Quelt Cordane"
                                       << "Plain" << int(Qt::PlainText) << int(Qt::ApplicationModal);
        // Row 2 shows a plain-text box translated in the MainWindow context, "Hello" becoming
        // "Ciao". Row 5 shows that the rich-text kind keeps "Hello".
        QTest::newRow("2 translated") << 2 << "Hello" << true << int(QMessageBox::Warning) << "Quelt Cordane"
                                      << "Ciao" << int(Qt::PlainText) << int(Qt::ApplicationModal);
        QTest::newRow("3 device text stays plain")
            << 3 << "<b>DP__1</b>" << true << int(QMessageBox::Critical) << "Quelt Cordane" << "<b>DP__1</b>"
            << int(Qt::PlainText) << int(Qt::ApplicationModal);
        // The rich-text boxes (the failed-devices report among them) carry the program's title too.
        QTest::newRow("4 rich") << 4 << link << true << int(QMessageBox::Information) << "Quelt Cordane" << link
                                << int(Qt::RichText) << int(Qt::WindowModal);
        QTest::newRow("5 not translated") << 5 << "Hello" << true << int(QMessageBox::Warning) << "Quelt Cordane" << "Hello"
                                          << int(Qt::RichText) << int(Qt::WindowModal);
        QTest::newRow("6 rich") << 6 << link << true << int(QMessageBox::Critical) << "Quelt Cordane" << link
                                << int(Qt::RichText) << int(Qt::WindowModal);
        QTest::newRow("7") << 7 << "Hello" << false << 0 << "" << "" << 0 << 0;
        QTest::newRow("9") << 9 << "Hello" << false << 0 << "" << "" << 0 << 0;
        QTest::newRow("255") << 255 << "Hello" << false << 0 << "" << "" << 0 << 0;
    }
    void messageBoxKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        MainWindowTestCatalog catalog;
        // The catalog lives on the stack, so it is removed before the case can end on a failed
        // comparison below.
        QCoreApplication::installTranslator(&catalog);
        window->show();
        const SeenMessageBox seen =
            answerMessageBoxes([&] { window->OnViewMessageBox(text, uchar(kind)); }, &pressOk);
        QCoreApplication::removeTranslator(&catalog);
        QCOMPARE(seen.shown(), shown);
        if (!shown)
            return;
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, shownText);
        QFETCH(int, format);
        QFETCH(int, modality);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, shownText);
        QCOMPARE(int(seen.format), format);
        QCOMPARE(int(seen.modality), modality);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // From kind 4 upward, the box opens its links by itself.
        if (kind >= 4)
            QVERIFY(seen.externalLinks);
        // The box is deleted later, so deferred deletes are flushed before the case checks that
        // none is left as a child.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window->findChild<QMessageBox *>());
    }

    void failedDevicesBoxAnswers_data()
    {
        // Each step is either a key name or a fragment of a link target, such as ".txt". Keys
        // close the box; link clicks leave it open.
        QTest::addColumn<QStringList>("steps"); // keys, or clicks on the link to the log of that kind
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("opened"); // the logs' extensions, in order
        QTest::newRow("Return") << QStringList{"Return"} << true << QStringList();
        QTest::newRow("Enter") << QStringList{"Enter"} << true << QStringList();
        QTest::newRow("Escape") << QStringList{"Escape"} << true << QStringList();
        QTest::newRow("text log link") << QStringList{".txt"} << false << QStringList{".txt"};
        QTest::newRow("CSV log link") << QStringList{".csv"} << false << QStringList{".csv"};
        QTest::newRow("both links") << QStringList{".csv", ".txt"} << false << QStringList{".csv", ".txt"};
        QTest::newRow("Return after a link") << QStringList{".txt", "Return"} << true << QStringList{".txt"};
        QTest::newRow("Escape after a link") << QStringList{".csv", "Escape"} << true << QStringList{".csv"};
    }

    // The failed-devices box answers the keys as every other box does, also once a link was
    // clicked, and its links open the logs with a click without taking the keyboard focus.
    void failedDevicesBoxAnswers()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, closes);
        QFETCH(QStringList, opened);
        // The same log name feeds both the box's message and the expected paths built at the end.
        const QString logName = QString::fromLatin1(QueltNetwork::BatchErrorLogName);
        MainWindowTestLinkOpener links;
        // For the length of the case, link opening is routed to links.open, which records each URL
        // instead of opening it. The handler is unset after the box is done.
        QDesktopServices::setUrlHandler(QString(), &links, "open");
        window->show();
        // Waits until the window is active, so keys and focus behave as they would on a desktop.
        QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
        bool answering = false;
        bool answered = false;
        bool stillShown = false;
        bool focusOnOk = false;
        answerMessageBoxes([&] { window->OnViewMessageBox(QueltNetwork::FailureLogMessage(logName), 5); },
                           [&](QMessageBox *box) {
                               // Ignores calls that arrive while the steps are still running.
                               if (answering)
                                   return;
                               // A call after the steps means the box is still showing. It is
                               // recorded, then closed with Ok.
                               if (answered) {
                                   stillShown = true;
                                   pressOk(box);
                                   return;
                               }
                               answering = true;
                               for (const QString &step : qAsConst(steps))
                                   answerFailedDevicesBox(box, step);
                               // Checked after the last step: a clicked link must leave the focus
                               // on Ok.
                               focusOnOk = QApplication::focusWidget() == box->button(QMessageBox::Ok);
                               answering = false;
                               answered = true;
                           });
        QDesktopServices::unsetUrlHandler(QString());
        QVERIFY(answered);
        QCOMPARE(stillShown, !closes);
        if (stillShown)
            QVERIFY2(focusOnOk, "a link took the keyboard focus from the Ok button");
        QStringList logs;
        // The expected paths are built in the order the links were clicked.
        for (const QString &extension : qAsConst(opened))
            logs << LogMessageError::GetLogFilePath(logName, extension);
        QCOMPARE(links.paths, logs);
    }

    void boxBelowGetsTheKeyboardBack_data()
    {
        QTest::addColumn<int>("upperKey");
        QTest::addColumn<int>("lowerKey");
        QTest::newRow("Return, then Return") << int(Qt::Key_Return) << int(Qt::Key_Return);
        QTest::newRow("Return, then Escape") << int(Qt::Key_Return) << int(Qt::Key_Escape);
        QTest::newRow("Escape, then Enter") << int(Qt::Key_Escape) << int(Qt::Key_Enter);
    }

    // A system backup that skipped a Bilo and failed on other devices ends with two errors: the
    // Bilo's box opens over the failed-devices box. Once a key closed the upper box, the keys
    // reach the one below.
    void boxBelowGetsTheKeyboardBack()
    {
        QFETCH(int, upperKey);
        QFETCH(int, lowerKey);
        const QString failed = QueltNetwork::FailureLogMessage(QString::fromLatin1(QueltNetwork::BackupErrorLogName));
        const QString bilo = "An error occurred during the backup creation on Bilo devices!";
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), 30000));
        // The engine's second error, delivered while the first one's box waits.
        QMetaObject::invokeMethod(
            window.get(), [&] { window->OnBackupError(QueltNetwork::BackupErrorIoModuleSkipped, QString()); },
            Qt::QueuedConnection);
        const StackedBoxAnswers answers = answerStackedBoxes(
            [&] { window->OnBackupError(QueltNetwork::BackupErrorSomeFailed, failed); }, failed, Qt::Key(upperKey),
            Qt::Key(lowerKey));
        // The upper Bilo box is answered first and the failed-devices box second. No box is left
        // open or visible.
        QCOMPARE(answers.answered, QStringList({bilo, failed}));
        QCOMPARE(answers.leftOpen, QStringList());
        QVERIFY(!visibleMessageBox());
    }

    void yesOrNo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("icon");
        QTest::newRow("question yes") << 1 << "yes" << true << int(QMessageBox::Question);
        QTest::newRow("question no") << 1 << "no" << false << int(QMessageBox::Question);
        QTest::newRow("warning yes") << 2 << "yes" << true << int(QMessageBox::Warning);
        QTest::newRow("critical closed") << 3 << "close" << false << int(QMessageBox::Critical);
        QTest::newRow("question closed") << 1 << "close" << false << int(QMessageBox::Question);
    }
    void yesOrNo()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(int, icon);
        MainWindowTestCatalog catalog;
        QCoreApplication::installTranslator(&catalog);
        window->show();
        // Starts as the opposite of the expected result, so the comparison proves the assignment
        // happened.
        bool answered = !result;
        const SeenMessageBox seen = answerMessageBoxes(
            [&] {
                answered = window->OnViewMessageBox_YesOrNo("Hello", "Hello <i>there</i>", uchar(kind))
                           == QuestionAnswer::Yes;
            },
            [&](QMessageBox *box) {
                if (answer == "yes")
                    box->button(QMessageBox::Yes)->click();
                else if (answer == "no")
                    box->button(QMessageBox::No)->click();
                else
                    box->close();
            });
        QCoreApplication::removeTranslator(&catalog);
        QVERIFY(seen.shown());
        QCOMPARE(answered, result);
        QCOMPARE(int(seen.icon), icon);
        // The title passed in is used as given: it is not translated, although the catalog turns
        // "Hello" into "Ciao".
        QCOMPARE(seen.title, QStringLiteral("Hello"));
        QCOMPARE(seen.text, QStringLiteral("Hello <i>there</i>"));
        // The text stays plain even with markup in it, and it is not translated either.
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void yesOrNoOfUnknownKindShowsNothing()
    {
        // Kinds 0, 4 and 200 answer No without showing any box.
        for (uchar kind : {uchar(0), uchar(4), uchar(200)}) {
            const SeenMessageBox seen = answerMessageBoxes(
                [&] { QCOMPARE(window->OnViewMessageBox_YesOrNo("t", "x", kind), QuestionAnswer::No); }, &pressOk);
            QVERIFY(!seen.shown());
        }
    }

    void blockingCallsFromAnotherThread()
    {
        QThread thread;
        MainWindowTestEngine engine;
        // The engine lives in the worker thread, so its emits cross threads. This is what lets a
        // blocking connection wait, rather than deadlock, on the GUI thread.
        engine.moveToThread(&thread);
        const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
        QVERIFY(connect(&engine, SIGNAL(ViewMessageBox_YesOrNo(QString, QString, unsigned char)), window.get(),
                        SLOT(OnViewMessageBox_YesOrNo(QString, QString, unsigned char)), blocking));
        QVERIFY(connect(&engine,
                        SIGNAL(Show_ProgramMainWindow_ProgressDialog(bool, QString, bool, QString, uint32_t, uint32_t,
                                                                     uint32_t)),
                        window.get(),
                        SLOT(OnShow_ProgramMainWindow_ProgressDialog(bool, QString, bool, QString, uint32_t, uint32_t,
                                                                     uint32_t)),
                        blocking));
        QVERIFY(connect(&engine, SIGNAL(ChangeStatusLabelText(QString)), window.get(),
                        SLOT(OnChangeStatusLabelText(QString)), blocking));
        thread.start();
        window->show();

        QAtomicInt done = 0;
        QuestionAnswer answer = QuestionAnswer::No;
        // With the engine as its context, the single shot runs in the worker thread. Each emit
        // there blocks until the window has handled it; the question returns only once the box has
        // been answered.
        QTimer::singleShot(0, &engine, [&] {
            emit engine.Show_ProgramMainWindow_ProgressDialog(true, "Restore", false, "Device 1", 0, 3, 1);
            emit engine.ChangeStatusLabelText("UPDATING...");
            answer = emit engine.ViewMessageBox_YesOrNo("Quelt Cordane", "Continue?", 1);
            emit engine.Show_ProgramMainWindow_ProgressDialog(false, QString(), false, QString(), 0, 0, 0);
            done = 1;
        });
        // The GUI thread spins its event loop inside QTRY until the worker has finished all four
        // emits. This is what lets the blocked calls run and the box show.
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { QTRY_VERIFY_WITH_TIMEOUT(done.loadAcquire() == 1, 30000); },
            [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        // The thread is stopped and joined before the engine and the other locals it touches are
        // destroyed.
        thread.quit();
        thread.wait();
        QVERIFY(seen.shown());
        QCOMPARE(answer, QuestionAnswer::Yes);
        QCOMPARE(child<QLabel>("lblStatus")->text(), QStringLiteral("UPDATING..."));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window->findChild<QProgressDialog *>());
        // The close sent from the worker thread also leaves the taskbar at maximum 2.
        QCOMPARE(taskbarProgress()->maximum(), 2);
    }

    void timeToFinishIsReturned()
    {
        // The window returns its argument unchanged: 125 in gives 125 out.
        QCOMPARE(window->OnCalculateTimeToFinish(125), 125);
    }

    // Later wiring connects by these signatures.
    void signalsHaveTheirSignatures_data()
    {
        QTest::addColumn<QString>("signature");
        for (const char *signature :
             {"ShutdownQueltNetwork()", "DeviceParamChanged(QString,unsigned short,unsigned short,QVariant)",
              "StartDevicesChecksBeforeLinkToZqCloud()", "StartDiscoveryProcedure()", "StartReleaseProcedure()",
              "GetIntercomDetails_AndShowForm(unsigned short,QString)",
              "GetOutdoorPanelDetails_AndShowForm(unsigned short,QString)",
              "GetIoModuleDetails_AndShowForm(unsigned short,QString)",
              "GetIpInterfaceDetails_AndShowForm(unsigned short,QString)", "GetGlobalParamsAndShowForm()",
              "ApplyAllChangesToDevices__InOfflineMode()", "ResetAllDevicesToFactorySettings()",
              "ResetOneOrMoreDeviceToFactorySettings(QList<unsigned short>)", "PutDeviceInBootloaderMode(unsigned short)",
              "PutDeviceInBootloaderModeAndStartUpdateProcess(unsigned short,QString)",
              "PutDeviceInBootloaderModeAndStartUpdateProcessRPI(unsigned short,QString)",
              "CheckIfCurrentNetworkCardHasTheZqMagicIP()", "DevicesBeingWritten()",
              "StartLinkDevicesToQueltCloud(QStringList)",
              "StartUnlinkDevicesFromQueltCloud()", "StartCopyDevice(QueltDevices*)",
              "StartUpdateOneOrMoreDevices(QueltDevices*)", "StartUpdateMultiDevices(QueltDevices*)",
              "RestoreSystemBackupFast(bool)"})
            QTest::newRow(signature) << QString::fromLatin1(signature);
    }
    void signalsHaveTheirSignatures()
    {
        QFETCH(QString, signature);
        // indexOfSignal matches only the normalized form, so the spacing and qualifiers of the
        // written signature are normalized first.
        const QByteArray normalized = QMetaObject::normalizedSignature(signature.toLatin1().constData());
        QVERIFY2(window->metaObject()->indexOfSignal(normalized.constData()) >= 0, normalized.constData());
    }

    void slotsHaveTheirSignatures_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("returnType");
        QTest::newRow("progress") << "OnShow_ProgramMainWindow_ProgressDialog(bool,QString,bool,QString,uint32_t,uint32_t,uint32_t)" << "bool";
        QTest::newRow("status") << "OnChangeStatusLabelText(QString)" << "void";
        QTest::newRow("message") << "OnViewMessageBox(QString,unsigned char)" << "void";
        QTest::newRow("question") << "OnViewMessageBox_YesOrNo(QString,QString,unsigned char)" << "QuestionAnswer";
        QTest::newRow("time") << "OnCalculateTimeToFinish(int)" << "int";
        QTest::newRow("enable") << "OnEnableDisableMainWindow(bool)" << "void";
        QTest::newRow("reset") << "OnResetMainWindow()" << "void";
        QTest::newRow("timer") << "OnTimer1Elapsed()" << "void";
        QTest::newRow("refill") << "UpdateFormDeviceTableAfterDeviceDiscovery(int)" << "void";
        QTest::newRow("row") << "OnUpdate_MainWindow_TableRow(QString,QString,QString,QString)" << "void";
        QTest::newRow("put back") << "OnSetPrecedentValueOnDevicesTable(unsigned short,QString)" << "void";
        QTest::newRow("cell") << "OnTableQueltDevicesCellChanged(int,int)" << "void";
        QTest::newRow("discovery") << "OnBtnDiscoveryDeviceClicked()" << "void";
        QTest::newRow("edit") << "OnBtnEditDevicePropertiesPressed(int)" << "void";
        QTest::newRow("device request") << "OnViewDevicePropertiesWindow(unsigned short,unsigned short)" << "void";
        QTest::newRow("global") << "on_btnShowDeviceGlobalParameterForm_clicked()" << "void";
        QTest::newRow("update") << "OnBtnUpdateDeviceFirmwarePressed(int)" << "void";
        QTest::newRow("reset all") << "OnActionResetAllDevicesTriggered()" << "void";
        QTest::newRow("offline apply") << "on_btnOfflineModeApplyAllChanges_clicked()" << "void";
        QTest::newRow("offline result") << "OnApplyAllChangesToDevices__InOfflineMode__Esit(bool)" << "void";
    }
    void slotsHaveTheirSignatures()
    {
        QFETCH(QString, signature);
        QFETCH(QString, returnType);
        const QByteArray normalized = QMetaObject::normalizedSignature(signature.toLatin1().constData());
        const int index = window->metaObject()->indexOfSlot(normalized.constData());
        QVERIFY2(index >= 0, normalized.constData());
        // typeName gives the return type's name, such as "QuestionAnswer" for the question slot or
        // "bool" for the progress slot.
        QCOMPARE(QString::fromLatin1(window->metaObject()->method(index).typeName()), returnType);
    }
};

CORDANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
