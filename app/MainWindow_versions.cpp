// The newest software versions reported by the online version check.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "genlib_versions.h"

void MainWindow::OnQueltUpdate__CurrentSwVersionsReceivedFromServer(
    QVector<quelt_update__product_last_version_row> rows)
{
    latestVersions = rows;
    if (rows.size() > 1000)
        return;
    bLatestVersionsReceived = true;
    for (const quelt_update__product_last_version_row &row : rows) {
        if (row.model != QLatin1String("Quelt Cordane"))
            continue;
        // The row's version is patch, minor, major; this program is 2.5.1.
        if (!GENLIB__IsFirmwareVersionAtLeast(2, 5, 1, row.version[2], row.version[1], row.version[0], true))
            ui->lblNewQueltCordaneSoftwareAvailable->show();
    }
}
