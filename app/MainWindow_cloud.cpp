// The main window's cloud, preferences, language and about commands.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "QueltCloudClient.h"
#include "form_app_preferences.h"
#include "form_login.h"
#include "paperloom.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QSettings>

// Wires the menu actions and the login form's result signal to their slots. Each connect call adds
// a new connection, so running this twice would make every action call its slot twice.
void MainWindow::ConnectCloudAndLanguageCommands()
{
    connect(ui->actionLoginLogout_Quelt_Cloud, &QAction::triggered, this,
            &MainWindow::OnActionLoginQueltCloudTriggered);
    connect(pFormLogin, &form_login::QueltCloud_LoginEsit, this, &MainWindow::OnQueltCloud_LoginEsit);
    connect(ui->actionLink_Devices_To_Quelt_Cloud, &QAction::triggered, this,
            &MainWindow::OnLinkSiteToQueltCloudButtonClicked);
    connect(ui->actionUnlink_Devices_From_Quelt_Cloud, &QAction::triggered, this,
            &MainWindow::OnUnlinkSiteFromQueltCloudButtonClicked);
    connect(ui->actionPreferences, &QAction::triggered, this, &MainWindow::OnActionEditPreferencesTriggered);
    connect(ui->actionEnglish, &QAction::triggered, this, &MainWindow::OnEnglishClicked);
    connect(ui->actionItalian, &QAction::triggered, this, &MainWindow::OnItalianClicked);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::OnActionAboutTriggered);
}

// Returns true only after it has shown the offline warning, so a caller can return at once. With
// offline mode off it shows nothing and returns false. The link, unlink and reset-one-or-more
// commands use it as their guard.
bool MainWindow::RefuseCloudInOfflineMode()
{
    if (!bOfflineModeEnabled)
        return false;
    QMessageBox::warning(this, tr("Quelt Cordane"),
                         tr("This feature is not available while in OFFLINE MODE, please disable offline mode in "
                            "application preferences and try again"),
                         QMessageBox::Ok);
    return true;
}

// One action does both jobs. When logged out, it only opens the login form, and the outcome
// arrives later through OnQueltCloud_LoginEsit. When logged in, it logs out at once, clears the
// status label and hides the action.
void MainWindow::OnActionLoginQueltCloudTriggered(bool /*checked*/)
{
    if (!bLoggedInQueltCloud) {
        pFormLogin->show();
        return;
    }
    QMessageBox::information(this, tr("Quelt Cordane"), tr("Disconnected From Quelt Cloud!"), QMessageBox::Ok);
    ui->actionLoginLogout_Quelt_Cloud->setText(tr("Login"));
    ui->actionLoginLogout_Quelt_Cloud->setVisible(false);
    QueltCloudClient::Logout();
    bLoggedInQueltCloud = false;
    ui->lblZqCloudConnectionStatus->setText(QString());
}

void MainWindow::OnQueltCloud_LoginEsit(bool ok)
{
    qDebug() << "MainWindow::OnQueltCloud_LoginEsit";
    // The flag follows the form's outcome, so a failed attempt leaves the window treated as logged
    // out.
    bLoggedInQueltCloud = ok;
    if (ok) {
        const QString user = QueltCloudClient::GetLoggedUsername();
        // For a user "u1" the label reads "u1  Connected To Quelt Cloud!". The action text quotes
        // the same name after "Logout".
        ui->lblZqCloudConnectionStatus->setText(user + QStringLiteral("  ") + tr("Connected To Quelt Cloud!"));
        ui->actionLoginLogout_Quelt_Cloud->setText(tr("Logout") + QStringLiteral("  '") + user
                                                   + QStringLiteral("'"));
        return;
    }
    ui->lblZqCloudConnectionStatus->setText(QString());
    ui->actionLoginLogout_Quelt_Cloud->setText(tr("Login"));
    ui->actionLoginLogout_Quelt_Cloud->setVisible(false);
}

// Blocks in a local event loop until the login form emits FormClosed. It then asks the client, not
// the flag, so the answer holds however the form was closed. The loop's connection is dropped when
// the loop is destroyed on return.
bool MainWindow::OnMakeLogin()
{
    QEventLoop loop;
    connect(pFormLogin, &form_login::FormClosed, &loop, &QEventLoop::quit);
    pFormLogin->show();
    loop.exec();
    return QueltCloudClient::IsLoggedIn();
}

void MainWindow::OnLinkSiteToQueltCloudButtonClicked(bool /*checked*/)
{
    if (RefuseCloudInOfflineMode())
        return;
    // Any current login is dropped before the device checks are requested. The link itself does
    // not start here.
    QueltCloudClient::Logout();
    emit StartDevicesChecksBeforeLinkToZqCloud();
}

void MainWindow::OnStartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables> devices)
{
    qDebug() << "MainWindow::OnStartLinkDevicesToQueltCloudWizard";
    pLinkSiteDialog = CreateLinkSiteDialog(devices);
    // A null dialog ends the request without showing anything.
    if (!pLinkSiteDialog)
        return;
    // This is a string-based connection, so a mismatch in the signature is found only at run time,
    // when connect fails.
    connect(pLinkSiteDialog, SIGNAL(Wizard__LinkSiteToQueltCloud__Finished(bool, QStringList)), this,
            SLOT(OnWizard__LinkSiteToQueltCloudCompleted(bool, QStringList)));
    pLinkSiteDialog->show();
}

void MainWindow::OnWizard__LinkSiteToQueltCloudCompleted(bool completed, QStringList answers)
{
    // The answers are held only until they have been emitted; they are cleared below on both
    // outcomes.
    linkSiteAnswers = answers;
    if (pLinkSiteDialog) {
        disconnect(pLinkSiteDialog, SIGNAL(Wizard__LinkSiteToQueltCloud__Finished(bool, QStringList)), this,
                   SLOT(OnWizard__LinkSiteToQueltCloudCompleted(bool, QStringList)));
        // The dialog is deleted later, not at once, because the signal being handled was emitted
        // by this dialog.
        pLinkSiteDialog->deleteLater();
    }
    if (completed)
        emit StartLinkDevicesToQueltCloud(linkSiteAnswers);
    // The installer's cloud password is not kept once it has gone to the engine.
    linkSiteAnswers.clear();
}

void MainWindow::OnUnlinkSiteFromQueltCloudButtonClicked(bool /*checked*/)
{
    if (RefuseCloudInOfflineMode())
        return;
    const QMessageBox::StandardButton answer =
        QMessageBox::warning(this, QStringLiteral("Quelt Cordane"),
                             tr("Are you sure you want to unlink from the Quelt Cloud?"),
                             QMessageBox::Yes | QMessageBox::No);
    // Any button other than No counts as confirmation.
    if (answer != QMessageBox::No)
        emit StartUnlinkDevicesFromQueltCloud();
}

void MainWindow::OnActionEditPreferencesTriggered()
{
    qDebug() << "OnActionEditPreferencesTriggered()";
    pFormAppPreferences->show();
}

void MainWindow::OnEnglishClicked(bool /*checked*/)
{
    ChooseLanguage(QStringLiteral("Cordane_en"));
}

void MainWindow::OnItalianClicked(bool /*checked*/)
{
    ChooseLanguage(QStringLiteral("Cordane_it"));
}

// The program ends as on a close (the devices are released) and starts again once it has.
void MainWindow::ChooseLanguage(const QString &catalog)
{
    {
        // The settings object lives in its own block, so the language file is written when it is
        // destroyed, before close() begins the shutdown.
        QSettings languageFile(QCoreApplication::applicationDirPath() + QStringLiteral("/language.ini"),
                               QSettings::IniFormat);
        languageFile.setValue(QStringLiteral("CURRENT_LANG"), catalog);
    }
    // A refused close (a run still writes) asks for no restart: a later close is an ordinary one.
    bRestartRequested = close();
}

void MainWindow::OnActionAboutTriggered()
{
    // The library and updater versions are read at run time. The last line is pushed right by 49
    // spaces.
    const QString text = QStringLiteral("Quelt Cordane        Ver 2.5.1\n")
                         + QStringLiteral("Paperloom         Ver ") + Paperloom::GetPaperloomVersion()
                         + QStringLiteral("\nFirmware Updater   Ver ") + firmwareUpdaterVersion
                         + QStringLiteral("\n") + QString(49, QLatin1Char(' '))
                         + QStringLiteral("2026 Quelt - door-entry commissioning");
    QMessageBox::about(this, QStringLiteral("Quelt Cordane"), text);
}

void MainWindow::OnCloseApplication()
{
    // The window may refuse to close, as in ChooseLanguage; here the result is not used.
    close();
}
