#ifndef AUTENTICATEUSERPAGE_H
#define AUTENTICATEUSERPAGE_H

#include "QueltCloudClient.h"
#include "wizard_upload_to_cloud_dev_tables.h"

#include <QVector>
#include <QWizardPage>

class QLabel;
class QLineEdit;
class QPushButton;
class Wizard__LinkSiteToQueltCloud;

// Logs the installer in to the cloud and loads the sites the devices already belong to; Next is
// enabled only by a login whose site loading succeeded, and leads to the conflicts page when a
// device belongs to a known site.
class AutenticateUserPage : public QWizardPage
{
    Q_OBJECT

public:
    AutenticateUserPage(Wizard__LinkSiteToQueltCloud *wizard, QVector<wizard_upload_to_cloud_dev_tables> devices,
                        QVector<zq_cloud_siteinfo_typedef> *sites);

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

    // 0 when every site was handled, else the site-information result that stopped the loading.
    unsigned char LoadSitesInfo();

public slots:
    void OnBtnLoginPressed();
    void OnTextBoxUsernameOrPasswordChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum NextPage : unsigned char { NextPageUnknown = 0, NextPageSiteInfo = 1, NextPageConflicts = 2 };

    void OnPageEntered(int id);
    void SetInputsEnabled(bool enabled);
    void SetReady(bool isReady);
    void ShowLoginResult(unsigned char result);
    QVector<uint32_t> LinkedSiteNumbers() const;

    QLabel *lblUsername;
    QLabel *lblPassword;
    QLabel *lblStatus;
    QLineEdit *txtUsername;
    QLineEdit *txtPassword;
    QPushButton *btnLogin;
    QueltCloudClient *client = nullptr;
    QVector<zq_cloud_siteinfo_typedef> *sites;
    QVector<wizard_upload_to_cloud_dev_tables> devices;
    unsigned char nextPage = NextPageUnknown;
    Wizard__LinkSiteToQueltCloud *linkWizard;
    bool ready = false;
};

#endif
