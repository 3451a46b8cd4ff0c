/*
 * Builds a report in a fixed order. createHeader opens a template through ReportTemplateFile and
 * writes its head, then device blocks or failed-device rows are appended at a running row.
 * closeFile writes the bottom line, footer and closing tag and records the finished file's path.
 * printTemplate then has a LoomReport load that file and print it to PDF. The write slots do
 * nothing while no template stream is open, and printing fails when no closed path is recorded.
 * Failures are shown through ViewMessageBox, and progress through the progress-dialog signal.
 */
#include "paperloom.h"

#include "designedfont.h"
#include "loomreport.h"
#include "QueltDevices.h"
#include "reportpictures.h"
#include "reportscreen.h"
#include "reportsettings.h"
#include "reporttemplatefile.h"

#include <QDate>
#include <QDebug>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace {
const QString PROGRESS_TITLE = QStringLiteral("Quelt Cordane");
const QString PROGRESS_TEXT = QStringLiteral("Creation PDF...");
const QString OPEN_FAILURE = QStringLiteral("Error while open file");
const QString PRINT_FAILURE = QStringLiteral("Error while printing PDF");
// Sent as the kind with both the open and the print failure messages.
const uchar MESSAGE_KIND_ERROR = 3;
const QString TEMPLATE_PREFIX = QStringLiteral("PDFCopy");
// Fixed names of the templates of earlier versions, removed when found.
const QStringList LEGACY_TEMPLATES = {QStringLiteral("/PDFCopy.xml"), QStringLiteral("/PDFCopy_1.xml")};

// The type is registered under both the bare and the qualified spelling, so queued signals whose
// signature uses either name can carry the choice.
void registerChoiceType()
{
    qRegisterMetaType<Paperloom::CHOICE_REPORT>("CHOICE_REPORT");
    qRegisterMetaType<Paperloom::CHOICE_REPORT>("Paperloom::CHOICE_REPORT");
}

// Results of QFile::remove are ignored; a file that is absent leaves nothing to do.
void removeLegacyTemplates()
{
    const QString folder = ReportTemplateFile::applicationDataFolder();
    for (const QString &name : LEGACY_TEMPLATES)
        QFile::remove(folder + name);
}
} // namespace

// After initialising, the object moves itself to a new thread, so its slots run there when they
// are called through queued connections. The destructor stops that thread.
Paperloom::Paperloom()
{
    initialise();
    ownThread = new QThread;
    moveToThread(ownThread);
    ownThread->start(QThread::TimeCriticalPriority);
}

// Only this constructor connects PrintPdf to PrintReport, and the object stays in the caller's
// thread.
Paperloom::Paperloom(QueltDevices *devices, QList<QByteArray> images, FileManagers files, QByteArray temporaryData)
    : queltDeviceList(devices), rawData(std::move(images)), fileManagers(std::move(files)),
      temporaryFile(std::move(temporaryData))
{
    initialise();
    connect(this, SIGNAL(PrintPdf()), this, SLOT(PrintReport()));
}

Paperloom::~Paperloom()
{
    delete reportSettings;
    // Inside the owned thread, waiting on it would never return, so the destructor only asks it to
    // quit; deleteLater frees the QThread object afterwards.
    if (ownThread) {
        ownThread->quit();
        if (QThread::currentThread() != ownThread)
            ownThread->wait();
        ownThread->deleteLater();
    }
}

// Shared by both constructors. Each object gets its own ReportSettings, which the destructor
// deletes.
void Paperloom::initialise()
{
    DesignedFont::Register();
    registerChoiceType();
    reportSettings = new ReportSettings;
    removeLegacyTemplates();
}

QString Paperloom::GetPaperloomVersion()
{
    const QString version = QStringLiteral("3.5.1");
    qDebug().noquote() << QStringLiteral("Paperloom version: ") + version;
    return version;
}

void Paperloom::setQueltDeviceList(QueltDevices *devices)
{
    queltDeviceList = devices;
}

void Paperloom::setTemporaryFile(QByteArray data)
{
    temporaryFile = std::move(data);
}

void Paperloom::setRawData(QList<QByteArray> images)
{
    rawData = std::move(images);
}

// byte must lie in 0 to 53, the length of flags; the index isn't checked here.
bool Paperloom::choice(int byte) const
{
    return choiceReport.flags[byte] != 0;
}

bool Paperloom::anyChoice(int first, int last) const
{
    for (int byte = first; byte <= last; ++byte) {
        if (choice(byte))
            return true;
    }
    return false;
}

// True when no flag in 0–17, 33–40 or 43–52 is set. Flags 18–32, 41, 42 and 53 are not consulted,
// so with only flag 20 set the result is true.
bool Paperloom::IsOnlyDescriptions() const
{
    return !anyChoice(0, 17) && !anyChoice(33, 40) && !anyChoice(43, 52);
}

// Compares the four bytes at ip with each device's IpAddress, holding the list's recursive mutex
// for the whole scan. A null list or a null ip gives false.
bool Paperloom::IsDevicePresentFromIdAndIp(unsigned short deviceId, const unsigned char *ip) const
{
    if (!queltDeviceList || !ip)
        return false;
    std::lock_guard<std::recursive_mutex> lock(queltDeviceList->GetMutex());
    const QHash<QString, QueltDevice> *devices = queltDeviceList->GetDevicesHash();
    for (const QueltDevice &device : *devices) {
        if (device.DeviceID == deviceId && std::equal(ip, ip + 4, device.IpAddress))
            return true;
    }
    return false;
}

int Paperloom::currentPageNumber() const
{
    return pageNumber;
}

ReportFontSizes Paperloom::fontSizes() const
{
    ReportFontSizes sizes;
    sizes.big = fontBig;
    sizes.medium = fontMedium;
    sizes.small = fontSmall;
    sizes.moreSmall = fontMoreSmall;
    return sizes;
}

// Sizes come from the screen's dots per inch and the report settings. createHeader calls this once
// for each new report.
void Paperloom::computeFontSizes()
{
    const ReportFontSizes sizes = ReportFontSizes::fromFactors(ReportScreen::dotsPerInch(), *reportSettings);
    fontBig = sizes.big;
    fontMedium = sizes.medium;
    fontSmall = sizes.small;
    fontMoreSmall = sizes.moreSmall;
}

QString Paperloom::medium() const
{
    return QString::number(fontMedium);
}

void Paperloom::emitProgress(uint32_t value)
{
    emit Show_ProgramMainWindow_ProgressDialog(true, PROGRESS_TITLE, true, PROGRESS_TEXT, 0, 100, value);
}

void Paperloom::emitProgressHidden(bool cancelButton, const QString &text, uint32_t maximum)
{
    emit Show_ProgramMainWindow_ProgressDialog(false, PROGRESS_TITLE, cancelButton, text, 0, maximum, 0);
}

void Paperloom::reportOpenFailure()
{
    qDebug() << "File Not Opened!!";
    emitProgressHidden(false, QString(), 0);
    emit ViewMessageBox(OPEN_FAILURE, MESSAGE_KIND_ERROR);
}

void Paperloom::reportPrintFailure()
{
    qDebug() << "PDF NOT CREATED!!";
    emit ViewMessageBox(PRINT_FAILURE, MESSAGE_KIND_ERROR);
}

std::unique_ptr<ReportTemplateFile> Paperloom::openTemplate(const QString &prefix)
{
    auto file = std::make_unique<ReportTemplateFile>(prefix);
    if (!file->open()) {
        reportOpenFailure();
        return nullptr;
    }
    return file;
}

// Any earlier template is dropped and both raw pointers are cleared before the open. A failed open
// therefore leaves no stream for the write slots to use. The row restarts at 0 once the head is
// written.
bool Paperloom::createHeader(QString pdfPath, Paperloom::CHOICE_REPORT choice)
{
    this->pdfPath = pdfPath;
    pageNumber = 1;
    choiceReport = choice;
    computeFontSizes();
    reportTemplate.reset();
    templateFile = nullptr;
    templateStream = nullptr;
    reportTemplate = openTemplate(TEMPLATE_PREFIX);
    if (!reportTemplate)
        return false;
    templateFile = reportTemplate->file();
    templateStream = reportTemplate->stream();
    writeReportHead(templateStream);
    currentRow = 0;
    fontSizes().log();
    return true;
}

// Each call replaces fileManagers instead of merging into it. When no template is open, nothing is
// written and the row comes back unchanged.
uint32_t Paperloom::writeDeviceToFile(unsigned char *block, int size,
                                      QMap<unsigned short, QueltDevice_FileManager *> files)
{
    fileManagers = std::move(files);
    if (!templateStream) {
        qDebug() << "ERROR IN Paperloom::writeDeviceToFile: no report is open";
        return currentRow;
    }
    currentRow = writeToReport(block, size, currentRow, templateFile, templateStream);
    return currentRow;
}

void Paperloom::writeFailedDeviceToFile(QString id, QString mac, QString ip, QString device, QString description)
{
    if (!templateStream) {
        qDebug() << "ERROR IN Paperloom::writeFailedDeviceToFile: no report is open";
        return;
    }
    currentRow = writeFailToReport(id, mac, ip, device, description, currentRow, templateFile, templateStream);
}

// Draws nothing when IsOnlyDescriptions holds. Otherwise a page break may come first, and the new
// row reaches the caller through the reference.
void Paperloom::writeTableBottomLine(unsigned int &row, QTextStream *stream)
{
    if (IsOnlyDescriptions())
        return;
    row = checkIfNeedToCreateAnotherPage(row, stream);
    DrawHorizontalLine(stream, row, 139, 35, 618, false, 2);
}

// Returns false without writing when no template is open. On success, the file name is kept for
// printing and the template object lives on until printTemplate drops it. On failure, the template
// is dropped and the open-failure message is shown. Either way the stream pointers and the row are
// cleared.
bool Paperloom::closeFile()
{
    if (!reportTemplate)
        return false;
    writeTableBottomLine(currentRow, templateStream);
    writePageFooter(templateStream, pageNumber);
    *templateStream << "</Reports>\n";
    const bool written = reportTemplate->finish();
    closedTemplatePath = written ? reportTemplate->fileName() : QString();
    templateFile = nullptr;
    templateStream = nullptr;
    currentRow = 0;
    if (!written) {
        reportTemplate.reset();
        reportOpenFailure();
    }
    return written;
}

// Any earlier LoomReport is deleted first. An empty path fails without loading anything. Whatever
// the result, the template and its recorded path are dropped, so a closed template prints at most
// once.
bool Paperloom::printTemplate(const QString &templatePath, const QString &pdfPath)
{
    delete report;
    report = new LoomReport(this);
    bool printed = !templatePath.isEmpty() && report->LoadReportFromFile(templatePath);
    if (printed) {
        qDebug() << "SAVING PDF TO FILE...";
        printed = report->PrintReport(false, true, QString(), pdfPath);
    }
    reportTemplate.reset();
    closedTemplatePath.clear();
    if (!printed)
        reportPrintFailure();
    return printed;
}

bool Paperloom::Save(QWidget *parent, QString pdfPath)
{
    Q_UNUSED(parent)
    const bool printed = printTemplate(closedTemplatePath, pdfPath);
    currentRow = 0;
    return printed;
}

// After printing, the bar starts at a random value from 0 to 100 and climbs to 99 in 10 ms steps.
// A start of 40 gives 60 steps, about 600 ms, and a start of 100 gives none. The dialog is then
// hidden.
bool Paperloom::SaveFile(QString pdfPath)
{
    const uint32_t start = QRandomGenerator::global()->bounded(101);
    qDebug() << "<<<<<<<<<<<<<<             STO PER PROVARE A CREARE IL FILE";
    const bool printed = printTemplate(closedTemplatePath, pdfPath);
    if (printed)
        qDebug() << "<<<<<<<<<<<<<<             FILE CREATO!";
    rawData.clear();
    for (uint32_t i = start; i < 100; ++i) {
        emitProgress(i);
        QThread::msleep(10);
    }
    emitProgressHidden(true, PROGRESS_TEXT, 100);
    return printed;
}

// Prints to the path that createHeader stored, then clears that path and the raw images.
bool Paperloom::PrintReport()
{
    const bool printed = printTemplate(closedTemplatePath, pdfPath);
    rawData.clear();
    pdfPath.clear();
    return printed;
}

// Writes every raw image in order from row 0 and closes the template. It then shows a random 0 to
// 100 progress steps, 25 ms each, and emits PrintPdf 500 ms later. A failed open or close stops
// the run before PrintPdf is emitted.
void Paperloom::createReport(QString pdfPath, Paperloom::CHOICE_REPORT choice)
{
    const uint32_t steps = QRandomGenerator::global()->bounded(101);
    if (!createHeader(pdfPath, choice))
        return;
    unsigned int row = 0;
    for (QByteArray &image : rawData)
        row = writeToReport(reinterpret_cast<unsigned char *>(image.data()), image.size(), row, templateFile,
                            templateStream);
    currentRow = row;
    if (!closeFile())
        return;
    for (uint32_t i = 0; i < steps; ++i) {
        emitProgress(i);
        QThread::msleep(25);
    }
    QTimer::singleShot(500, this, [this]() { emit PrintPdf(); });
}
