#include "widget_filter_id_to_id.h"

#include "ui_widget_filter_range.h"

#include <QIntValidator>

widget_filter_id_to_id::widget_filter_id_to_id(QWidget *parent)
    : RangeFilterPanel(parent, QStringLiteral("widget_filter_id_to_id"), tr("Insert Filter From Id To Id"),
                       tr("example: 50-205"))
{
    ui->FilterFrom->setValidator(new QIntValidator(1, 65535, this));
    ui->FilterTo->setValidator(new QIntValidator(1, 65535, this));
}

void widget_filter_id_to_id::GetFilterRange(quint16 *from, quint16 *to) const
{
    if (!BothFilled())
        return;
    *from = quint16(FromText().toInt());
    *to = quint16(ToText().toInt());
}

bool widget_filter_id_to_id::IsRangeValid(const QString &from, const QString &to) const
{
    return !from.isEmpty() && !to.isEmpty() && from.toInt() <= to.toInt();
}
