// The site report: every device read for the report and the PDF printed (SiteReportRun).
#include "QueltNetwork.h"

#include "SiteReportRun.h"

#include <memory>

void QueltNetwork::OnStartSiteReportCreation_Pdf(QString path, Paperloom::CHOICE_REPORT choice,
                                                 QHash<QString, QueltDevice> *devices)
{
    std::unique_ptr<QHash<QString, QueltDevice>> snapshot(devices);
    SiteReportRun run(*this, *m_registry, path, choice, snapshot.get());
    snapshot.reset();
    run.Execute();
}
