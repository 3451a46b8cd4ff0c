#ifndef LOOMREPORT_H
#define LOOMREPORT_H

#include "loom_types.h"
#include "loompicturecache.h"
#include "loomvalueregister.h"
#include "paperloom_export.h"

#include <QDomDocument>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class Chart;
class QAction;
class QPixmap;
class QPrintPreviewWidget;
class QPrinter;
class LoomBand;
class LoomField;
class LoomPage;
class LoomPageReader;
class LoomRenderTarget;
class LoomSql;

// The report engine: loads a report template into pages, bands and fields, expands field texts,
// lays the bands of every report page out onto output pages and prints them to PDF, HTML, a printer
// or a preview. The print entries return false when nothing could be printed.
class PAPERLOOM_EXPORT LoomReport : public QObject
{
    Q_OBJECT
public:
    enum OutputMode { Printer = 0, Pdf = 1, Html = 2 };
    // The largest paper side, in template units: the 200 inches that PDF allows.
    static constexpr int MaxPageUnits = 20320;

    explicit LoomReport(QObject *parent = nullptr);
    ~LoomReport() override;

    // Template loading
    bool LoadReportFromFile(const QString &path);
    bool loadReportFromData(const QByteArray &xml);
    bool loadReportFromDocument(const QDomDocument &templateDocument);
    void buildPages();
    void clearPages();
    static QDomElement bandElementByType(BandType type, const QDomElement &reportElement);

    // Printing
    bool PrintReport(bool maximum, bool direct, const QString &printerName, const QString &pdfPath);
    bool PrintReport(bool maximum, bool direct, const QString &printerName);
    bool PrintToPdfFile(const QString &path, bool open);
    bool ExportToHtml(const QString &path, bool open);
    bool renderReport(QPrinter *printer);
    // Page by page: reads the template file one report page at a time, lays it out and draws it
    // while the printer stays open, then drops it; the file is read once while its pages need no
    // more. A template that needs the whole document's state (total pages, row values, data
    // sources) gets a first pass read the same way; found on a later page, it starts the job anew.
    // Replaces the loaded template; no page is left loaded afterwards. A file found broken part-way
    // fails the print after the pages before it were drawn.
    bool renderTemplateFile(const QString &templatePath, QPrinter *printer);
    // Saved as LoomPdfFile::save does: the path changes only when the whole PDF is written.
    bool printTemplateFileToPdf(const QString &templatePath, const QString &pdfPath);
    void setPageSettings(QPrinter *printer, int reportPage);
    void drawBackground(QPainter *painter);
    void setBackgroundImage(QPixmap *image);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Field drawing helpers of the print job
    QVariant highlightingValue(LoomField &field, HighlightKind kind);
    // The painter takes the field's font and its text pen.
    void applyFieldFont(const LoomField &field);
    QPen borderPen(const LoomField &field) const;
    static QPen borderPenFrom(QPen pen, const LoomField &field);
    QPainter &reportPainter();
    float koefResW() const;
    float koefResH() const;
    void appendHtml(const QString &fragment);
    // A field that cannot be drawn fails the print job; the reason goes to the debug log.
    void failPrint(const QString &reason);
    QString html() const;

    // Data source; templates open their data sources only when the caller enables them.
    void setDataSourcesEnabled(bool enabled);
    void openDataSource(int reportPage);
    void setQueryOverride(const QString &sql);
    LoomSql *dataSource() const;

    // Layout: one pass over every report page; the first pass (draw off) counts the pages and
    // collects the row values, the second draws onto the target.
    void layoutPass(LoomRenderTarget *target, bool draw);
    void setPrintRange(int from, int to);
    bool isPageInRange(int page) const;
    void drawBand(LoomBand *band, int y, bool drawing);
    void collectBandValues(LoomBand *band);
    void drawField(LoomField &field, int bandTop, bool draw);
    void drawLineField(LoomField &field, int bandTop);

    // Field values
    QString expandText(LoomBand *band, const QString &text, bool expression, bool collect, const QString &format);
    QString fieldText(LoomField &field);
    bool isFieldVisible(LoomField *field);
    QString fieldValue(const QString &reference);
    QImage imageValue(const QString &reference);
    QImage askValueImage(QString reference);
    // The stored picture of an image field, decoded once per distinct picture.
    QImage storedPicture(const LoomField &field);
    QVariant variableValue(const QString &name) const;
    static QStringList splitExpression(const QString &text);
    static QString formatNumber(const QString &value, const QString &format);

    // Engine state
    OutputMode outputMode() const;
    void setOutputMode(OutputMode mode);
    int currentPageNo() const;
    int totalPageCount() const;
    int usableHeight() const;
    const LoomValueRegister &valueRegister() const;

    // Rows per report page, by report page index; filled by the data source or by the host.
    QList<int> recordCount;
    QList<LoomPage *> pageList;

signals:
    void setValue(int recNo, QString paramName, QVariant &paramValue, int reportPage);
    void setValueImage(int recNo, QString paramName, QImage &paramValue, int reportPage);
    void setField(LoomField &fieldObject);
    void setValueDiagram(Chart &chart);

public slots:
    void printPreview(QPrinter *printer);
    void exportTo();

private:
    enum class PreviewGeometry { Desktop, OwnGeometry };
    using LayoutPass = std::function<bool(LoomRenderTarget *target, bool draw)>;
    using PrinterJob = std::function<bool(QPrinter *printer)>;
    // Runs a print job on a printer it gives: one printer for every job, or a PDF file each.
    using JobOutput = std::function<bool(const PrinterJob &job)>;
    bool buildCheckedPages();
    bool runPrintJob(QPrinter *printer, bool firstPass, const LayoutPass &pass);
    bool runPreview(QPrinter *printer, bool maximum, QWidget *parentWidget, PreviewGeometry geometry);
    QList<QAction *> addExportActions(QWidget *dialog);
    static void selectPrinter(QPrinter &printer, const QString &printerName);
    static QString highlightKey(HighlightKind kind);
    QVariant evaluateHighlightRule(LoomField &field, HighlightKind kind, const QString &condition, QString rule);

    bool picturesAllowed();
    bool loadStreamedPage(std::unique_ptr<LoomPage> page, int reportPage);
    bool renderTemplateJobs(const QString &templatePath, const JobOutput &output);
    bool printTemplateFile(const QString &templatePath, const JobOutput &output);
    bool renderWithFirstPass(const QString &templatePath, QPrinter *printer);
    bool streamedPass(LoomPageReader &reader, LoomRenderTarget *target, bool draw, bool afterFirstPass);
    void layoutPassPage(int reportPage, bool draw);
    LoomPage *reportPageAt(int reportPage) const;
    void layoutReportPage(bool draw, int reportPage);
    void applyPageMetrics(int reportPage);
    void newPage(int &y, bool draw, bool title);
    void drawIfInRange(LoomBand *band, int y, bool draw);
    void printInFlow(BandType type, int &y, bool draw);
    void printReportTitle(int &y, bool draw);
    void printPageHeader(int &y, bool draw);
    void printMasterHeader(int &y, bool draw);
    void printPageFooter(bool draw);
    void printMasterFooter(int &y, bool draw);
    void printReportSummary(int &y, bool draw);
    void printDataSection(int &y, bool draw, int reportPage);
    void printGroups(int &y, bool draw, int reportPage);
    void printGroup(int &y, bool draw, int reportPage, const AggregateValue &first, int groupIndex);
    void printMasterData(int &y, bool draw, int reportPage);
    LoomBand *currentBand(BandType type) const;
    int templateHeightOf(BandType type) const;

    static QStringList splitPieces(const QString &text, bool expression);
    QString expandReference(const QString &piece, bool expression, bool collect, const QString &format);
    QString replaceVariables(QString piece) const;
    QString evaluateExpression(LoomBand *band, QString expression, const QString &format);
    static bool isAggregateArgument(const QString &precedingText);

    LoomRenderTarget *renderTarget = nullptr;
    QPixmap *backgroundImage = nullptr;
    QPainter painter;
    int recNo = 0;
    int lineCounter = 0;
    int reportNo = 0;
    float koefRes_h = 1.0f;
    float koefRes_w = 1.0f;
    int pageHeight = 0;
    int pageWidth = 0;
    int marginsLeft = 0;
    int marginsRight = 0;
    int marginsTop = 0;
    int marginsBottom = 0;
    int currentPage = 1;
    int totalPages = 0;
    int appliedOrientation = 0;
    // The last field font that applyFieldFont() set, and the painter's font it gave.
    QFont fieldFontSet;
    QFont painterFontSet;
    // The last text pen that applyFieldFont() made, with what it was made from.
    struct TextPen
    {
        int borderWidth = -1;
        QString borderStyle;
        QColor fontColor;
        QPen pen;
    } textPen;
    QPointer<QPrintPreviewWidget> previewWidget;
    QList<QAction *> previewActions;
    QDomDocument document;
    // The report page index of pageList's first page: not 0 while a template prints page by page.
    int firstPageIndex = 0;
    LoomPictureCache pictures;
    int fromPage = 0;
    int toPage = 0;
    QStringList groupValues;
    LoomSql *sqlSource = nullptr;
    QString queryOverride;
    bool dataSourcesEnabled = false;
    QString htmlText;
    OutputMode mode = Printer;
    LoomValueRegister registers;
    bool pageScaleValid = true;
    bool pageSetupFailed = false;
    QString scriptFieldName;
};

#endif
