/*
 * Drives the start-up backup choice dialog under a parent widget that is never shown. It checks
 * the fixed frame and the six radio buttons. Continue must enable only after a choice and emit one
 * keyword, for the action chosen last. Closing without Continue must show the parent. init gives
 * each test a fresh parent and dialog, and cleanup deletes both by resetting the parent, which
 * owns the dialog.
 */
#include <QtTest>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <memory>

#include "backup_dialog_support.h"
#include "form_backup_choose_on_application_startup.h"
#include "TestRegistry.h"

// The start-up choice for a backup file: the six actions and their keywords, the busy box after
// Continue, and the hidden main window coming back when the choice is closed unanswered.
class TestFormBackupChooseOnApplicationStartup : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> mainWindow;
    // Owned by mainWindow as its Qt parent and deleted with it in cleanup, so it is never deleted
    // directly.
    form_backup_choose_on_application_startup *choice = nullptr;

    QRadioButton *action(const QString &name) { return choice->findChild<QRadioButton *>(name); }
    QPushButton *continueButton() { return choice->findChild<QPushButton *>(QStringLiteral("pbContinue")); }

private slots:
    void init()
    {
        mainWindow = std::make_unique<QWidget>();
        // The parent stays hidden, so the tests can tell when the dialog makes it visible.
        choice = new form_backup_choose_on_application_startup(mainWindow.get());
        choice->show();
    }
    void cleanup() { mainWindow.reset(); }

    void builtWithNothingChosen()
    {
        QCOMPARE(choice->objectName(), QString("form_backup_choose_on_application_startup"));
        QCOMPARE(choice->windowTitle(), QString("Quelt Backup"));
        QCOMPARE(choice->size(), QSize(317, 192));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(choice->minimumSize(), choice->maximumSize());
        QCOMPARE(choice->windowModality(), Qt::WindowModal);
        QVERIFY(!continueButton()->isEnabled());
        QVERIFY(!choice->IsAnyActionChecked());
        QCOMPARE(choice->findChildren<QRadioButton *>().size(), 6);
    }

    void continueSendsTheKeywordOfTheChosenAction_data()
    {
        QTest::addColumn<QStringList>("clicked"); // in turn; the last one counts
        QTest::addColumn<QString>("keyword");
        QTest::newRow("restore all") << QStringList{"rbRestoreAllSystem"} << "RestoreAllSystem";
        QTest::newRow("restore some") << QStringList{"rbRestoreSpecificDevices"} << "RestoreSpecificDevices";
        QTest::newRow("restore all, fast") << QStringList{"rbRestoreAllSystem_Fast"} << "RestoreAllSystem_Fast";
        QTest::newRow("restore some, fast") << QStringList{"rbRestoreSpecificDevices_Fast"}
                                            << "RestoreSpecificDevices_Fast";
        QTest::newRow("replace") << QStringList{"rbReplaceDevice"} << "ReplaceDevice";
        QTest::newRow("viewer") << QStringList{"rbViewer"} << "Viewer";
        // Three clicks in turn check that the buttons exclude each other and only the last choice
        // is sent.
        QTest::newRow("changed mind") << QStringList{"rbReplaceDevice", "rbViewer", "rbRestoreAllSystem"}
                                      << "RestoreAllSystem";
    }
    void continueSendsTheKeywordOfTheChosenAction()
    {
        QFETCH(QStringList, clicked);
        QFETCH(QString, keyword);
        QSignalSpy sent(choice, &form_backup_choose_on_application_startup::BackupChooseOnApplicationStartup);
        for (const QString &name : clicked) {
            clickIndicator(action(name));
            QVERIFY(continueButton()->isEnabled());
        }
        // Counts the checked buttons across all six to confirm exactly one is checked after
        // several clicks.
        int checked = 0;
        for (QRadioButton *button : choice->findChildren<QRadioButton *>())
            checked += button->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QTest::mouseClick(continueButton(), Qt::LeftButton);
        QCOMPARE(sent.count(), 1);
        // The signal's first argument carries the keyword as a string.
        QCOMPARE(sent.first().first().toString(), keyword);

        // The dialog stays with the busy box over it, until the main window closes it.
        QVERIFY(choice->isVisible());
        // The dialog stays enabled even with the busy box over it.
        QVERIFY(choice->isEnabled());
        QMessageBox *box = busyBoxOf(choice);
        QVERIFY(box && box->isVisible());
        // The busy box has no buttons, so the user cannot dismiss it.
        QVERIFY(box->buttons().isEmpty());
        // Closing the dialog also removes its busy box.
        choice->close();
        QVERIFY(!choice->isVisible());
        QVERIFY(!busyBoxOf(choice));
        // After a keyword the main window's own road shows it; closing does not.
        QVERIFY(!mainWindow->isVisible());
    }

    void closedWithoutAChoiceShowsTheMainWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("chooseFirst");
        QTest::newRow("title-bar close") << false << false;
        QTest::newRow("escape") << true << false;
        // Escape after a choice still counts as unanswered, because a checked action sends nothing
        // without Continue.
        QTest::newRow("escape after a choice") << true << true;
    }
    void closedWithoutAChoiceShowsTheMainWindow()
    {
        QFETCH(bool, escape);
        QFETCH(bool, chooseFirst);
        QSignalSpy sent(choice, &form_backup_choose_on_application_startup::BackupChooseOnApplicationStartup);
        if (chooseFirst)
            clickIndicator(action("rbViewer"));
        // The parent is still hidden just before the close, so showing it afterwards is the
        // close's doing.
        QVERIFY(!mainWindow->isVisible());
        if (escape)
            QTest::keyClick(choice, Qt::Key_Escape);
        else
            choice->close();
        QVERIFY(!choice->isVisible());
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(sent.count(), 0);
    }
};

CORDANE_TEST_MAIN(TestFormBackupChooseOnApplicationStartup)
#include "tst_form_backup_choose_on_application_startup.moc"
