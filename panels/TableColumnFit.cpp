#include "TableColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QVector>

#include <numeric>

namespace {

// Narrows the widest column that is still above its floor, a pixel at a time, until the widths
// fit the room or every column is at its floor.
void GiveWay(QList<int> &widths, const QList<int> &floors, int room)
{
    int excess = std::accumulate(widths.begin(), widths.end(), 0) - room;
    while (excess > 0) {
        int widest = -1;
        for (int column = 0; column < widths.size(); ++column)
            if (widths.at(column) > floors.at(column) && (widest < 0 || widths.at(column) > widths.at(widest)))
                widest = column;
        if (widest < 0)
            return;
        --widths[widest];
        --excess;
    }
}

// The room in which elidedText gives the whole title back: the title's advance, or a pixel or two
// more, as the advance is rounded and the comparison exact. A title with length variants (split by
// U+009C) comes back as its first variant that fits, so it is whole once the first one fits; the
// widest variant's width, plus the rounding, bounds the search.
int TitleRoom(const QFontMetrics &metrics, const QString &title, Qt::TextElideMode mode)
{
    const QStringList variants = title.split(QChar(0x9c));
    const QString &whole = variants.constFirst();
    int widest = 0;
    for (const QString &variant : variants)
        widest = qMax(widest, qMax(metrics.size(0, variant).width(), metrics.horizontalAdvance(variant) + 1));
    int room = metrics.horizontalAdvance(whole);
    while (room < widest && metrics.elidedText(title, mode, room) != whole)
        ++room;
    return room;
}

// The width at which the header draws the whole title: its size hint, or more where the header
// would still elide the title at that width. The header elides a title with its own font to its
// label's room less a header margin on either side.
int TitleWidth(const QHeaderView *header, int column)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, header->sectionSizeHint(column), header->height());
    option.section = column;
    option.text = header->model()->headerData(column, Qt::Horizontal).toString();
    const QStyle *style = header->style();
    const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int frame = option.rect.width() - label.width() + 2 * margin;
    return qMax(option.rect.width(), TitleRoom(option.fontMetrics, option.text, header->textElideMode()) + frame);
}

} // namespace

void TableColumnFit::Install(QTableWidget *table, const QList<int> &widths)
{
    auto *fit = table->findChild<TableColumnFit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit)
        fit = new TableColumnFit(table, widths);
    fit->designed = widths;
    fit->Fit();
}

TableColumnFit::TableColumnFit(QTableWidget *table, const QList<int> &widths)
    : QObject(table), table(table), designed(widths)
{
    table->viewport()->installEventFilter(this);
    const QAbstractItemModel *model = table->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TableColumnFit::FitLater);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TableColumnFit::FitLater);
    connect(model, &QAbstractItemModel::dataChanged, this, &TableColumnFit::FitLater);
    connect(model, &QAbstractItemModel::modelReset, this, &TableColumnFit::FitLater);
}

bool TableColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        Fit();
    return QObject::eventFilter(watched, event);
}

void TableColumnFit::FitLater()
{
    if (fitPending)
        return;
    fitPending = true;
    QMetaObject::invokeMethod(this, &TableColumnFit::Fit, Qt::QueuedConnection);
}

void TableColumnFit::Fit()
{
    fitPending = false;
    const QHeaderView *header = table->horizontalHeader();
    // The widest text of the rows (Qt reads up to the header's precision, a thousand rows).
    const QAbstractItemView *view = table;
    const int columns = qMin(designed.size(), table->columnCount());
    const int least = header->minimumSectionSize();
    QList<int> titles;
    QList<int> texts;
    QList<int> wholes;
    QList<int> widths;
    for (int column = 0; column < columns; ++column) {
        titles << TitleWidth(header, column);
        texts << (table->rowCount() > 0 ? qMax(least, view->sizeHintForColumn(column)) : least);
        wholes << qMax(titles.last(), texts.last());
        widths << qMax(designed.at(column), wholes.last());
    }
    const int room = table->viewport()->width();
    GiveWay(widths, wholes, room);
    GiveWay(widths, texts, room);
    GiveWay(widths, QVector<int>(columns, least).toList(), room);
    for (int column = 0; column < columns; ++column) {
        table->setColumnWidth(column, widths.at(column));
        if (QTableWidgetItem *title = table->horizontalHeaderItem(column))
            title->setToolTip(widths.at(column) < titles.at(column) ? title->text() : QString());
    }
}
