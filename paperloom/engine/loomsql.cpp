/*
 * Wraps one named Qt SQL connection and a single query whose rows are read by column name and row
 * index. The constructor only registers the connection. openQuery opens it, replaces any earlier
 * query and runs the SQL, so recordCount and getFieldValue give 0 or empty text until a query has
 * executed.
 */
#include "loomsql.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>

LoomSql::LoomSql(const QString &dbType, const QString &dbName, const QString &dbHost, const QString &dbUser,
                 const QString &dbPassword, int dbPort, const QString &dbConnectionName, QObject *parent)
    : QObject(parent)
{
    // An empty connection name falls back to Qt's default connection.
    const QString connectionName =
        dbConnectionName.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : dbConnectionName;
    database = QSqlDatabase::addDatabase(dbType, connectionName);
    database.setDatabaseName(dbName);
    database.setHostName(dbHost);
    database.setUserName(dbUser);
    database.setPassword(dbPassword);
    // A port of 0 keeps the driver's default port.
    if (dbPort != 0)
        database.setPort(dbPort);
}

LoomSql::~LoomSql()
{
    delete query;
    database = QSqlDatabase();
}

bool LoomSql::isPlainCharsetName(const QString &name)
{
    // The whole name must be letters, digits, underscores or hyphens, so utf8 passes but a name
    // with a quote or a space does not. Such a name cannot end the quoted literal of the set names
    // statement.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return plain.match(name).hasMatch();
}

bool LoomSql::openQuery(const QString &sql, const QString &dbCoding, const QString &charsetCoding)
{
    if (!dbCoding.isEmpty() && !isPlainCharsetName(dbCoding)) {
        qDebug() << "Refused dbCoding: not a plain charset name";
        return false;
    }
    // A failed open is only logged; the query is still built, and its exec reports the error.
    if (database.open())
        qDebug() << "open DB";
    else
        qDebug() << "Failed open DB" << database.lastError().text();
    delete query;
    query = new QSqlQuery(database);
    if (!dbCoding.isEmpty() && database.driverName().contains(QLatin1String("MYSQL")))
        query->exec(QStringLiteral("set names '") + dbCoding + QLatin1Char('\''));
    if (!charsetCoding.isEmpty())
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(charsetCoding.toLocal8Bit()));
    const bool executed = query->exec(sql);
    if (!executed)
        qDebug() << query->lastError().text();
    return executed;
}

int LoomSql::recordCount()
{
    if (!query || !query->isActive())
        return 0;
    // The count moves the cursor to the last row, so it is the last index plus one. An empty
    // result gives 0.
    if (!query->last())
        return 0;
    return query->at() + 1;
}

QString LoomSql::getFieldValue(const QString &column, int row)
{
    if (!query || !query->isActive()) {
        qDebug() << "Query is not active";
        return QString();
    }
    // A row past the end logs and gives empty text. An unknown column gives index -1, whose value
    // converts to an empty string.
    if (row >= recordCount()) {
        qDebug() << "recNo more than recordCount";
        return QString();
    }
    query->seek(row);
    return query->value(query->record().indexOf(column)).toString();
}
