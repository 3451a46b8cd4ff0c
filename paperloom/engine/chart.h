/*
 * Declares the chart widget and its stream operators. The private draw helpers take the margins
 * and plot height that paintChart computes and are called only from it.
 */
#ifndef CHART_H
#define CHART_H

#include "graphparam.h"

#include <QDataStream>
#include <QDomNode>
#include <QVariant>
#include <QWidget>

class QPainter;

// The bar chart of a diagram field: caption, bars with their legend, value labels, axes and grid,
// scaled like the rest of the page.
class Chart : public QWidget
{
    Q_OBJECT
public:
    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    void setParams(bool drawGrid, bool drawHistory, bool drawCaption, bool drawGraphCaption, bool showPercent,
                   const QString &caption, bool autoFillData);
    void setScaling(float koefResW, float koefResH, float left, float top);
    void clearData();
    void addGraph(const GraphParam &item, float scaleMaximum);
    GraphParamList graphParamList() const;
    QVariant param(int index) const;
    void loadXml(const QDomNode &node);
    void paintChart(QPainter *painter);
    void storeProperties();
    void loadProperties();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCaption(QPainter *painter, QFont &font, int captionH);
    void drawBars(QPainter *painter, int leftSpace, int areaH, int rightSpace, int bottomSpace);
    void drawValueLabels(QPainter *painter, int leftSpace, int areaH, int rightSpace, int bottomSpace);
    void drawAxes(QPainter *painter, int captionH, int leftSpace, int rightSpace, int bottomSpace);
    void drawGrid(QPainter *painter, int leftSpace, int areaH, int rightSpace, int bottomSpace);
    int barWidth(int leftSpace, int rightSpace) const;

    // Bars in drawing order, left to right. addGraph sets each relativeValue.
    GraphParamList listOfGraph;
    QString m_caption;
    bool m_drawGrid = true;
    bool m_drawHistory = true;
    bool m_drawCaption = true;
    bool m_drawGraphCaption = true;
    bool m_showPercent = true;
    bool m_autoFillData = false;
    // Matches what setParams sets when the legend is on.
    int m_rightSpaceWidth = 110;
    int m_bottomSpaceHeight = 10;
    int m_captionHeight = 0;
    // Multiplier for the plot height: scaleMaximum over the largest value, or 1.
    float m_correctValue = 1.0f;
    // Resolution factors that multiply every fixed layout unit, vertically and horizontally.
    float m_koefRes_h = 1.0f;
    float m_koefRes_w = 1.0f;
    // Page offset added to every drawn position.
    float m_left = 0.0f;
    float m_top = 0.0f;
};

QDataStream &operator<<(QDataStream &stream, const Chart &chart);
QDataStream &operator>>(QDataStream &stream, Chart &chart);

#endif
