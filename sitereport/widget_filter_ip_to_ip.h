#ifndef WIDGET_FILTER_IP_TO_IP_H
#define WIDGET_FILTER_IP_TO_IP_H

#include "RangeFilterPanel.h"

class QHostAddress;

// The report filter's range of IPv4 addresses, compared as unsigned numbers.
class widget_filter_ip_to_ip : public RangeFilterPanel
{
    Q_OBJECT
public:
    explicit widget_filter_ip_to_ip(QWidget *parent);

    // Both bounds, written only when both fields hold text.
    void GetFilterRange(QHostAddress *from, QHostAddress *to) const;

protected:
    bool IsRangeValid(const QString &from, const QString &to) const override;
};

#endif
