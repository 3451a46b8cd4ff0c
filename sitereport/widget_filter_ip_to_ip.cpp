#include "widget_filter_ip_to_ip.h"

#include "ReportIpv4.h"
#include "ui_widget_filter_range.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

widget_filter_ip_to_ip::widget_filter_ip_to_ip(QWidget *parent)
    : RangeFilterPanel(parent, QStringLiteral("widget_filter_ip_to_ip"), tr("Insert Filter From Ip To Ip"),
                       tr("example: 192.168.1.20-192.168.1.35"))
{
    // Accepts 0-199 with up to three digits, then 200-249 and 250-255; 256 matches none of the
    // three.
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QRegularExpression address(QStringLiteral("^") + octet + QStringLiteral("(\\.") + octet
                                     + QStringLiteral(")(\\.") + octet + QStringLiteral(")(\\.") + octet
                                     + QStringLiteral(")$"));
    auto *validator = new QRegularExpressionValidator(address, this);
    ui->FilterFrom->setValidator(validator);
    ui->FilterTo->setValidator(validator);
}

void widget_filter_ip_to_ip::GetFilterRange(QHostAddress *from, QHostAddress *to) const
{
    if (!BothFilled())
        return;
    from->setAddress(ReportIpv4::Number(FromText()));
    to->setAddress(ReportIpv4::Number(ToText()));
}

bool widget_filter_ip_to_ip::IsRangeValid(const QString &from, const QString &to) const
{
    bool fromOk = false;
    bool toOk = false;
    const quint32 first = ReportIpv4::Number(from, &fromOk);
    const quint32 last = ReportIpv4::Number(to, &toOk);
    return fromOk && toOk && first <= last;
}
