/*
 * Writes a named error log as two files beside the program, each string converted to the code page
 * as it is written. CreateLogFiles truncates both files and writes their headers, AddLogEntry
 * appends one row to each, and DeleteLogFiles removes both.
 */
#include "LogMessageError.h"

#include "genlib_codepage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// One instance for the process, built on the first call.
LogMessageError *LogMessageError::GetInstance()
{
    static LogMessageError instance;
    return &instance;
}

QString LogMessageError::GetLogFilePath(const QString &logName, const QString &extension)
{
    // Example: logName backup_error with .txt gives the program's folder followed by
    // /backup_error.txt.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + logName + extension;
}

bool LogMessageError::DeleteLogFiles(const QString &logName)
{
    // Both removals run before their results are combined, so a missing text file does not keep
    // the csv file.
    const bool textRemoved = QFile::remove(GetLogFilePath(logName, QStringLiteral(".txt")));
    const bool csvRemoved = QFile::remove(GetLogFilePath(logName, QStringLiteral(".csv")));
    return textRemoved && csvRemoved;
}

bool LogMessageError::CreateLogFiles(const QString &logName)
{
    const QString textPath = GetLogFilePath(logName, QStringLiteral(".txt"));
    qDebug().noquote() << textPath;
    // Both files are written even when the first cannot be opened.
    const bool textOpened = WriteNewFile(textPath, TextHeader());
    const bool csvOpened = WriteNewFile(GetLogFilePath(logName, QStringLiteral(".csv")),
                                        QStringLiteral("ID;IP ADDR;MACADDRESS;DESCRIPTION;MODEL TYPE\n\n"));
    return textOpened && csvOpened;
}

void LogMessageError::AddLogEntry(const QString &logName, const QString &id, const QString &ip, const QString &mac,
                                  const QString &description, const QString &model)
{
    AppendToLogFile(logName, QStringLiteral(".txt"), TextRow(id, ip, mac, description, model));
    AppendToLogFile(logName, QStringLiteral(".csv"), CsvRow({id, ip, mac, description, model}));
}

void LogMessageError::AppendToLogFile(const QString &logName, const QString &extension, const QString &text)
{
    QFile file(GetLogFilePath(logName, extension));
    // A log that cannot be opened loses the row without notice; Append puts each row after the
    // existing ones.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    file.write(GENLIB__TextToCodePage(text));
}

bool LogMessageError::WriteNewFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Opening ReadWrite does not truncate, so the old contents are cut here before the header is
    // written.
    file.resize(0);
    file.write(GENLIB__TextToCodePage(text));
    return true;
}

QString LogMessageError::TextHeader()
{
    // A border of 112 '#' framing the column titles.
    const QString border(112, QLatin1Char('#'));
    const QString spacer = QStringLiteral(
        "#        #                  #                  #                                            #                  #");
    const QString titles = QStringLiteral(
        "#   ID   #    IP ADDRESS    #    MACADDRESS    #                DESCRIPTION                 #    MODEL TYPE    #");
    return border + '\n' + spacer + '\n' + titles + '\n' + spacer + '\n' + border + QStringLiteral("\n\n");
}

QString LogMessageError::TextRow(const QString &id, const QString &ip, const QString &mac, const QString &description,
                                 const QString &model)
{
    const int descriptionWidth = 44;
    // The description is padded to 44 characters so the model lines up; a longer one is not cut
    // and shifts the model right.
    const QString filling(qMax(0, descriptionWidth - description.size()), QLatin1Char(' '));
    return QStringLiteral("  ") + id + QString(8, ' ') + ip + QString(4, ' ') + mac + QString(6, ' ') + description
           + filling + model + '\n';
}

bool LogMessageError::IsPlainNumber(const QString &field)
{
    // Example matches: -5, +3.2, .5 and 7.; no match: -1+2, =1 or a lone sign.
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)")));
    return number.match(field).hasMatch();
}

QString LogMessageError::CsvField(const QString &field)
{
    QString safe = field;
    // Example: =SUM(A1) becomes '=SUM(A1), while -12 stays as it is.
    if (!safe.isEmpty() && QStringLiteral("=+-@").contains(safe.front()) && !IsPlainNumber(safe))
        safe.prepend(QLatin1Char('\''));
    // A separator, quote or line break forces quoting, with inner quotes doubled: a"b becomes
    // "a""b".
    if (safe.contains(QLatin1Char(';')) || safe.contains(QLatin1Char('"')) || safe.contains(QLatin1Char('\n'))
        || safe.contains(QLatin1Char('\r'))) {
        safe.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        safe = QLatin1Char('"') + safe + QLatin1Char('"');
    }
    return safe;
}

QString LogMessageError::CsvRow(const QStringList &fields)
{
    QStringList safeFields;
    for (const QString &field : fields)
        safeFields << CsvField(field);
    return safeFields.join(QLatin1Char(';')) + QLatin1Char('\n');
}
