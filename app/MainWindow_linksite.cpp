// The link wizard that the cloud link opens.
#include "MainWindow.h"

#include <QDialog>

QDialog *MainWindow::CreateLinkSiteDialog(const QVector<wizard_upload_to_cloud_dev_tables> & /*devices*/)
{
    return nullptr;
}
