#ifndef APPLY_RULE_DATA_H
#define APPLY_RULE_DATA_H

#include "QueltDevice_FileManager.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>

// What an options dialog holds and would hand over at Apply: its device image and the local copy
// of each of its files, compared byte by byte.
namespace ApplyRule {

// A byte of the data: of the image (empty file name) or of a file, at an offset.
using Place = std::pair<QString, int>;
using Places = std::set<Place>;

struct DeviceData
{
    QByteArray image;
    QMap<QString, QByteArray> files;

    static DeviceData Of(const unsigned char *image, uint32_t size, const QueltDevice_FileManager *fileManager)
    {
        DeviceData data;
        data.image = QByteArray(reinterpret_cast<const char *>(image), int(size));
        if (!fileManager)
            return data;
        for (quint8 index = 0; index < fileManager->Get_NumberOfFiles(); ++index) {
            const QString name = fileManager->Get_FileNameFromIndex(index);
            QByteArray local;
            QByteArray remote;
            fileManager->Get_File_Copy(name, true, false, local, remote);
            data.files.insert(name, local);
        }
        return data;
    }
};

inline void AddDifferences(Places &places, const QString &file, const QByteArray &a, const QByteArray &b)
{
    const int common = qMin(a.size(), b.size());
    for (int offset = 0; offset < common; ++offset)
        if (a.at(offset) != b.at(offset))
            places.insert({file, offset});
    for (int offset = common; offset < qMax(a.size(), b.size()); ++offset)
        places.insert({file, offset});
}

// Every byte where the two differ; a file that one of them lacks counts whole.
inline Places Differences(const DeviceData &a, const DeviceData &b)
{
    Places places;
    AddDifferences(places, QString(), a.image, b.image);
    QStringList names = a.files.keys() + b.files.keys();
    names.removeDuplicates();
    for (const QString &name : qAsConst(names))
        AddDifferences(places, name, a.files.value(name), b.files.value(name));
    return places;
}

// The bytes that took two or more values over the snapshots that follow the first write (each
// differs from that first written one in one of them); the snapshots before it hold what the
// device holds, and the first write may have rewritten more than its own field.
inline Places Varying(const QList<DeviceData> &snapshots, const DeviceData &held)
{
    int first = 0;
    while (first < snapshots.size() && Differences(snapshots.at(first), held).empty())
        ++first;
    Places places;
    for (int i = first + 1; i < snapshots.size(); ++i)
        for (const Place &place : Differences(snapshots.at(first), snapshots.at(i)))
            places.insert(place);
    return places;
}

// "image 0x1f0-0x1f3, 0x200; users_table 0xa4" for reports: at most a few ranges a region.
inline QString Describe(const Places &places)
{
    constexpr int ShownRanges = 6;
    QStringList regions;
    auto run = places.begin();
    while (run != places.end()) {
        const QString region = run->first;
        QStringList ranges;
        int bytes = 0;
        for (; run != places.end() && run->first == region; ++run) {
            auto last = run;
            while (std::next(last) != places.end() && std::next(last)->first == region
                   && std::next(last)->second == last->second + 1)
                ++last;
            bytes += last->second - run->second + 1;
            if (ranges.size() < ShownRanges)
                ranges << (last == run ? QStringLiteral("0x%1").arg(run->second, 0, 16)
                                       : QStringLiteral("0x%1-0x%2").arg(run->second, 0, 16).arg(last->second, 0, 16));
            else if (ranges.size() == ShownRanges)
                ranges << QStringLiteral("...");
            run = last;
        }
        regions << (region.isEmpty() ? QStringLiteral("image") : region) + QLatin1Char(' ')
                       + ranges.join(QStringLiteral(", ")) + QStringLiteral(" (%1 bytes)").arg(bytes);
    }
    return regions.join(QStringLiteral("; "));
}

} // namespace ApplyRule

#endif
