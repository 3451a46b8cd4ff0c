/*
 * Stores each field value once per name, report and record, in arrival order, with indexes beside
 * it. For each name there is a list of positions in the value vector and a set of (report, record)
 * keys that rejects duplicates, and for each report the highest record seen. Line counts, value
 * lookups and aggregates read these indexes instead of scanning every value. The group records are
 * kept both sorted and as a set, and narrow aggregates to the group being printed. clear() resets
 * all of them together, the group included.
 */
#include "loomvalueregister.h"

#include <algorithm>

void LoomValueRegister::clear()
{
    values.clear();
    indicesByName.clear();
    rowsByName.clear();
    highestRecord.clear();
    setGroupRecords({});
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
    // A second value for the same name, report and record is dropped, so the first registration
    // wins.
    QSet<RowKey> &rows = rowsByName[name];
    const RowKey key{reportNo, recNo};
    if (rows.contains(key))
        return;
    rows.insert(key);
    // The position is taken before the append, so it points at the entry appended on the next
    // line.
    indicesByName[name].append(values.size());
    values.append(AggregateValue{name, value, recNo, reportNo});
    auto highest = highestRecord.find(reportNo);
    if (highest == highestRecord.end())
        highestRecord.insert(reportNo, recNo);
    else if (recNo > *highest)
        *highest = recNo;
}

int LoomValueRegister::lineCount(int reportNo) const
{
    const int highest = highestRecord.value(reportNo, -1);
    // Record numbers count from zero: a highest record of 4 gives 5 lines, and a report with no
    // values still counts as one line.
    return highest < 0 ? 1 : highest + 1;
}

QList<int> LoomValueRegister::recordsOfValue(const QString &name, int reportNo, const QString &valueText) const
{
    QList<int> records;
    for (const int index : indicesByName.value(name)) {
        const AggregateValue &entry = values.at(index);
        if (entry.reportNo == reportNo && entry.value.toString() == valueText)
            records.append(entry.recNo);
    }
    return records;
}

QVariant LoomValueRegister::aggregate(int kind, const QString &name, bool inGroup) const
{
    // With nothing registered at all, every kind yields 0.
    if (values.isEmpty())
        return 0;
    // Inside a group, membership alone decides which values count, empty ones included; outside a
    // group, empty texts are skipped. An inGroup request made while no group records are set falls
    // back to the outside rule.
    const bool groupFilter = inGroup && !groupList.isEmpty();
    int count = 0;
    double sum = 0.0;
    double maximum = 0.0;
    double minimum = 0.0;
    for (const int index : indicesByName.value(name)) {
        const AggregateValue &entry = values.at(index);
        const QString text = entry.value.toString();
        if (groupFilter ? !groupSet.contains(entry.recNo) : text.isEmpty())
            continue;
        // Text that is not a number adds 0 but is still counted: values 4, "x" and 8 give sum 12,
        // count 3 and average 4.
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

const QList<int> &LoomValueRegister::groupRecords() const
{
    return groupList;
}

void LoomValueRegister::setGroupRecords(const QList<int> &records)
{
    groupList = records;
    // The sort makes groupRecords() ascending; the set gives the constant-time lookups that
    // aggregate and isGroupRecord use.
    std::sort(groupList.begin(), groupList.end());
    groupSet = QSet<int>(groupList.begin(), groupList.end());
}

bool LoomValueRegister::isGroupRecord(int recNo) const
{
    return groupSet.contains(recNo);
}
