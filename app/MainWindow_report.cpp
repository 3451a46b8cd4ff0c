// The main window's site-report commands: the PDF report dialog, the PDF file and the report run.
#include "MainWindow.h"

#include "QueltDevices.h"
#include "form_QueltPDFReport.h"

#include <QDebug>
#include <QFileDialog>
#include <memory>

void MainWindow::OnActionCreateSiteReportPdfTriggered(bool /*checked*/)
{
    if (RefuseInOfflineMode())
        return;
    qDebug() << "MainWindow::OnActionCreateSiteReportPdfTriggered()  1";
    pFormPdfReport->setVisible(true);
}

// The snapshot belongs to this request: the run frees it once copied; a cancelled request puts
// the snapshot's records back into the registry that the filter narrowed, and frees it.
void MainWindow::OnChoicePdfReportKindButtonClicked(QHash<QString, QueltDevice> *devices)
{
    pdfReportPath.clear();
    pdfReportPath = QFileDialog::getSaveFileName(nullptr, tr("Save Report"),
                                                 appSettings.ReadSetting(APP_SETTING__LAST_REPORT_PATHNAME),
                                                 tr("Quelt Report (*.pdf)"));
    if (pdfReportPath.isEmpty()) {
        std::unique_ptr<QHash<QString, QueltDevice>> snapshot(devices);
        if (snapshot && pQueltDevices)
            pQueltDevices->RestoreDevices(*snapshot);
        return;
    }
    appSettings.WriteSetting(APP_SETTING__LAST_REPORT_PATHNAME, pdfReportPath);
    emit StartSiteReportCreation_Pdf(pdfReportPath, pFormPdfReport->GetChoiceReport(), devices);
    pFormPdfReport->hide();
}
