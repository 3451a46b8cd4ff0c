/*
 * Checks the error log that writes each failed device as a row in two files beside the program: a
 * fixed-width text table and a semicolon-separated CSV, both named after a log name. Each case
 * gets its paths from LogMessageError::GetLogFilePath and drives the shared instance through
 * CreateLogFiles, AddLogEntry and DeleteLogFiles. It then compares the raw bytes of both files.
 * CSV output is also fed to a Python csv reader, so quoting and the formula guard are judged as a
 * real reader sees them. init and cleanup delete both files, so no case sees rows left by another.
 */
#include <QtTest>
#include <QProcess>
#include <QThread>
#include <atomic>

#include "LogMessageError.h"
#include "TestRegistry.h"

// Every case works on log names of its own beside the test program and removes them again.
class TestLogMessageError : public QObject
{
    Q_OBJECT

    static const QString logName;
    static const QString header;
    static const QString csvHeader;

    // A file that cannot be opened reads as the text "<missing>", which differs from every
    // expected content, so an absent file fails the comparison instead of passing as empty.
    static QByteArray readFile(const QString &extension)
    {
        QFile file(LogMessageError::GetLogFilePath(logName, extension));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }
    // QVERIFY in a void helper only returns from the helper; the calling case goes on and then
    // fails on its content check.
    static void writeFile(const QString &extension, const QByteArray &bytes)
    {
        QFile file(LogMessageError::GetLogFilePath(logName, extension));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void removeFiles()
    {
        QFile::remove(LogMessageError::GetLogFilePath(logName, ".txt"));
        QFile::remove(LogMessageError::GetLogFilePath(logName, ".csv"));
    }
    static LogMessageError *log() { return LogMessageError::GetInstance(); }

    // The fields of every row as a real CSV reader sees them.
    static QList<QStringList> parseCsvWithPython(const QByteArray &csv)
    {
        // Each parsed row is printed on one line with its fields joined by the 0x1f unit
        // separator. A line break inside a field is printed as a backslash followed by n or r, so
        // a field with a line break still gives one output line; the expected read-back values
        // hold that two-character form. Input is decoded as cp1252, the encoding the log files are
        // written in.
        QProcess python;
        python.start(QStringLiteral(CORDANE_PYTHON),
                     {"-c", "import csv,sys\n"
                            "for row in csv.reader(sys.stdin.buffer.read().decode('cp1252').splitlines(True),"
                            " delimiter=';'):\n"
                            "    print('\\x1f'.join(row).replace('\\n','\\\\n').replace('\\r','\\\\r'))\n"});
        python.write(csv);
        python.closeWriteChannel();
        // Waits at most ten seconds; if the interpreter hangs, the output is read as it stands and
        // the row checks fail.
        python.waitForFinished(10000);
        QList<QStringList> rows;
        // SkipEmptyParts drops the empty line printed for the blank line after the CSV header, so
        // the header and two entries give exactly three rows.
        for (const QString &line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            rows << line.split(QChar(0x1f));
        return rows;
    }

private slots:
    // First, so that the two threads make the first call of the process.
    void racingFirstCallsGetOneObject()
    {
        // Both threads spin on this flag so they reach GetInstance as close together as possible.
        std::atomic<bool> go{false};
        LogMessageError *seen[2] = {nullptr, nullptr};
        QThread *threads[2];
        for (int index = 0; index < 2; ++index) {
            threads[index] = QThread::create([&go, &seen, index] {
                while (!go.load())
                    ;
                seen[index] = LogMessageError::GetInstance();
            });
            threads[index]->start();
        }
        go = true;
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(LogMessageError::GetInstance(), seen[0]);
        // A null parent means no QObject tree deletes the instance.
        QVERIFY(seen[0]->parent() == nullptr);
    }

    void init() { removeFiles(); }
    void cleanup() { removeFiles(); }

    void pathIsBesideTheProgram()
    {
        QCOMPARE(LogMessageError::GetLogFilePath("update_batch_error", ".txt"),
                 QCoreApplication::applicationDirPath() + "/update_batch_error.txt");
        QCOMPARE(LogMessageError::GetInstance(), LogMessageError::GetInstance());
        // Compiles only if LogMessageError converts to ILogMessageError.
        ILogMessageError *asInterface = log();
        QVERIFY(asInterface);
    }

    void createWritesBothHeaders()
    {
        // CreateLogFiles must print the text file's path as a debug message; ignoreMessage fails
        // the case if it does not appear.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(LogMessageError::GetLogFilePath(logName, ".txt")));
        QVERIFY(log()->CreateLogFiles(logName));
        QCOMPARE(readFile(".txt"), header.toLatin1());
        QCOMPARE(readFile(".csv"), csvHeader.toLatin1());
        // The two frame lines and the three title lines are each 112 characters wide; the parts
        // after the fifth are the empty line and the trailing split remainder.
        for (const QByteArray &line : header.toLatin1().split('\n').mid(0, 5))
            QCOMPARE(line.size(), 112);
    }

    void createTruncatesEarlierRows()
    {
        // Content that is not a header must disappear, so creation replaces each file rather than
        // appending to it.
        writeFile(".txt", QByteArray(500, 'x'));
        writeFile(".csv", QByteArray(500, 'y'));
        QVERIFY(log()->CreateLogFiles(logName));
        QCOMPARE(readFile(".txt"), header.toLatin1());
        QCOMPARE(readFile(".csv"), csvHeader.toLatin1());
    }

    void wholeFilesAfterRows()
    {
        QVERIFY(log()->CreateLogFiles(logName));
        // In the text table the description column is padded to 44 characters: "Ingresso" (8) gets
        // 36 blanks, an empty description 44, "Caffè €" (7) 37, and the 50-character one is kept
        // whole with no blanks.
        log()->AddLogEntry(logName, "12", "192.168.1.12", "00:1A:FF:01:02:0C", "Ingresso", "ZQ Pado");
        log()->AddLogEntry(logName, "300", "10.0.0.3", "00:1A:FF:01:02:03", "", "ZQ Kenu");
        log()->AddLogEntry(logName, "7", "10.0.0.7", "00:1A:FF:01:02:07", QString(50, 'D'), "ZQ Bilo");
        // è and € must come out as the cp1252 bytes 0xE8 and 0x80 in both files.
        log()->AddLogEntry(logName, "8", "10.0.0.8", "00:1A:FF:01:02:08", QString::fromUtf8("Caffè €"), "ZQ Tarm");

        const QByteArray text = header.toLatin1()
            + "  12        192.168.1.12    00:1A:FF:01:02:0C      Ingresso" + QByteArray(36, ' ') + "ZQ Pado\n"
            + "  300        10.0.0.3    00:1A:FF:01:02:03      " + QByteArray(44, ' ') + "ZQ Kenu\n"
            + "  7        10.0.0.7    00:1A:FF:01:02:07      " + QByteArray(50, 'D') + "ZQ Bilo\n"
            + "  8        10.0.0.8    00:1A:FF:01:02:08      Caff\xe8 \x80" + QByteArray(37, ' ') + "ZQ Tarm\n";
        QCOMPARE(readFile(".txt"), text);
        // CSV rows carry the same five fields with no padding; an empty description is an empty
        // field between two separators.
        const QByteArray csv = csvHeader.toLatin1()
            + "12;192.168.1.12;00:1A:FF:01:02:0C;Ingresso;ZQ Pado\n"
            + "300;10.0.0.3;00:1A:FF:01:02:03;;ZQ Kenu\n"
            + "7;10.0.0.7;00:1A:FF:01:02:07;" + QByteArray(50, 'D') + ";ZQ Bilo\n"
            + "8;10.0.0.8;00:1A:FF:01:02:08;Caff\xe8 \x80;ZQ Tarm\n";
        QCOMPARE(readFile(".csv"), csv);
    }

    void descriptionsStayOneInertField_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("csvField");
        QTest::addColumn<QString>("readBack");
        // Each row holds the description passed in, the exact CSV field expected, and the field as
        // the Python reader returns it. A field with a separator, quote, line feed or carriage
        // return is wrapped in double quotes with inner quotes doubled. A field starting with =,
        // +, - or @ gets a leading apostrophe, which stays inside the quotes when both apply.
        QTest::newRow("separator") << "Door;1" << QByteArray("\"Door;1\"") << "Door;1";
        QTest::newRow("quote") << "Door \"A\"" << QByteArray("\"Door \"\"A\"\"\"") << "Door \"A\"";
        QTest::newRow("line break") << "Door\nB" << QByteArray("\"Door\nB\"") << "Door\\nB";
        QTest::newRow("carriage return") << "Door\rB" << QByteArray("\"Door\rB\"") << "Door\\rB";
        QTest::newRow("formula") << "=1+2" << QByteArray("'=1+2") << "'=1+2";
        QTest::newRow("plus") << "+39 call" << QByteArray("'+39 call") << "'+39 call";
        QTest::newRow("minus") << "-x" << QByteArray("'-x") << "'-x";
        QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)") << "'@SUM(A1)";
        QTest::newRow("formula with separator") << "=A;B" << QByteArray("\"'=A;B\"") << "'=A;B";
        QTest::newRow("inner sign") << "Gate-2 @ home" << QByteArray("Gate-2 @ home") << "Gate-2 @ home";
        // Plain numbers (sign, digits, decimal point) are written as they are.
        QTest::newRow("negative number") << "-1" << QByteArray("-1") << "-1";
        QTest::newRow("number with plus") << "+5" << QByteArray("+5") << "+5";
        QTest::newRow("decimal number") << "-12.75" << QByteArray("-12.75") << "-12.75";
        QTest::newRow("point first") << "-.5" << QByteArray("-.5") << "-.5";
        QTest::newRow("point last") << "+3." << QByteArray("+3.") << "+3.";
        // A sign with no digits, or digits followed by anything but digits and one decimal point,
        // is not a plain number and gets the apostrophe.
        QTest::newRow("sign alone") << "-" << QByteArray("'-") << "'-";
        QTest::newRow("sign and point") << "+." << QByteArray("'+.") << "'+.";
        QTest::newRow("sum of numbers") << "-1+2" << QByteArray("'-1+2") << "'-1+2";
        QTest::newRow("exponent") << "-1e5" << QByteArray("'-1e5") << "'-1e5";
        QTest::newRow("two points") << "-1.2.3" << QByteArray("'-1.2.3") << "'-1.2.3";
        QTest::newRow("number and blank") << "-1 " << QByteArray("'-1 ") << "'-1 ";
        // The trailing line feed makes -1 no plain number and also forces the quotes.
        QTest::newRow("number and line feed") << "-1\n" << QByteArray("\"'-1\n\"") << "'-1\\n";
        QTest::newRow("number and formula") << "-1;=2" << QByteArray("\"'-1;=2\"") << "'-1;=2";
    }
    void descriptionsStayOneInertField()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, csvField);
        QFETCH(QString, readBack);
        QVERIFY(log()->CreateLogFiles(logName));
        log()->AddLogEntry(logName, "5", "10.0.0.5", "00:1A:FF:01:02:05", description, "ZQ Pava");
        // A second entry after the tested one shows the escaped field did not spill into the next
        // row.
        log()->AddLogEntry(logName, "6", "10.0.0.6", "00:1A:FF:01:02:06", "Next", "ZQ Pava");
        const QByteArray csv = readFile(".csv");
        QCOMPARE(csv, csvHeader.toLatin1() + "5;10.0.0.5;00:1A:FF:01:02:05;" + csvField + ";ZQ Pava\n"
                          + "6;10.0.0.6;00:1A:FF:01:02:06;Next;ZQ Pava\n");

        const QList<QStringList> rows = parseCsvWithPython(csv);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1], (QStringList{"5", "10.0.0.5", "00:1A:FF:01:02:05", readBack, "ZQ Pava"}));
        QCOMPARE(rows[2], (QStringList{"6", "10.0.0.6", "00:1A:FF:01:02:06", "Next", "ZQ Pava"}));
        // The text table keeps the description as it is.
        QVERIFY(readFile(".txt").contains(description.toLatin1()));
    }

    // The row of a device that was not found keeps its ID "-1": a plain number is no formula.
    void notFoundRowKeepsItsId()
    {
        QVERIFY(log()->CreateLogFiles(logName));
        log()->AddLogEntry(logName, "-1", "0.0.0.0", "00:00:00:00:00:00", "DISPOSITIVO NON TROVATO IN RETE", "NONE");
        QCOMPARE(readFile(".csv"),
                 csvHeader.toLatin1() + "-1;0.0.0.0;00:00:00:00:00:00;DISPOSITIVO NON TROVATO IN RETE;NONE\n");
    }

    void entryWithoutCreateMakesFilesWithoutHeaders()
    {
        // Without CreateLogFiles, AddLogEntry still creates both files but writes only the row;
        // the description X gets 43 blanks to fill the 44-character column.
        log()->AddLogEntry(logName, "9", "10.0.0.9", "00:1A:FF:01:02:09", "X", "ZQ Corv");
        QCOMPARE(readFile(".txt"), QByteArray("  9        10.0.0.9    00:1A:FF:01:02:09      X") + QByteArray(43, ' ')
                                       + "ZQ Corv\n");
        QCOMPARE(readFile(".csv"), QByteArray("9;10.0.0.9;00:1A:FF:01:02:09;X;ZQ Corv\n"));
    }

    void deleteRemovesBothOrReportsFailure()
    {
        // Deleting files that do not exist reports failure.
        QVERIFY(!log()->DeleteLogFiles(logName));
        QVERIFY(log()->CreateLogFiles(logName));
        QVERIFY(log()->DeleteLogFiles(logName));
        QVERIFY(!QFile::exists(LogMessageError::GetLogFilePath(logName, ".txt")));
        QVERIFY(!QFile::exists(LogMessageError::GetLogFilePath(logName, ".csv")));

        writeFile(".csv", "y");
        QVERIFY(!log()->DeleteLogFiles(logName)); // the text file was missing; the CSV file still goes
        QVERIFY(!QFile::exists(LogMessageError::GetLogFilePath(logName, ".csv")));
    }

    void unopenableTextFileStillWritesTheCsv()
    {
        // A directory with the text file's name makes the text file impossible to open as a file.
        QVERIFY(QDir(QCoreApplication::applicationDirPath()).mkdir(logName + ".txt"));
        const bool created = log()->CreateLogFiles(logName);
        // The directory is removed before the checks, because a failing QVERIFY returns at once
        // and would leave it behind for later cases.
        QDir(QCoreApplication::applicationDirPath()).rmdir(logName + ".txt");
        QVERIFY(!created);
        // The CSV header is still written, although CreateLogFiles reports failure.
        QCOMPARE(readFile(".csv"), csvHeader.toLatin1());
    }
};

// The process ID in the name keeps runs of this program in the same directory from sharing files.
const QString TestLogMessageError::logName = QStringLiteral("tst_log_message_error_%1").arg(QCoreApplication::applicationPid());
// Five lines of 112 characters and a blank line; CreateLogFiles must write exactly this.
const QString TestLogMessageError::header = QString(112, '#') + '\n'
    + "#        #                  #                  #                                            #                  #\n"
    + "#   ID   #    IP ADDRESS    #    MACADDRESS    #                DESCRIPTION                 #    MODEL TYPE    #\n"
    + "#        #                  #                  #                                            #                  #\n"
    + QString(112, '#') + "\n\n";
// The CSV header also ends with an empty line.
const QString TestLogMessageError::csvHeader = QStringLiteral("ID;IP ADDR;MACADDRESS;DESCRIPTION;MODEL TYPE\n\n");

CORDANE_TEST_GUILESS_MAIN(TestLogMessageError)
#include "tst_log_message_error.moc"
