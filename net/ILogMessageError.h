#ifndef ILOGMESSAGEERROR_H
#define ILOGMESSAGEERROR_H

#include <QString>

// The error logs of the operations that run over many devices, as their callers see them.
class ILogMessageError
{
public:
    virtual bool DeleteLogFiles(const QString &logName) = 0;
    virtual bool CreateLogFiles(const QString &logName) = 0;
    virtual void AddLogEntry(const QString &logName, const QString &id, const QString &ip, const QString &mac,
                             const QString &description, const QString &model) = 0;
};

#endif
