/*
 * Tests how report files with SQL data sources are turned into rows, using a three-row SQLite
 * table built once in a temporary directory by initTestCase. Helpers build DataSource and Report
 * XML strings, which are loaded into a LoomReport engine. Most tests then either run a full layout
 * against a recording target and compare the drawn text, or open the first page's source directly
 * and compare its record counts. Other tests use LoomSql on its own for field lookup and
 * charset-name checks. A message handler captures log output to check what a failed connection
 * writes.
 */
#include <QtTest>

#include "loom_test_support.h"
#include "loomsql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include "TestRegistry.h"

class TestLoomSql : public QObject
{
    Q_OBJECT
private:
    // Lives for the whole test run, so the database file stays in place for every test.
    QTemporaryDir dir;
    QString databasePath;
    // Static because a message handler is a plain function pointer with no object. It is defined
    // further down.
    static QStringList messages;

    static void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text) { messages.append(text); }

    // Fills in the database path, any extra attributes and the query text. The default query
    // orders by id, so rows come back in insertion order: first, second, third.
    QString dataSource(const QString &attributes, const QString &sql = "SELECT a FROM t ORDER BY id") const
    {
        return QStringLiteral("<DataSource type='SQL' name='src' dbType='QSQLITE' dbName='%1' %2>%3</DataSource>")
            .arg(databasePath, attributes, sql);
    }
    // Each page is 1188 high with one MasterData band 10 high, so drawn rows are expected at y0,
    // y10, y20.
    static QString report(const QString &source, const QString &dataValue = "[src.a]")
    {
        return QStringLiteral("<Report pageHeight='1188' marginsTop='40' marginsBottom='40'>%1"
                              "<ReportBand type='MasterData' height='10'><TContainerField value='%2'/></ReportBand>"
                              "</Report>")
            .arg(source, dataValue);
    }

private slots:
    // The connection is opened in its own block so the QSqlDatabase handle is gone before
    // removeDatabase is called.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        databasePath = dir.filePath("rows.sqlite");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "maker");
            db.setDatabaseName(databasePath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, a TEXT, b INTEGER)"));
            QVERIFY(query.exec("INSERT INTO t (a, b) VALUES ('first', 1), ('second', 2), ('third', 3)"));
            db.close();
        }
        // Removes the setup connection so later tests open the file under their own connection
        // names.
        QSqlDatabase::removeDatabase("maker");
    }

    void rowsFeedTheDataBand()
    {
        LoomReport engine;
        engine.setDataSourcesEnabled(true);
        LoomTestHost host(engine);
        // The second report has an empty source string, so it declares no DataSource of its own.
        QVERIFY(loomLoadText(engine, "<Reports>" + report(dataSource("dbConnectionName='rows' dbPort='0'"))
                                         + report(QString(), "[src.a] [other]") + "</Reports>"));
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(engine.recordCount, QList<int>({3}));
        QCOMPARE(engine.dataSource()->objectName(), QString("src"));
        // the second page has no source of its own; it reads the first page's query and asks the host nothing
        QCOMPARE(target.drawn(), QStringList({"p1 y0 first", "p1 y10 second", "p1 y20 third"}));
        // An unknown field such as [other] is expected to expand to an empty string.
        QCOMPARE(engine.expandText(nullptr, "[src.a]|[other]", false, false, QString()), QString("first|"));
        QVERIFY(host.asked.isEmpty());
    }

    // The counts column lists the expected recordCount entries. The XML-type row expects an empty
    // list, and a failing or empty query expects a single 0.
    void sourceChoice_data()
    {
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("last source is used")
            << dataSource("dbConnectionName='c1'", "SELECT a FROM t WHERE id = 1")
                   + dataSource("dbConnectionName='c2'", "SELECT a FROM t WHERE id > 1")
            << QList<int>({2});
        QTest::newRow("XML type adds nothing") << "<DataSource type='XML' name='src'/>" << QList<int>();
        QTest::newRow("failing query has no rows")
            << dataSource("dbConnectionName='c3'", "SELECT nothing FROM nowhere") << QList<int>({0});
        QTest::newRow("empty result") << dataSource("dbConnectionName='c4'", "SELECT a FROM t WHERE id > 9")
                                      << QList<int>({0});
        QTest::newRow("plain coding accepted") << dataSource("dbConnectionName='c5' dbCoding='utf8'")
                                               << QList<int>({3});
        // A coding value containing a quote or a blank is expected to make the source give no rows
        // at all.
        QTest::newRow("coding with quote refused")
            << dataSource("dbConnectionName='c6' dbCoding=\"utf8'; DROP TABLE t; --\"") << QList<int>({0});
        QTest::newRow("coding with blank refused") << dataSource("dbConnectionName='c7' dbCoding='utf8 x'")
                                                   << QList<int>({0});
    }
    // Data sources are not enabled here; openDataSource(0) is called directly on the first page.
    void sourceChoice()
    {
        QFETCH(QString, sources);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports>" + report(sources) + "</Reports>"));
        engine.openDataSource(0);
        QTEST(engine.recordCount, "counts");
    }

    void queryOverride()
    {
        LoomReport engine;
        engine.setDataSourcesEnabled(true);
        QVERIFY(loomLoadText(engine, "<Reports>" + report(dataSource("dbConnectionName='c9'")) + "</Reports>"));
        // The alias keeps the band's [src.a] field valid while the rows come from column b, with
        // values 2 and 3.
        engine.setQueryOverride("SELECT b AS a FROM t WHERE b >= 2 ORDER BY b");
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(target.drawn(), QStringList({"p1 y0 2", "p1 y10 3"}));
    }

    void fieldValues()
    {
        LoomSql sql("QSQLITE", databasePath, QString(), QString(), QString(), 0, "direct");
        QCOMPARE(sql.getFieldValue("a", 0), QString()); // no query yet
        QVERIFY(sql.openQuery("SELECT a, b FROM t ORDER BY id", QString(), QString()));
        QCOMPARE(sql.recordCount(), 3);
        QCOMPARE(sql.getFieldValue("a", 2), QString("third"));
        QCOMPARE(sql.getFieldValue("b", 0), QString("1"));
        // An unknown column name and a row index one past the last row both give an empty string.
        QCOMPARE(sql.getFieldValue("missing", 0), QString());
        QCOMPARE(sql.getFieldValue("a", 3), QString());
    }

    // The database path points into a directory that does not exist, so opening it must fail.
    void passwordIsNeverLogged()
    {
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&TestLoomSql::collectMessage);
        {
            // The engine sits in its own block so anything it logs while being destroyed is still
            // caught before the previous handler is restored.
            LoomReport engine;
            QVERIFY(loomLoadText(engine, "<Reports>"
                                             + report("<DataSource type='SQL' name='src' dbType='QSQLITE'"
                                                      " dbName='/nonexistent/dir/x.sqlite' dbPassword='s3cret'"
                                                      " dbConnectionName='c10'>SELECT 1</DataSource>")
                                             + "</Reports>"));
            engine.openDataSource(0);
            QCOMPARE(engine.recordCount, QList<int>({0}));
        }
        qInstallMessageHandler(previous);
        // filter matches substrings, so exactly one captured message may contain the failure text,
        // and none may contain the password.
        QVERIFY(messages.filter("Failed open DB").size() == 1);
        QVERIFY(messages.filter("s3cret").isEmpty());
    }

    // Letters, digits, dashes and underscores are expected to pass. Quotes, semicolons,
    // backslashes and newlines are expected to fail.
    void charsetNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("utf8") << "utf8" << true;
        QTest::newRow("dashes and underscores") << "ISO-8859_1" << true;
        QTest::newRow("quote") << "utf8'" << false;
        QTest::newRow("semicolon") << "a;b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("newline") << "utf8\n" << false;
    }
    void charsetNames()
    {
        QFETCH(QString, name);
        QTEST(LoomSql::isPlainCharsetName(name), "plain");
    }
};

QStringList TestLoomSql::messages;

CORDANE_TEST_MAIN(TestLoomSql)
#include "tst_loom_sql.moc"
