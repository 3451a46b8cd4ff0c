#ifndef LOOMVALUEREGISTER_H
#define LOOMVALUEREGISTER_H

#include <QList>
#include <QString>
#include <QVariant>

// One registered field value of a data row.
struct AggregateValue
{
    QString name;
    QVariant value;
    int recNo = 0;
    int reportNo = 0;
};

// Row values collected while a report is laid out, the source of aggregates, line counts and groups,
// and the record numbers of the group being printed. Each engine owns its own register.
class LoomValueRegister
{
public:
    enum AggregateKind { Sum = 0, Avg = 1, Count = 2, Max = 3, Min = 4 };

    void clear();
    bool isEmpty() const;
    int size() const;
    const AggregateValue &at(int index) const;
    void add(const QString &name, const QVariant &value, int recNo, int reportNo);
    int lineCount(int reportNo) const;
    QList<int> recordsOfValue(const QString &name, int reportNo, const QString &valueText) const;
    QVariant aggregate(int kind, const QString &name, bool inGroup) const;

    QList<int> groupRecords;

private:
    QList<AggregateValue> values;
};

#endif
