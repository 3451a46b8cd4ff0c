/*
 * Checks the start-up order main() uses: the test sets QT_XCB_GL_INTEGRATION to the user's value,
 * builds PlatformOpenGlSetting, checks the value during start-up, builds QApplication, then calls
 * TakeBack and asks a shell child what a later program sees. initTestCase records the test's own
 * value and cleanup restores it after each row.
 */
#include <QtTest>
#include <QApplication>
#include <QProcess>

#include "PlatformOpenGlSetting.h"
#include "TestRegistry.h"

// The start-up as main() makes it: the setting, the application, the setting taken back. A program
// started after it sees QT_XCB_GL_INTEGRATION as the user left it.
class TestPlatformOpenGlSetting : public QObject
{
    Q_OBJECT
    QByteArray testsOwn;
    bool testsOwnSet = false;

    // What a program started now sees of the variable.
    static QString SeenByAChild()
    {
        QProcess child;
        // ${VAR-unset} prints "unset" only when the variable is unset, while a set-but-empty
        // variable prints nothing, which separates the "not set" and "set empty" rows.
        child.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"${QT_XCB_GL_INTEGRATION-unset}\"")});
        if (!child.waitForFinished(30000))
            return QStringLiteral("no answer");
        return QString::fromLocal8Bit(child.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        // Set-ness is kept apart because qgetenv returns empty both for unset and for empty.
        testsOwnSet = qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
        testsOwn = qgetenv("QT_XCB_GL_INTEGRATION");
    }
    void cleanup()
    {
        if (testsOwnSet)
            qputenv("QT_XCB_GL_INTEGRATION", testsOwn);
        else
            qunsetenv("QT_XCB_GL_INTEGRATION");
    }

    void programsStartedLaterSeeTheUsersSetting_data()
    {
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("whileStarting");
        // An unset variable reads "none" during start-up, and each set value, even empty, stays as
        // it is.
        QTest::newRow("not set") << QString() << QStringLiteral("none");
        QTest::newRow("glx") << QStringLiteral("glx") << QStringLiteral("glx");
        QTest::newRow("none") << QStringLiteral("none") << QStringLiteral("none");
        QTest::newRow("set empty") << QStringLiteral("") << QStringLiteral("");
    }
    void programsStartedLaterSeeTheUsersSetting()
    {
        QFETCH(QString, users);
        QFETCH(QString, whileStarting);
        if (users.isNull())
            qunsetenv("QT_XCB_GL_INTEGRATION");
        else
            qputenv("QT_XCB_GL_INTEGRATION", users.toLocal8Bit());
        int argc = 1;
        char name[] = "cordane";
        char *argv[] = {name, nullptr};
        PlatformOpenGlSetting openGl;
        QCOMPARE(qEnvironmentVariable("QT_XCB_GL_INTEGRATION"), whileStarting);
        QApplication application(argc, argv);
        // TakeBack comes only after the application is constructed, so the start-up value is in
        // place throughout the constructor.
        openGl.TakeBack();
        QCOMPARE(SeenByAChild(), users.isNull() ? QStringLiteral("unset") : users);
    }
};

CORDANE_TEST_APPLESS_MAIN(TestPlatformOpenGlSetting)
#include "tst_platform_opengl_setting.moc"
