#include "widget_filter_id_to_id.h"

#include "ui_widget_filter_range.h"

#include <QIntValidator>

namespace {
const int LowestDeviceId = 1;
const int HighestDeviceId = 65535;

// The field's validator lets a number above the highest ID stand while it is typed; only a whole
// device ID may bound the range.
bool IsDeviceId(const QString &text)
{
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok && id >= LowestDeviceId && id <= HighestDeviceId;
}
} // namespace

widget_filter_id_to_id::widget_filter_id_to_id(QWidget *parent)
    : RangeFilterPanel(parent, QStringLiteral("widget_filter_id_to_id"), tr("Insert Filter From Id To Id"),
                       tr("example: 50-205"))
{
    ui->FilterFrom->setValidator(new QIntValidator(LowestDeviceId, HighestDeviceId, this));
    ui->FilterTo->setValidator(new QIntValidator(LowestDeviceId, HighestDeviceId, this));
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
    return IsDeviceId(from) && IsDeviceId(to) && from.toInt() <= to.toInt();
}
