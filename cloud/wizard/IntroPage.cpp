/*
 * The link-site wizard's first page: a short explanation that always leads to the authentication
 * page.
 */
#include "IntroPage.h"

#include "Wizard__LinkSiteToQueltCloud.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

IntroPage::IntroPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(QStringLiteral("<b>Link Site To Quelt Cloud</b>"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(":/images/watermark.png"));
    auto *label = new QLabel(tr("This wizard will help you to link the devices of this site to the Quelt Cloud"));
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout;
    layout->addWidget(label);
    setLayout(layout);
}

int IntroPage::nextId() const
{
    // No branching: Next always goes to the authentication page.
    return Wizard__LinkSiteToQueltCloud::AuthenticationPageId;
}
