#ifndef COPYRUN_H
#define COPYRUN_H

#include "QueltDevice.h"
#include "form_copy_device_setting_choice.h"

#include <QByteArray>
#include <QString>
#include <QTime>
#include <QVector>

// One device file read from the source of a copy.
struct CopySourceFile
{
    QString name;
    QByteArray content;
};

// The working set of one copy of settings; it lives for one call of the copy.
struct CopyRun
{
    CopyDeviceChoice choice;
    QueltDevice source;
    QString sourceAddress;
    QVector<CopySourceFile> sourceFiles;
    // Registry order; a target named twice appears twice.
    QVector<QueltDevice> targets;

    // Progress of the copy phase: totals from the chosen groups, the running step and the time of
    // day at which the copy phase began.
    int totalSteps = 0;
    int estimatedMs = 0;
    QTime startTime;
    int step = 0;

    // Set when the source or a target is linked to a cloud site.
    bool cloudLinked = false;

    bool IsChosen(int index) const { return choice.IsChosen(index); }

    // The source's file of that exact name; null when the source has none.
    const CopySourceFile *SourceFile(const QString &name) const
    {
        for (const CopySourceFile &file : sourceFiles) {
            if (file.name == name)
                return &file;
        }
        return nullptr;
    }
};

#endif
