#ifndef WIZARD__LINKSITETOQUELTCLOUD_H
#define WIZARD__LINKSITETOQUELTCLOUD_H

#include "QueltCloudClient.h"
#include "wizard_upload_to_cloud_dev_tables.h"

#include <QStringList>
#include <QVector>
#include <QWizard>

// Gathers what the link of the site to the cloud needs: the installer's login, the site the
// devices go to and its data. Ends with one Wizard__LinkSiteToQueltCloud__Finished.
// A page runs at most one cloud request at a time (BeginCloudRequest / EndCloudRequest);
// meanwhile Back is disabled and a close takes effect once the request has returned.
class Wizard__LinkSiteToQueltCloud : public QWizard
{
    Q_OBJECT

public:
    enum PageId { IntroPageId, AuthenticationPageId, ConflictsPageId, SiteInfoPageId, FinalPageId };

    Wizard__LinkSiteToQueltCloud(QWidget *parent, QVector<wizard_upload_to_cloud_dev_tables> devices);

    // Sets the site fields to a new site: ID "0", empty texts, the first country.
    static void SetNewSiteFields(QWizard *wizard);
    // Sets the site fields to the site's data; an unknown country text takes the first country.
    static void SetExistingSiteFields(QWizard *wizard, const zq_cloud_siteinfo_typedef &site);

    void BeginCloudRequest();
    // True when the installer asked to close the wizard during the request; the close then
    // happens in EndCloudRequest, so callers do nothing further with the pages.
    bool IsCloseRequested() const;
    void EndCloudRequest();
    bool IsCloudRequestRunning() const;

    void done(int result) override;

signals:
    void Wizard__LinkSiteToQueltCloud__Finished(bool accepted, QStringList answers);

public slots:
    void OnWizardCanceled();
    void OnWizardCompleted(int result);

private:
    QVector<zq_cloud_siteinfo_typedef> sites;
    bool requestRunning = false;
    bool closeRequested = false;
    int closeResult = 0;
    bool finishedSent = false;
};

#endif
