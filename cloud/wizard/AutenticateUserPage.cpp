/*
 * Logs the installer in to the cloud and, when that succeeds, fetches every site that the page's
 * devices already name, writing the results into the caller's sites vector. Next is governed only
 * by the ready flag: SetReady emits completeChanged so QWizard re-reads isComplete, and editing a
 * credential or re-entering the page clears it. Each press of Login creates one QueltCloudClient,
 * used for the login and then by LoadSitesInfo, and deletes it afterwards. The wizard's
 * BeginCloudRequest and EndCloudRequest bracket this work, and IsCloseRequested is checked after
 * the login and before each site request, so a close ends the work without showing results.
 */
#include "AutenticateUserPage.h"

#include "PanelMessageBox.h"
#include "Wizard__LinkSiteToQueltCloud.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

// devices is taken by value and moved in, so the SiteId entries that LoadSitesInfo zeroes change
// only this page's copy.
AutenticateUserPage::AutenticateUserPage(Wizard__LinkSiteToQueltCloud *wizard,
                                         QVector<wizard_upload_to_cloud_dev_tables> devices,
                                         QVector<zq_cloud_siteinfo_typedef> *sites)
    : QWizardPage(wizard), sites(sites), devices(std::move(devices)), linkWizard(wizard)
{
    setTitle(tr("<b>Installer Authentication</b>"));
    setSubTitle(tr("Please login to the Quelt Cloud"));
    lblUsername = new QLabel(tr("Username:"));
    lblPassword = new QLabel(tr("Password:"));
    lblStatus = new QLabel(tr(""));
    lblStatus->setObjectName("lblStatus");
    txtUsername = new QLineEdit;
    txtUsername->setObjectName("txtUsername");
    txtUsername->setMaxLength(100);
    txtPassword = new QLineEdit;
    txtPassword->setObjectName("txtPassword");
    txtPassword->setMaxLength(100);
    txtPassword->setEchoMode(QLineEdit::Password);
    btnLogin = new QPushButton(tr("Login Quelt Cloud"));
    btnLogin->setObjectName("btnLogin");

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblUsername, 0, 0);
    grid->addWidget(txtUsername, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    grid->addWidget(lblStatus, 2, 1);
    grid->addWidget(btnLogin, 3, 1);

    // Registered as wizard fields so other code can read the credentials with field().
    registerField("installer.username*", txtUsername);
    registerField("installer.password*", txtPassword);
    connect(btnLogin, SIGNAL(clicked(bool)), this, SLOT(OnBtnLoginPressed()));
    connect(txtUsername, SIGNAL(textChanged(QString)), this, SLOT(OnTextBoxUsernameOrPasswordChanged()));
    connect(txtPassword, SIGNAL(textChanged(QString)), this, SLOT(OnTextBoxUsernameOrPasswordChanged()));
    // currentIdChanged fires on every page change in either direction, whereas QWizard runs
    // initializePage only when moving forward.
    connect(wizard, &QWizard::currentIdChanged, this, &AutenticateUserPage::OnPageEntered);
}

void AutenticateUserPage::initializePage()
{
    qDebug() << "AutenticateUserPage::initializePage()";
    lblStatus->clear();
    SetInputsEnabled(true);
    // Overrides what SetInputsEnabled just set, so Login stays disabled until the next edit even
    // when both boxes already hold text.
    btnLogin->setEnabled(false);
}

void AutenticateUserPage::showEvent(QShowEvent *event)
{
    qDebug() << "AutenticateUserPage::showEvent";
    // Runs on every show, including a return with Back, before the base handler.
    Wizard__LinkSiteToQueltCloud::SetNewSiteFields(linkWizard);
    QWizardPage::showEvent(event);
}

// Entering the page, forward or back, asks for a new login before Next.
void AutenticateUserPage::OnPageEntered(int id)
{
    // Skipped while a cloud request is running, so the ready state that the login sets when it
    // ends is kept.
    if (id == Wizard__LinkSiteToQueltCloud::AuthenticationPageId && !linkWizard->IsCloudRequestRunning())
        SetReady(false);
}

bool AutenticateUserPage::isComplete() const
{
    return ready;
}

void AutenticateUserPage::SetReady(bool isReady)
{
    ready = isReady;
    // Makes QWizard call isComplete again and update the Next button.
    emit completeChanged();
}

void AutenticateUserPage::OnTextBoxUsernameOrPasswordChanged()
{
    lblStatus->clear();
    // Clears ready only when it is set, so typing does not emit completeChanged on every key.
    if (ready)
        SetReady(false);
    btnLogin->setEnabled(!txtUsername->text().isEmpty() && !txtPassword->text().isEmpty());
}

int AutenticateUserPage::nextId() const
{
    // The sites check keeps the conflicts page from opening with nothing to show. For example, if
    // a site request returns a code that is neither handled nor fatal, its number stays linked and
    // nextPage becomes conflicts, but sites may still be empty. Before any successful load
    // nextPage is NextPageUnknown, which leads to SiteInfo.
    if (nextPage == NextPageConflicts && !sites->isEmpty())
        return Wizard__LinkSiteToQueltCloud::ConflictsPageId;
    return Wizard__LinkSiteToQueltCloud::SiteInfoPageId;
}

void AutenticateUserPage::SetInputsEnabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(lblUsername), static_cast<QWidget *>(txtUsername),
                            static_cast<QWidget *>(lblPassword), static_cast<QWidget *>(txtPassword)})
        widget->setEnabled(enabled);
    // Login is clickable only when the inputs are enabled and both boxes hold text.
    btnLogin->setEnabled(enabled && !txtUsername->text().isEmpty() && !txtPassword->text().isEmpty());
}

void AutenticateUserPage::OnBtnLoginPressed()
{
    // Ignores a press while a cloud request is already running.
    if (linkWizard->IsCloudRequestRunning())
        return;
    lblStatus->setText(tr("Accessing Quelt Cloud..."));
    SetReady(false);
    SetInputsEnabled(false);
    linkWizard->BeginCloudRequest();
    client = new QueltCloudClient(nullptr);
    const unsigned char login = client->LoginToServer(txtUsername->text(), txtPassword->text());
    unsigned char loading = 0;
    // Sites are loaded only after login result 1, and only if no close was requested during the
    // login.
    if (login == 1 && !linkWizard->IsCloseRequested()) {
        lblStatus->setText(tr("Validated Credentials, loading site details..."));
        loading = LoadSitesInfo();
    }
    delete client;
    client = nullptr;
    // Inputs are enabled again before the close check. On a close the request is ended without
    // setting ready or showing any result.
    SetInputsEnabled(true);
    if (linkWizard->IsCloseRequested()) {
        linkWizard->EndCloudRequest();
        return;
    }
    linkWizard->EndCloudRequest();
    ShowLoginResult(login);
    if (login != 1)
        return;
    // loading is 0 only when every site number was handled; only then is Next enabled.
    if (loading == 0) {
        SetReady(true);
        return;
    }
    // Codes 2, 4, 5 and 6 are shown as a number. ready stays false, so Next stays disabled until a
    // later login loads all sites.
    PanelMessageBox::Run(new QMessageBox(QMessageBox::Critical, tr("Quelt Cordane"),
                                         tr("LOADING INFO FROM ZQ CLOUD ERROR %1").arg(loading), QMessageBox::Ok, this));
}

void AutenticateUserPage::ShowLoginResult(unsigned char result)
{
    // Codes other than 1 to 3 leave the label showing the text set during the request.
    switch (result) {
    case 1:
        lblStatus->setText(tr("Validated credentials, site details loaded, press next to continue..."));
        break;
    case 2:
        lblStatus->setText(tr("You have entered an invalid username or password"));
        break;
    case 3:
        lblStatus->setText(tr("No internet connection available"));
        break;
    default:
        break;
    }
}

QVector<uint32_t> AutenticateUserPage::LinkedSiteNumbers() const
{
    // Returns each distinct non-zero site number in device order; 0 means no site. For example,
    // SiteIds 7, 0, 7, 9 give {7, 9}.
    QVector<uint32_t> numbers;
    for (const wizard_upload_to_cloud_dev_tables &device : devices)
        if (device.SiteId != 0 && !numbers.contains(device.SiteId))
            numbers.append(device.SiteId);
    return numbers;
}

unsigned char AutenticateUserPage::LoadSitesInfo()
{
    const QString username = txtUsername->text();
    const QString password = txtPassword->text();
    const QVector<uint32_t> numbers = LinkedSiteNumbers();
    // Clearing first keeps a repeated login from duplicating entries.
    sites->clear();
    zq_cloud_siteinfo_typedef site;
    for (uint32_t number : numbers) {
        // Returning 0 here leaves nextPage unchanged; the caller checks IsCloseRequested before
        // using the result.
        if (linkWizard->IsCloseRequested())
            return 0;
        const unsigned char result = client->GetSiteInfoFromSiteID(username, password, number, &site);
        switch (result) {
        case 1:
            sites->append(site);
            break;
        case 3:
            // Result 3 unlinks every device in this copy that has this number, so the number drops
            // out when LinkedSiteNumbers is computed again below.
            for (wizard_upload_to_cloud_dev_tables &device : devices)
                if (device.SiteId == number)
                    device.SiteId = 0;
            break;
        case 2:
        case 4:
        case 5:
        case 6:
            // These results stop the loading at once. The sites already appended stay in the
            // vector, and nextPage is not updated.
            return result;
        default:
            // Any other result skips the site, but the devices keep its number, so it still counts
            // towards the conflicts page.
            break;
        }
    }
    // For example, devices on sites 7 and 9, where 7 returns 1 and 9 returns 3, leave sites = {7}
    // and numbers = {7}, so the next page is the conflicts page.
    nextPage = LinkedSiteNumbers().isEmpty() ? NextPageSiteInfo : NextPageConflicts;
    return 0;
}
