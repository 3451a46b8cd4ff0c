#ifndef LOOMFIELD_H
#define LOOMFIELD_H

#include "graphparam.h"
#include "loom_types.h"

#include <QByteArray>
#include <QColor>
#include <QDomElement>
#include <QFont>
#include <QRect>
#include <QString>
#include <QXmlStreamAttributes>

class LoomBand;
class LoomReport;

// One field of a band: a label, picture, shape, line, diagram or barcode.
class LoomField
{
public:
    LoomField();

    void loadFromElement(LoomReport *reportEngine, const QDomElement &element);
    // The field's own attributes; a diagram that fills its data takes its items by addGraphItem().
    void load(LoomReport *reportEngine, const QXmlStreamAttributes &attributes);
    // True when a text that the engine expands (value, printing condition, highlighting rules) may
    // refer to values or variables: the print then wants a first layout pass.
    bool refersToValues() const;
    bool readsGraphItems() const;
    void addGraphItem(const QXmlStreamAttributes &item);
    void setDefaultFontColor(const QColor &color);
    void setDefaultBackgroundColor(const QColor &color);
    void setPrintedTop(int top);
    void refreshGraphValues();
    void applyHighlighting();

    // HTML export: the style attribute of a label, and the fragments of a label and an image.
    QString getHTMLStyle() const;
    QString htmlLabelFragment(const QString &text) const;
    QString htmlImageFragment() const;

    QString name;
    QString value;
    QRect rect;
    QColor borderTop;
    QColor borderBottom;
    QColor borderLeft;
    QColor borderRight;
    QColor borderColor;
    QColor fontColor;
    QColor backgroundColor;
    int borderWidth = 1;
    int autoHeight = 0;
    int textWrap = 1;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString borderStyle;
    QFont font;
    FieldType fieldType = FieldType::Label;
    QString formatString;
    QString highlighting;
    QString imgFormat;
    QString printing;
    int barcodeType = 13;
    int barcodeFrameType = 0;
    int ignoreAspectRatio = 1;
    QByteArray picture;
    LoomBand *parentBand = nullptr;
    int lineStartX = 0;
    int lineEndX = 0;
    int lineStartY = 0;
    int lineEndY = 0;
    int arrowStart = 0;
    int arrowEnd = 0;
    int showGrid = 1;
    int showLegend = 1;
    int showCaption = 1;
    int showGraphCaption = 1;
    int showPercent = 1;
    int autoFillData = 0;
    QString caption;
    GraphParamList graphList;
    QColor defaultFontColor;
    QColor defaultBackgroundColor;
    int recNo = 0;
    int reportNo = 0;
    int printedTop = 0;
    LoomReport *engine = nullptr;
    // Literal fields print their value as it stands: no references, no expressions, no format.
    int literal = 0;

private:
    void setAttributeDefaults();
    void applyOwnFormatting();
    double expandedGraphValue(const QString &formula) const;
    QString htmlPosition() const;
    QString htmlAlignment() const;
};

#endif
