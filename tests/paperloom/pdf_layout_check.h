#ifndef PDF_LAYOUT_CHECK_H
#define PDF_LAYOUT_CHECK_H

// Checks a printed report against the template it was printed from: every word's box, as
// pdftotext -bbox-layout reads it, must lie inside a label cell of its page whose text holds the
// word, no two words may cover each other, and no text may be cut (an ellipsis).

#include "loom_test_support.h"

#include <QDomDocument>
#include <QFile>
#include <QRectF>
#include <QVector>

namespace PdfLayoutCheck {

struct Word
{
    QRectF box;  // points, from the page's top left
    QString text;
};

struct Cell
{
    QRectF box;  // points, from the page's top left
    QString text;
};

// The engine's page: A4 with margins of 10.01 mm around 760 by 1108 template units.
constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double MarginPoints = 10.01 * PointsPerMm;
constexpr double PointsPerUnitAcross = (210.0 - 2 * 10.01) * PointsPerMm / 760.0;
constexpr double PointsPerUnitDown = (297.0 - 2 * 10.01) * PointsPerMm / 1108.0;
constexpr int UsableHeightUnits = 1108;
// A word's box holds the font's whole ascent and descent; letters stay well inside it.
constexpr double InkShrink = 0.2;
constexpr double AcrossTolerance = 1.0;
constexpr double DownTolerance = 2.0;

inline QVector<QVector<Word>> pdfWords(const QString &pdf)
{
    bool ok = false;
    const QString xml = loomRunTool(QStringLiteral("pdftotext"), {"-bbox-layout", pdf, "-"}, &ok);
    QVector<QVector<Word>> pages;
    QDomDocument document;
    if (!ok || !document.setContent(xml))
        return pages;
    const QDomNodeList pageNodes = document.elementsByTagName(QStringLiteral("page"));
    for (int p = 0; p < pageNodes.size(); ++p) {
        QVector<Word> words;
        const QDomNodeList wordNodes = pageNodes.at(p).toElement().elementsByTagName(QStringLiteral("word"));
        for (int w = 0; w < wordNodes.size(); ++w) {
            const QDomElement word = wordNodes.at(w).toElement();
            const QPointF topLeft(word.attribute("xMin").toDouble(), word.attribute("yMin").toDouble());
            const QPointF bottomRight(word.attribute("xMax").toDouble(), word.attribute("yMax").toDouble());
            words.append({QRectF(topLeft, bottomRight), word.text()});
        }
        pages.append(words);
    }
    return pages;
}

// Where the engine puts a band: the title band at the top of the first page, the master header
// under it (at the top of later pages), the page footer at the bottom.
inline int bandTop(const QDomElement &band, int page, int titleHeight)
{
    const QString type = band.attribute(QStringLiteral("type"));
    if (type == QLatin1String("ReportTitle"))
        return 0;
    if (type == QLatin1String("PageFooter"))
        return UsableHeightUnits - band.attribute(QStringLiteral("height")).toInt();
    return page == 0 ? titleHeight : 0;
}

inline QVector<QVector<Cell>> templateCells(const QString &templatePath)
{
    QVector<QVector<Cell>> pages;
    QFile file(templatePath);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return pages;
    const QDomNodeList reportPages = document.documentElement().elementsByTagName(QStringLiteral("Report"));
    int titleHeight = 0;
    for (int p = 0; p < reportPages.size(); ++p) {
        QVector<Cell> cells;
        for (QDomElement band = reportPages.at(p).firstChildElement(QStringLiteral("ReportBand")); !band.isNull();
             band = band.nextSiblingElement(QStringLiteral("ReportBand"))) {
            if (band.attribute(QStringLiteral("type")) == QLatin1String("ReportTitle"))
                titleHeight = band.attribute(QStringLiteral("height")).toInt();
            const int top = bandTop(band, p, titleHeight);
            for (QDomElement field = band.firstChildElement(QStringLiteral("TContainerField")); !field.isNull();
                 field = field.nextSiblingElement(QStringLiteral("TContainerField"))) {
                if (field.attribute(QStringLiteral("type")) != QLatin1String("label"))
                    continue;
                const double left = field.attribute(QStringLiteral("left")).toInt();
                const double fieldTop = top + field.attribute(QStringLiteral("top")).toInt();
                const QRectF box(MarginPoints + left * PointsPerUnitAcross, MarginPoints + fieldTop * PointsPerUnitDown,
                                 field.attribute(QStringLiteral("width")).toInt() * PointsPerUnitAcross,
                                 field.attribute(QStringLiteral("height")).toInt() * PointsPerUnitDown);
                cells.append({box, field.attribute(QStringLiteral("value"))});
            }
        }
        pages.append(cells);
    }
    return pages;
}

inline QRectF inkOf(const QRectF &box)
{
    const double shrink = box.height() * InkShrink;
    return box.adjusted(0.2, shrink, -0.2, -shrink);
}

inline bool holds(const Cell &cell, const Word &word)
{
    const QRectF room = cell.box.adjusted(-AcrossTolerance, -DownTolerance, AcrossTolerance, DownTolerance);
    QString text = word.text;
    text.remove(QChar(0x2026));
    return cell.text.contains(text) && room.contains(word.box);
}

inline QString described(const Word &word, int page)
{
    return QStringLiteral("page %1 \"%2\" at (%3, %4)-(%5, %6)")
        .arg(page + 1)
        .arg(word.text)
        .arg(word.box.left(), 0, 'f', 1)
        .arg(word.box.top(), 0, 'f', 1)
        .arg(word.box.right(), 0, 'f', 1)
        .arg(word.box.bottom(), 0, 'f', 1);
}

// Every fault found, one line each; empty when the print is as designed.
inline QStringList faults(const QString &pdf, const QString &templatePath)
{
    const QVector<QVector<Word>> pages = pdfWords(pdf);
    const QVector<QVector<Cell>> cells = templateCells(templatePath);
    QStringList found;
    if (pages.isEmpty() || pages.size() != cells.size())
        return {QStringLiteral("%1 printed pages for %2 template pages").arg(pages.size()).arg(cells.size())};
    for (int p = 0; p < pages.size(); ++p) {
        const QVector<Word> &words = pages.at(p);
        if (words.isEmpty())
            found << QStringLiteral("page %1 is empty").arg(p + 1);
        for (int i = 0; i < words.size(); ++i) {
            const Word &word = words.at(i);
            if (word.text.contains(QChar(0x2026)))
                found << QStringLiteral("cut: ") + described(word, p);
            if (std::none_of(cells.at(p).begin(), cells.at(p).end(),
                             [&](const Cell &cell) { return holds(cell, word); }))
                found << QStringLiteral("outside its cell: ") + described(word, p);
            for (int j = i + 1; j < words.size(); ++j) {
                if (inkOf(word.box).intersects(inkOf(words.at(j).box)))
                    found << QStringLiteral("overlap: %1 and %2").arg(described(word, p), described(words.at(j), p));
            }
        }
    }
    return found;
}

} // namespace PdfLayoutCheck

#endif
