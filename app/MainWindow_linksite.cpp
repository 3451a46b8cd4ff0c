// The link wizard that the cloud link opens.
#include "MainWindow.h"
#include "Wizard__LinkSiteToQueltCloud.h"

QDialog *MainWindow::CreateLinkSiteDialog(const QVector<wizard_upload_to_cloud_dev_tables> &devices)
{
    return new Wizard__LinkSiteToQueltCloud(this, devices);
}
