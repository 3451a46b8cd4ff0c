#ifndef LOGMESSAGEERROR_H
#define LOGMESSAGEERROR_H

#include "ILogMessageError.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Error logs of the multi-device operations ("update_batch_error", "backup_error",
// "restore_error", "report_pdf_error"): beside the program, each a fixed-width text table
// (".txt") and semicolon-separated values (".csv"), one row per failed device.
// No state of its own: every call opens, writes and closes the named log's files.
class LogMessageError : public QObject, public ILogMessageError
{
    Q_OBJECT
public:
    static LogMessageError *GetInstance();

    // Removes both files; true only when both were removed.
    bool DeleteLogFiles(const QString &logName) override;
    // Empties both files and writes their headers; true only when both could be opened.
    bool CreateLogFiles(const QString &logName) override;
    void AddLogEntry(const QString &logName, const QString &id, const QString &ip, const QString &mac,
                     const QString &description, const QString &model) override;

    void AppendToLogFile(const QString &logName, const QString &extension, const QString &text);
    static QString GetLogFilePath(const QString &logName, const QString &extension);

private:
    LogMessageError() = default;
    static bool WriteNewFile(const QString &path, const QString &text);
    static QString TextHeader();
    static QString TextRow(const QString &id, const QString &ip, const QString &mac, const QString &description,
                           const QString &model);
    // A field that neither breaks its row nor runs as a spreadsheet formula; a plain number
    // (sign, digits, decimal point) stays as it is.
    static QString CsvField(const QString &field);
    static bool IsPlainNumber(const QString &field);
    static QString CsvRow(const QStringList &fields);
};

#endif
