#ifndef LOOM_TEST_SUPPORT_H
#define LOOM_TEST_SUPPORT_H

// Shared fixtures of the report engine tests: a host that answers field values,
// a target that records what the layout draws, and template loading from text.

#include "loomband.h"
#include "loomfield.h"
#include "loompage.h"
#include "loomrendertarget.h"
#include "loomreport.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// Answers setValue from a table of (row, name) -> value; a row of -1 answers every row.
class LoomTestHost
{
public:
    explicit LoomTestHost(LoomReport &engine)
    {
        QObject::connect(&engine, &LoomReport::setValue, [this](int recNo, QString name, QVariant &value, int) {
            asked.append(name);
            if (values.contains({recNo, name}))
                value = values.value({recNo, name});
            else if (values.contains({-1, name}))
                value = values.value({-1, name});
        });
    }
    void set(const QString &name, const QVariant &value, int recNo = -1) { values.insert({recNo, name}, value); }

    QHash<QPair<int, QString>, QVariant> values;
    QStringList asked;
};

// Records every sheet, measuring and drawing call; a label with autoHeight 1 grows its band to
// its own template height when measured.
class LoomRecordingTarget : public LoomRenderTarget
{
public:
    void beginReportPage(LoomReport &engine, int reportPage) override
    {
        events.append(QStringLiteral("begin %1 page %2").arg(reportPage).arg(engine.currentPageNo()));
    }
    void startSheet(LoomReport &engine) override
    {
        events.append(QStringLiteral("sheet after %1").arg(engine.currentPageNo()));
    }
    void measureField(LoomReport &, LoomField &field, int) override
    {
        if (field.autoHeight == 1 && field.rect.height() > field.parentBand->height)
            field.parentBand->height = field.rect.height();
    }
    void drawField(LoomReport &engine, LoomField &field, int bandTop) override
    {
        const QString text = engine.fieldText(field);
        events.append(QStringLiteral("p%1 y%2 %3").arg(engine.currentPageNo()).arg(bandTop).arg(text));
    }
    void drawLineField(LoomReport &engine, LoomField &, int bandTop) override
    {
        events.append(QStringLiteral("p%1 y%2 line").arg(engine.currentPageNo()).arg(bandTop));
    }

    QStringList drawn() const
    {
        QStringList fields;
        for (const QString &event : events) {
            if (event.startsWith(QLatin1Char('p')))
                fields.append(event);
        }
        return fields;
    }

    QStringList events;
};

inline bool loomLoadText(LoomReport &engine, const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return false;
    return engine.loadReportFromDocument(document);
}

// Both layout passes, as a print job runs them.
inline void loomRunLayout(LoomReport &engine, LoomRenderTarget &target)
{
    engine.layoutPass(&target, false);
    engine.layoutPass(&target, true);
}

// Runs an outside tool and returns what it printed; ok tells whether it ran and succeeded.
inline QString loomRunTool(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
                       && process.exitCode() == 0;
    if (ok)
        *ok = finished;
    return finished ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// What keeps a PDF file from being one document that a strict reader takes as it is: another
// header, a last startxref that does not point at the cross-reference table, or qpdf's check
// failing. Empty when nothing does.
inline QString loomPdfStructureFault(const QString &pdfPath)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    const QByteArray pdf = file.readAll();
    const int headers = pdf.count("%PDF-");
    if (headers != 1 || !pdf.startsWith("%PDF-"))
        return QStringLiteral("%1 headers").arg(headers);
    const QRegularExpression trailer(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch last = trailer.match(QString::fromLatin1(pdf.right(64)));
    if (!last.hasMatch())
        return QStringLiteral("no startxref at the end");
    const int offset = last.captured(1).toInt();
    if (pdf.mid(offset, 4) != "xref")
        return QStringLiteral("startxref %1 points at \"%2\"").arg(offset).arg(QString::fromLatin1(pdf.mid(offset, 9)));
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdfPath});
    if (!check.waitForFinished(30000) || check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return QStringLiteral("qpdf --check: ") + QString::fromUtf8(check.readAll() + check.readAllStandardError());
    return QString();
}

// Renders one page of a PDF file into a picture, grey unless asked for colour.
inline QImage loomRenderPdfPage(const QString &pdfPath, int page, int dpi, bool colour = false)
{
    const QString root = pdfPath + QStringLiteral(".page");
    QStringList arguments = {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                             "-png", "-singlefile", pdfPath, root};
    if (!colour)
        arguments.prepend(QStringLiteral("-gray"));
    bool ok = false;
    loomRunTool(QStringLiteral("pdftoppm"), arguments, &ok);
    return ok ? QImage(root + QStringLiteral(".png")) : QImage();
}

// The grey level of a rendered A4 page at a point given in template units of the usable area
// (margins of 40 units).
inline int loomGreyAt(const QImage &page, double x, double y)
{
    const double scale = page.width() / 840.0;
    return qGray(page.pixel(int((40 + x) * scale), int((40 + y) * scale)));
}

#endif
