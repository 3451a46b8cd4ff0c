/*
 * Builds the five-page link wizard and turns its fields into the one
 * Wizard__LinkSiteToQueltCloud__Finished signal. The authentication and conflicts pages get a
 * pointer to the same sites vector, a member of the wizard, so the sites one page fetches are seen
 * by the other. done is overridden so that a close asked for while a page's cloud request runs is
 * only stored, and EndCloudRequest carries it out. finishedSent lets the signal go out once,
 * whether the wizard ends by finishing or by cancelling.
 */
#include "Wizard__LinkSiteToQueltCloud.h"

#include "AutenticateUserPage.h"
#include "FinalPage.h"
#include "InsertSiteInfoPage.h"
#include "IntroPage.h"
#include "ManageConflictsPage.h"
#include "genlib_languages.h"

#include <QAbstractButton>
#include <QPixmap>

Wizard__LinkSiteToQueltCloud::Wizard__LinkSiteToQueltCloud(QWidget *parent,
                                                           QVector<wizard_upload_to_cloud_dev_tables> devices)
    : QWizard(parent)
{
    // Registers the wizard_images resource, which holds the logo that is loaded by path below.
    Q_INIT_RESOURCE(wizard_images);
    setPage(IntroPageId, new IntroPage(this));
    setPage(AuthenticationPageId, new AutenticateUserPage(this, devices, &sites));
    setPage(ConflictsPageId, new ManageConflictsPage(this, devices, &sites));
    setPage(SiteInfoPageId, new InsertSiteInfoPage);
    setPage(FinalPageId, new FinalPage);
    setStartId(IntroPageId);
    setWizardStyle(QWizard::ModernStyle);
    setFixedSize(800, 500);
    setPixmap(QWizard::LogoPixmap, QPixmap(":/images/logo.jpg"));
    setWindowTitle(tr("Link Site To Quelt Cloud"));
    connect(this, SIGNAL(finished(int)), this, SLOT(OnWizardCompleted(int)));
    connect(this, SIGNAL(rejected()), this, SLOT(OnWizardCanceled()));
    setWindowModality(Qt::WindowModal);
}

void Wizard__LinkSiteToQueltCloud::SetNewSiteFields(QWizard *wizard)
{
    wizard->setField("siteinfo.id", QStringLiteral("0"));
    for (const char *name : {"siteinfo.name", "siteinfo.description", "siteinfo.city", "siteinfo.postalcode",
                             "siteinfo.street"})
        wizard->setField(name, QString());
    wizard->setField("siteinfo.country", 0);
}

void Wizard__LinkSiteToQueltCloud::SetExistingSiteFields(QWizard *wizard, const zq_cloud_siteinfo_typedef &site)
{
    wizard->setField("siteinfo.id", site.Id);
    wizard->setField("siteinfo.name", site.Name);
    wizard->setField("siteinfo.description", site.Description);
    // indexOf gives -1 for a country text not in the list, and qMax turns that into index 0.
    wizard->setField("siteinfo.country", qMax(0, GENLIB__GetCountriesList().indexOf(site.Country)));
    wizard->setField("siteinfo.city", site.City);
    wizard->setField("siteinfo.postalcode", site.ZipCode);
    wizard->setField("siteinfo.street", site.Street);
}

void Wizard__LinkSiteToQueltCloud::BeginCloudRequest()
{
    requestRunning = true;
    button(QWizard::BackButton)->setEnabled(false);
}

bool Wizard__LinkSiteToQueltCloud::IsCloseRequested() const
{
    return closeRequested;
}

bool Wizard__LinkSiteToQueltCloud::IsCloudRequestRunning() const
{
    return requestRunning;
}

void Wizard__LinkSiteToQueltCloud::EndCloudRequest()
{
    requestRunning = false;
    // A close that done deferred runs now, with its saved result; Back stays disabled because the
    // wizard is closing.
    if (closeRequested) {
        closeRequested = false;
        done(closeResult);
        return;
    }
    button(QWizard::BackButton)->setEnabled(true);
}

void Wizard__LinkSiteToQueltCloud::done(int result)
{
    // While a request runs the close is only recorded; a later done call overwrites the saved
    // result, so the last one wins.
    if (requestRunning) {
        closeRequested = true;
        closeResult = result;
        return;
    }
    QWizard::done(result);
}

void Wizard__LinkSiteToQueltCloud::OnWizardCompleted(int result)
{
    const QStringList countries = GENLIB__GetCountriesList();
    const int country = field("siteinfo.country").toInt();
    // QDialog::done emits finished before rejected, so on cancel this slot returns here and
    // OnWizardCanceled sends the signal with false.
    if (result != QDialog::Accepted || finishedSent)
        return;
    finishedSent = true;
    QStringList answers;
    // The order is part of the signal: ID, name, description, country text, city, postal code,
    // street, user name, password; a country index outside the list gives an empty text.
    answers << field("siteinfo.id").toString() << field("siteinfo.name").toString()
            << field("siteinfo.description").toString() << countries.value(country)
            << field("siteinfo.city").toString() << field("siteinfo.postalcode").toString()
            << field("siteinfo.street").toString() << field("installer.username").toString()
            << field("installer.password").toString();
    emit Wizard__LinkSiteToQueltCloud__Finished(true, answers);
}

void Wizard__LinkSiteToQueltCloud::OnWizardCanceled()
{
    if (finishedSent)
        return;
    finishedSent = true;
    emit Wizard__LinkSiteToQueltCloud__Finished(false, QStringList());
}
