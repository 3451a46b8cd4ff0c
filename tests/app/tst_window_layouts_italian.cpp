/*
 * Runs the same window rows as the default layout test, with both the program's texts and Qt's own
 * texts loaded in Italian.
 */
#include <QtTest>
#include <QTranslator>

#include "WindowFonts.h"
#include "layout_check_windows.h"
#include "TestRegistry.h"

// The layout check of every window with the program in Italian: the longer texts fit their room.
class TestWindowLayoutsItalian : public QObject
{
    Q_OBJECT
    QTranslator application;
    // Both translators are members so they stay alive while installed, across every row.
    QTranslator qtBase;

private slots:
    void initTestCase()
    {
        WindowFonts::Install();
        // Registers the translations resource so the ":/translator" paths resolve.
        Q_INIT_RESOURCE(cordane_translations);
        QVERIFY(application.load(QStringLiteral(":/translator/Languages/Cordane_it")));
        QVERIFY(qtBase.load(QStringLiteral(":/translator/Languages/qt_it.qm")));
        QCoreApplication::installTranslator(&application);
        QCoreApplication::installTranslator(&qtBase);
    }

    void everyControlFits_data() { LayoutCheckWindows::AddRows(); }
    void everyControlFits() { LayoutCheckWindows::CheckRow(); }
};

CORDANE_TEST_MAIN(TestWindowLayoutsItalian)
#include "tst_window_layouts_italian.moc"
