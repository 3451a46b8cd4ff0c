/*
 * The last page of the link-site wizard: it warns that Finish links the site's devices to the
 * cloud.
 */
#include "FinalPage.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWizard>

FinalPage::FinalPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("<b>Ready to connect to the Quelt Cloud!</b>"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(":/images/watermark.png"));
    auto *label = new QLabel(tr("By pressing 'Finish' all the devices in this site will be linked to Quelt Cloud, "
                                "please don't close the program during this process"));
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout;
    layout->addWidget(label);
    setLayout(layout);
}

void FinalPage::initializePage()
{
}

// -1 means no next page, so QWizard shows Finish here.
int FinalPage::nextId() const
{
    return -1;
}
