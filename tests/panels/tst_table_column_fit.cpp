#include <QtTest>
#include <QHeaderView>
#include <QTableWidget>

#include "DeviceTableView.h"
#include "../app/window_layout_check.h"
#include "TestRegistry.h"

// The table panels' columns at every width of the table, from all titles whole down to below
// them: a title the header draws elided has the whole title as its tool tip, also where the
// column misses the title's width by a pixel or two.
class TestTableColumnFit : public QObject
{
    Q_OBJECT

private slots:
    void everyElidedTitleHasItsToolTip_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QStringList>("titles");
        const QString forms = QStringLiteral("QHeaderView { font: bold 11px \"MS Shell Dlg 2\"; }");
        const QStringList english{"Site Code", "User Code", "Card No", "Trig Relay", "User", "Enabled"};
        const QStringList italian{"Codice impianto", "Codice utente", "N. tessera", "Attiva relè", "Utente", "Abilitato"};
        QTest::newRow("forms' header font, English") << forms << english;
        QTest::newRow("forms' header font, Italian") << forms << italian;
        QTest::newRow("application's font, English") << QString() << english;
        QTest::newRow("application's font, Italian") << QString() << italian;
        // Length variants, as a translation gives them: the header draws the first one that fits.
        const QStringList variants{QStringLiteral("Codice impianto\u009cCod. imp."), QStringLiteral("Utente\u009cUt."),
                                   QStringLiteral("N.\u009cNumero tessera"), QStringLiteral("Attiva relè")};
        QTest::newRow("forms' header font, length variants") << forms << variants;
        QTest::newRow("application's font, length variants") << QString() << variants;
    }
    void everyElidedTitleHasItsToolTip()
    {
        QFETCH(QString, sheet);
        QFETCH(QStringList, titles);
        QWidget form;
        form.setStyleSheet(sheet);
        form.resize(700, 120);
        auto *table = new QTableWidget(&form);
        table->setGeometry(0, 0, 700, 120);
        DeviceTableView::Init(table, titles, QVector<int>(titles.size(), 20).toList());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, 30000));
        QStringList faults;
        for (int width = 700; width >= 150; --width) {
            table->resize(width, 120);
            if (const QStringList cut = WindowLayoutCheck::CutTitles(table->horizontalHeader()); !cut.isEmpty())
                faults << QStringLiteral("at %1 px: %2").arg(width).arg(cut.join(QStringLiteral(", ")));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

CORDANE_TEST_MAIN(TestTableColumnFit)
#include "tst_table_column_fit.moc"
