#ifndef WIDGET_FILTER_ID_TO_ID_H
#define WIDGET_FILTER_ID_TO_ID_H

#include "RangeFilterPanel.h"

// The report filter's range of device IDs.
class widget_filter_id_to_id : public RangeFilterPanel
{
    Q_OBJECT
public:
    explicit widget_filter_id_to_id(QWidget *parent);

    // Both bounds, written only when both fields hold text.
    void GetFilterRange(quint16 *from, quint16 *to) const;

protected:
    bool IsRangeValid(const QString &from, const QString &to) const override;
};

#endif
