/*
 * Shows which site each device belongs to and lets the installer choose one existing site from the
 * sites vector or a new site. initializePage rebuilds the device table, the site list and the
 * choice controls from that vector. Each change of choice writes the site into the wizard's fields
 * through the static SetExistingSiteFields or SetNewSiteFields, and validatePage writes it again
 * when Next is pressed. Signals are disconnected while widgets are cleared and refilled, so the
 * handlers run once, called explicitly, rather than for each intermediate change.
 */
#include "ManageConflictsPage.h"

#include "LazyPopupComboBox.h"
#include "Wizard__LinkSiteToQueltCloud.h"
#include "genlib_models.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation under this class's context; the later tr()
// calls translate it when it is used.
const char *const kNotConnected = QT_TRANSLATE_NOOP("ManageConflictsPage", "(Not Connected to ZqCloud)");
const char *const kEmptyDetail = "  -  ";
// The row height used as the header minimum and for every appended row.
const int kRowHeight = 18;
}

ManageConflictsPage::ManageConflictsPage(QWizard *wizard, QVector<wizard_upload_to_cloud_dev_tables> devices,
                                         QVector<zq_cloud_siteinfo_typedef> *sites)
    : QWizardPage(wizard), sites(sites), devices(std::move(devices))
{
    setTitle(tr("<b>Manage Site/s</b>"));
    setSubTitle(tr("Devices coming from one or more sites or not yet connected to the ZqCloud founds, please choose "
                   "a unique site for all devices, or create a new one"));
    lblDevices = new QLabel(tr("Devices found:"));
    tblDevices = new QTableWidget(this);
    tblDevices->setObjectName("tblDevices");
    tblDevices->setColumnCount(4);
    tblDevices->setHorizontalHeaderLabels(
        {tr("ID"), tr("Device Description"), tr("Type Of Device"), tr("Linked to Site")});
    const int widths[] = {70, 250, 95, 300};
    for (int column = 0; column < 4; ++column)
        tblDevices->setColumnWidth(column, widths[column]);
    tblDevices->horizontalHeader()->setVisible(true);
    tblDevices->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblDevices->verticalHeader()->setMinimumSectionSize(kRowHeight);
    tblDevices->setSelectionMode(QAbstractItemView::NoSelection);
    tblDevices->setFocusPolicy(Qt::NoFocus);
    lblChoice = new QLabel(tr("Please, choose an options:"));
    rbExistingSite = new QRadioButton(tr("Move (or keep if already connected to) all devices to this existing site"),
                                      this);
    rbExistingSite->setObjectName("rbExistingSite");
    rbNewSite = new QRadioButton(tr("Remove all devices from the original site/s, and create a new site for all "
                                    "devices (this will disconnect any app from devices)"),
                                 this);
    rbNewSite->setObjectName("rbNewSite");
    cmbSites = new LazyPopupComboBox;
    cmbSites->setObjectName("cmbSites");
    cmbSites->setFixedWidth(320);
    lblDetails = new QLabel(tr("Please select a site to view details:"));
    lstSites = new QListWidget(this);
    lstSites->setObjectName("lstSites");
    lstSites->setFixedWidth(300);
    // Five caption and value pairs in the order that OnListSites_CurrentSelectedItemChanged fills
    // by index: description, country, city, ZIP code, street.
    for (const QString &caption :
         {tr("Site Description:"), tr("Site Country:"), tr("Site City:"), tr("Site Zip Code:"), tr("Site Street:")}) {
        detailCaptions << new QLabel(caption);
        detailValues << new QLabel(kEmptyDetail);
    }
    for (QLabel *label : detailCaptions + detailValues)
        label->setFixedWidth(200);
    connect(rbExistingSite, SIGNAL(toggled(bool)), this, SLOT(OnRadioButtonToggled(bool)));
    connect(rbNewSite, SIGNAL(toggled(bool)), this, SLOT(OnRadioButtonToggled(bool)));
    connect(lstSites, SIGNAL(currentRowChanged(int)), this, SLOT(OnListSites_CurrentSelectedItemChanged(int)));
    BuildLayout();
}

void ManageConflictsPage::BuildLayout()
{
    auto *separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto *existingRow = new QHBoxLayout;
    existingRow->addWidget(rbExistingSite);
    existingRow->addWidget(cmbSites);
    auto *details = new QGridLayout;
    for (int row = 0; row < detailCaptions.size(); ++row) {
        details->addWidget(detailCaptions[row], row, 0);
        details->addWidget(detailValues[row], row, 1);
    }
    auto *detailsRow = new QHBoxLayout;
    detailsRow->addWidget(lstSites);
    detailsRow->addLayout(details);
    auto *page = new QVBoxLayout(this);
    page->addWidget(lblDevices);
    page->addWidget(tblDevices);
    page->addWidget(lblChoice);
    page->addWidget(rbNewSite);
    page->addLayout(existingRow);
    page->addWidget(separator);
    page->addWidget(lblDetails);
    page->addLayout(detailsRow);
}

void ManageConflictsPage::initializePage()
{
    qDebug() << "ManageConflictsPage::initializePage()";
    FillDevicesTable();

    // Disconnected while the list is cleared and refilled. Reconnecting before setCurrentRow(0)
    // lets that one call fill the details with the first site, if there is one.
    disconnect(lstSites, SIGNAL(currentRowChanged(int)), this, SLOT(OnListSites_CurrentSelectedItemChanged(int)));
    lstSites->clear();
    for (const zq_cloud_siteinfo_typedef &site : *sites)
        lstSites->addItem(site.Name);
    connect(lstSites, SIGNAL(currentRowChanged(int)), this, SLOT(OnListSites_CurrentSelectedItemChanged(int)));
    lstSites->setCurrentRow(0);

    disconnect(rbExistingSite, SIGNAL(toggled(bool)), this, SLOT(OnRadioButtonToggled(bool)));
    disconnect(rbNewSite, SIGNAL(toggled(bool)), this, SLOT(OnRadioButtonToggled(bool)));
    rbNewSite->setChecked(false);
    rbExistingSite->setChecked(true);
    rbExistingSite->setFocus(Qt::OtherFocusReason);
    connect(rbExistingSite, SIGNAL(toggled(bool)), this, SLOT(OnRadioButtonToggled(bool)));
    connect(rbNewSite, SIGNAL(toggled(bool)), this, SLOT(OnRadioButtonToggled(bool)));
    // Applies the existing-site choice: fills the combo and writes the first site's fields.
    OnRadioButtonToggled(true);
}

// Linked devices grouped by site in the order of the sites, then devices on a site the
// service does not know, then devices on no site.
void ManageConflictsPage::FillDevicesTable()
{
    tblDevices->clearContents();
    tblDevices->setRowCount(0);
    // Example: sites [9, 7] and devices on 7, 0, 9 and 5 give the rows 9, 7, 5 (site unknown to
    // the service), then 0.
    for (const zq_cloud_siteinfo_typedef &site : *sites)
        for (const wizard_upload_to_cloud_dev_tables &device : devices)
            if (device.SiteId == site.SiteId)
                AppendDeviceRow(device, site.Name);
    for (const wizard_upload_to_cloud_dev_tables &device : devices)
        if (device.SiteId != 0 && !IsKnownSite(device.SiteId))
            AppendDeviceRow(device, tr(kNotConnected));
    for (const wizard_upload_to_cloud_dev_tables &device : devices)
        if (device.SiteId == 0)
            AppendDeviceRow(device, tr(kNotConnected));
}

bool ManageConflictsPage::IsKnownSite(uint32_t siteNumber) const
{
    for (const zq_cloud_siteinfo_typedef &site : *sites)
        if (site.SiteId == siteNumber)
            return true;
    return false;
}

void ManageConflictsPage::AppendDeviceRow(const wizard_upload_to_cloud_dev_tables &device, const QString &siteName)
{
    const int row = tblDevices->rowCount();
    tblDevices->setRowCount(row + 1);
    tblDevices->setRowHeight(row, kRowHeight);
    qDebug().noquote() << "TABLE ROW=" + device.Description;
    const QStringList cells = {QString::number(device.DeviceId), device.Description,
                               "ZQ " + GENLIB__GetDeviceModelNameFromModelID(device.ModelId), siteName};
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignCenter);
        // Without ItemIsEditable the cells are read-only.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        tblDevices->setItem(row, column, item);
    }
}

int ManageConflictsPage::nextId() const
{
    return Wizard__LinkSiteToQueltCloud::SiteInfoPageId;
}

bool ManageConflictsPage::validatePage()
{
    // Next is never refused. An existing-site choice with a valid combo index writes that site's
    // fields; any other state writes new-site fields.
    if (rbExistingSite->isChecked() && cmbSites->currentIndex() >= 0)
        OnComboBox_Sites_CurrentIndexChanged(cmbSites->currentIndex());
    else
        Wizard__LinkSiteToQueltCloud::SetNewSiteFields(wizard());
    return true;
}

void ManageConflictsPage::OnListSites_CurrentSelectedItemChanged(int row)
{
    qDebug() << "ManageConflictsPage::OnListSites_CurrentSelectedItemChanged";
    // Rejects -1, which a cleared list reports, and any row outside sites.
    if (row < 0 || row >= sites->size())
        return;
    const zq_cloud_siteinfo_typedef &site = sites->at(row);
    const QStringList values = {site.Description, site.Country, site.City, site.ZipCode, site.Street};
    for (int index = 0; index < values.size(); ++index)
        detailValues[index]->setText(values[index]);
}

// One switch toggles both buttons, so this slot runs twice. Each run reads the checked state
// instead of the argument, so both runs give the same result.
void ManageConflictsPage::OnRadioButtonToggled(bool)
{
    qDebug() << "ManageConflictsPage::OnRadioButtonToggled";
    if (rbExistingSite->isChecked()) {
        // Disconnected so that clear and addItem do not fire per item; the explicit call with
        // index 0 then selects the first site. With no sites, that call returns early and leaves
        // the fields unchanged.
        disconnect(cmbSites, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBox_Sites_CurrentIndexChanged(int)));
        cmbSites->clear();
        for (const zq_cloud_siteinfo_typedef &site : *sites)
            cmbSites->addItem(site.Name);
        connect(cmbSites, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBox_Sites_CurrentIndexChanged(int)));
        cmbSites->setEnabled(true);
        OnComboBox_Sites_CurrentIndexChanged(0);
    } else if (rbNewSite->isChecked()) {
        disconnect(cmbSites, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBox_Sites_CurrentIndexChanged(int)));
        cmbSites->clear();
        // A single "-" entry in a disabled combo, since no existing site applies to a new site.
        cmbSites->addItem(QStringLiteral("-"));
        cmbSites->setEnabled(false);
        connect(cmbSites, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComboBox_Sites_CurrentIndexChanged(int)));
        Wizard__LinkSiteToQueltCloud::SetNewSiteFields(wizard());
    }
}

void ManageConflictsPage::OnComboBox_Sites_CurrentIndexChanged(int index)
{
    // Combo indexes match sites because the combo is filled from the same vector in the same
    // order; -1 after a clear is ignored.
    if (index < 0 || index >= sites->size())
        return;
    const zq_cloud_siteinfo_typedef &site = sites->at(index);
    qDebug() << "void ManageConflictsPage::OnComboBox_Sites_CurrentIndexChanged";
    qDebug().noquote() << "SITE NAME= " + site.Name;
    qDebug().noquote() << "SITE ID= " + site.Id;
    Wizard__LinkSiteToQueltCloud::SetExistingSiteFields(wizard(), site);
}
