#include "loomvalueregister.h"

void LoomValueRegister::clear()
{
    values.clear();
    groupRecords.clear();
}

bool LoomValueRegister::isEmpty() const
{
    return values.isEmpty();
}

int LoomValueRegister::size() const
{
    return values.size();
}

const AggregateValue &LoomValueRegister::at(int index) const
{
    return values.at(index);
}

void LoomValueRegister::add(const QString &name, const QVariant &value, int recNo, int reportNo)
{
    for (const AggregateValue &entry : values) {
        if (entry.reportNo == reportNo && entry.recNo == recNo && entry.name == name)
            return;
    }
    values.append(AggregateValue{name, value, recNo, reportNo});
}

int LoomValueRegister::lineCount(int reportNo) const
{
    int highest = -1;
    for (const AggregateValue &entry : values) {
        if (entry.reportNo == reportNo && entry.recNo > highest)
            highest = entry.recNo;
    }
    return highest < 0 ? 1 : highest + 1;
}

QList<int> LoomValueRegister::recordsOfValue(const QString &name, int reportNo, const QString &valueText) const
{
    QList<int> records;
    for (const AggregateValue &entry : values) {
        if (entry.name == name && entry.reportNo == reportNo && entry.value.toString() == valueText)
            records.append(entry.recNo);
    }
    return records;
}

QVariant LoomValueRegister::aggregate(int kind, const QString &name, bool inGroup) const
{
    if (values.isEmpty())
        return 0;
    const bool groupFilter = inGroup && !groupRecords.isEmpty();
    int count = 0;
    double sum = 0.0;
    double maximum = 0.0;
    double minimum = 0.0;
    for (const AggregateValue &entry : values) {
        if (entry.name != name)
            continue;
        const QString text = entry.value.toString();
        if (groupFilter ? !groupRecords.contains(entry.recNo) : text.isEmpty())
            continue;
        const double number = text.toDouble();
        ++count;
        sum += number;
        if (number > maximum)
            maximum = number;
        if (number < minimum)
            minimum = number;
    }
    switch (kind) {
    case Sum: return sum;
    case Avg: return count > 0 ? QVariant(sum / count) : QVariant(0);
    case Count: return count;
    case Max: return maximum;
    case Min: return minimum;
    default: return 0;
    }
}
