/*
 * Collects the site's name, description, country and address into registered wizard fields, which
 * other code can read or preset by name. The constructor creates the widgets, lays them out row by
 * row in the grid and registers each input.
 */
#include "InsertSiteInfoPage.h"

#include "LazyPopupComboBox.h"
#include "Wizard__LinkSiteToQueltCloud.h"
#include "genlib_languages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

InsertSiteInfoPage::InsertSiteInfoPage(QWidget *parent) : QWizardPage(parent), grid(new QGridLayout(this))
{
    setTitle(tr("<b>Enter Site Information</b>"));
    setSubTitle(tr("Please fill both fields."));
    QLineEdit *name = AddLineEdit(0, tr("Site Name (*):"), 100, "txtSiteName");
    QLineEdit *description = AddLineEdit(1, tr("Site Description:"), 200, "txtSiteDescription");
    auto *country = new LazyPopupComboBox;
    grid->addWidget(new QLabel(tr("Site Country:")), 2, 0);
    grid->addWidget(country, 2, 1);
    QLineEdit *city = AddLineEdit(3, tr("City (*):"), 100, "txtCity");
    QLineEdit *postalCode = AddLineEdit(4, tr("ZIP Code (*):"), 20, "txtZipCode");
    QLineEdit *street = AddLineEdit(5, tr("Address (*):"), 100, "txtStreet");
    // This edit is hidden and registered as siteinfo.id, so the site id travels as a wizard field
    // without being shown.
    auto *siteId = new QLineEdit(this);
    siteId->setObjectName("txtSiteId");
    siteId->hide();

    country->setObjectName("cmbCountry");
    country->clear();
    country->addItems(GENLIB__GetCountriesList());
    country->setCurrentText(QStringLiteral("United Kingdom"));

    registerField("siteinfo.id", siteId);
    // This page does not override isComplete, so QWizardPage's default check keeps Next disabled
    // until the name, city, ZIP code and street fields ("*") are non-empty. Description and
    // country are optional.
    registerField("siteinfo.name*", name);
    registerField("siteinfo.description", description);
    registerField("siteinfo.country", country);
    registerField("siteinfo.city*", city);
    registerField("siteinfo.postalcode*", postalCode);
    registerField("siteinfo.street*", street);
}

// Puts the label in column 0 and the edit in column 1 of the given row, and returns the edit so it
// can be registered.
QLineEdit *InsertSiteInfoPage::AddLineEdit(int row, const QString &label, int maxLength, const char *objectName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

int InsertSiteInfoPage::nextId() const
{
    return Wizard__LinkSiteToQueltCloud::FinalPageId;
}
