#ifndef LOOMVALUEREGISTER_H
#define LOOMVALUEREGISTER_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

// One registered field value of a data row.
struct AggregateValue
{
    QString name;
    QVariant value;
    int recNo = 0;
    int reportNo = 0;
};

// Row values collected while a report is laid out, the source of aggregates, line counts and groups,
// and the record numbers of the group being printed. Each engine owns its own register. The values
// are indexed by name and row, so that a band's cost grows linearly with its rows.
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

    // The records of the group being printed, in ascending order; empty outside groups.
    const QList<int> &groupRecords() const;
    void setGroupRecords(const QList<int> &records);
    bool isGroupRecord(int recNo) const;

private:
    struct RowKey
    {
        int reportNo;
        int recNo;
        bool operator==(const RowKey &other) const { return reportNo == other.reportNo && recNo == other.recNo; }
    };
    friend uint qHash(const RowKey &key, uint seed) { return qHash(qMakePair(key.reportNo, key.recNo), seed); }

    QVector<AggregateValue> values;
    QHash<QString, QVector<int>> indicesByName;
    QHash<QString, QSet<RowKey>> rowsByName;
    QHash<int, int> highestRecord;
    QList<int> groupList;
    QSet<int> groupSet;
};

#endif
