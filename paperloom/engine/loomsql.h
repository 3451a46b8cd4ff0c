/*
 * LoomSql owns one QSqlDatabase handle and a heap QSqlQuery. openQuery replaces the query and the
 * destructor deletes it. isPlainCharsetName is static, so a charset name can be checked without a
 * connection.
 */
#ifndef LOOMSQL_H
#define LOOMSQL_H

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// A database query whose rows feed the data band of a report page.
class LoomSql : public QObject
{
    Q_OBJECT
public:
    LoomSql(const QString &dbType, const QString &dbName, const QString &dbHost, const QString &dbUser,
            const QString &dbPassword, int dbPort, const QString &dbConnectionName, QObject *parent = nullptr);
    ~LoomSql() override;

    bool openQuery(const QString &sql, const QString &dbCoding, const QString &charsetCoding);
    int recordCount();
    QString getFieldValue(const QString &column, int row);

    static bool isPlainCharsetName(const QString &name);

private:
    QSqlDatabase database;
    // Null until the first openQuery.
    QSqlQuery *query = nullptr;
};

#endif
