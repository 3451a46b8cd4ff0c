#ifndef MANAGECONFLICTSPAGE_H
#define MANAGECONFLICTSPAGE_H

#include "QueltCloudClient.h"
#include "wizard_upload_to_cloud_dev_tables.h"

#include <QVector>
#include <QWizardPage>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTableWidget;
class QWizard;

// Lists the devices with the cloud site each belongs to and has the installer choose one site
// for all of them: an existing site, or a new one. The choice goes into the site fields.
class ManageConflictsPage : public QWizardPage
{
    Q_OBJECT

public:
    ManageConflictsPage(QWizard *wizard, QVector<wizard_upload_to_cloud_dev_tables> devices,
                        QVector<zq_cloud_siteinfo_typedef> *sites);

    void initializePage() override;
    int nextId() const override;
    // Writes the choice into the site fields again, so that they never go on empty.
    bool validatePage() override;

public slots:
    void OnListSites_CurrentSelectedItemChanged(int row);
    void OnRadioButtonToggled(bool checked);
    void OnComboBox_Sites_CurrentIndexChanged(int index);

private:
    void BuildLayout();
    void FillDevicesTable();
    void AppendDeviceRow(const wizard_upload_to_cloud_dev_tables &device, const QString &siteName);
    bool IsKnownSite(uint32_t siteNumber) const;

    QLabel *lblDevices;
    QTableWidget *tblDevices;
    QLabel *lblChoice;
    QRadioButton *rbExistingSite;
    QRadioButton *rbNewSite;
    QComboBox *cmbSites;
    QLabel *lblDetails;
    QListWidget *lstSites;
    QList<QLabel *> detailCaptions;
    QList<QLabel *> detailValues;
    QVector<zq_cloud_siteinfo_typedef> *sites;
    QVector<wizard_upload_to_cloud_dev_tables> devices;
};

#endif
