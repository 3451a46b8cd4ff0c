/*
 * Builds the door panel dialogs, or the keypad dialog for model 18, over offline table files that
 * have no rows, one user, or forty rows. It then walks the tab pages to each of the four named
 * tables. Two faults are recorded: a horizontal scroll bar whose maximum is above zero, and header
 * titles the layout check reports as cut. The data function crosses two languages, four models and
 * three fills into twenty-four rows, each with the tables that must have been seen. Italian
 * translators are installed per row and removed in cleanup, so no row inherits another row's
 * language.
 */
#include "door_panel_dialog_bench.h"
#include "pemo_dialog_bench.h"

#include "WindowFonts.h"
#include "../app/window_layout_check.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTranslator>
#include <mutex>

#include "TestRegistry.h"

using TablePanelTest::TableFile;

namespace {

// The door panels' table files: none, one user with no other rows, or more rows than the table
// shows, with names as long as the files take.
QMap<QString, QByteArray> TableFiles(const QString &fill)
{
    // There is one list per table. Tags, codes and flats gain rows only when fill is "filled", so
    // "one user" leaves those three files empty.
    QList<QByteArray> users;
    QList<QByteArray> tags;
    QList<QByteArray> codes;
    QList<QByteArray> flats;
    // Any other fill, such as "no rows", gives zero rows and so an empty file for every table;
    // "filled" gives 40.
    const int rows = fill == QLatin1String("filled") ? 40 : fill == QLatin1String("one user") ? 1 : 0;
    for (int row = 0; row < rows; ++row) {
        // IDs start at 1, so row 0 gets id 1 and row 39 gets id 40; the tag and code rows refer
        // back to the same id.
        const quint16 id = quint16(row + 1);
        users << TablePanelTest::UserRow(id, "Apartment " + QByteArray::number(row) + " Bartholomew Wood");
        if (fill != QLatin1String("filled"))
            continue;
        // Tag values count up and down from 65000, so row 3 gives 65003 and 64997; at row 39 the
        // higher one is 65039, still within quint16.
        tags << TablePanelTest::TagRow(quint16(65000 + row), quint16(65000 - row), id, 2);
        // Codes are eight-digit strings, from 12345678 for row 0 to 12345717 for row 39.
        codes << TablePanelTest::CodeRow(QByteArray::number(12345678 + row), id, 2);
        // Each apartment row is a zero-filled 172-byte record, the same size passed to TableFile
        // for the apartments table.
        QByteArray flat(172, '\0');
        // The first five bytes take the row number counted from 10000, so row 12 writes "10012";
        // every one of the 40 rows stays five digits.
        flat.replace(0, 5, QByteArray::number(10000 + row));
        // Bytes 8 to 38 are filled with 'W', so the name is as long as those bytes allow.
        flat.replace(8, 31, QByteArray(31, 'W'));
        flats << flat;
    }
    // The SIP address book and cascade settings files are empty for every fill.
    return {{QStringLiteral("users_table"), TableFile(users, 44, 50)},
            {QStringLiteral("rfid_tags_table"), TableFile(tags, 32, 50)},
            {QStringLiteral("access_codes_table"), TableFile(codes, 32, 50)},
            {QStringLiteral("apartments_table"), TableFile(flats, 172, 50)},
            {QStringLiteral("sip_address_book_table"), TableFile({}, 48, 50)},
            {QStringLiteral("cascade_settings_table"), TableFile({}, 68, 50)}};
}

// Takes the registry's recursive mutex, so the file manager lookup and all six Add_File calls
// happen under one lock.
void PutOfflineFiles(QueltDevices &registry, quint16 id, const QString &fill)
{
    std::lock_guard<std::recursive_mutex> lock(registry.GetMutex());
    QueltDevice_FileManager *files = registry.GetDeviceParameter_OfflineMode_FileManager(id);
    const QMap<QString, QByteArray> tables = TableFiles(fill);
    for (auto table = tables.begin(); table != tables.end(); ++table)
        files->Add_File(table.key(), table.value());
}

} // namespace

// Every table page of the door panels' dialogs at the dialog's own size, in English and Italian:
// the columns fit the table's width, so no table scrolls sideways, and a title the column cuts is
// elided with the whole title as its tool tip.
class TestDoorPanelTableColumns : public QObject
{
    Q_OBJECT
    QTranslator application;
    // Both translators are members, so cleanup can remove them after each row whether or not they
    // were loaded.
    QTranslator qtBase;

    // Shows each table's page in turn (a question the page asks is answered No) and checks the
    // table when its page shows; lists the tables checked and their faults.
    static void CheckTables(QDialog *dialog, QTabWidget *tabs, QStringList &checked, QStringList &faults)
    {
        // Only the four named tables are checked; any other table widget in the dialog is skipped.
        for (QTableWidget *table : dialog->findChildren<QTableWidget *>()) {
            const QString name = table->objectName();
            if (!QStringList{"tableUsers", "tableTags", "tableAccessCodes", "tableApartments"}.contains(name))
                continue;
            // Each page containing the table is made current. A message box that the switch raises
            // is answered No, so the page change can complete.
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->widget(page)->isAncestorOf(table))
                    answerMessageBoxes([&] { tabs->setCurrentIndex(page); }, TablePanelTest::Answer(QMessageBox::No));
            // A table that is still hidden is neither listed nor faulted; the final compare with
            // the expected list catches it instead.
            if (!table->isVisible())
                continue;
            // Lets pending layout events run, so the scroll bar range and header sizes belong to
            // the table as now shown.
            QCoreApplication::processEvents();
            checked << name;
            // A maximum above zero means the columns together are wider than the viewport.
            if (const int scroll = table->horizontalScrollBar()->maximum(); scroll != 0)
                faults << QStringLiteral("%1 scrolls sideways by %2").arg(name).arg(scroll);
            if (const QStringList cut = WindowLayoutCheck::CutTitles(table->horizontalHeader()); !cut.isEmpty())
                faults << QStringLiteral("%1 cuts %2").arg(name, cut.join(QStringLiteral(", ")));
        }
    }

    // Does nothing for English rows. For Italian rows it loads the application's and Qt's Italian
    // catalogues from resources, failing the row if either will not load, and installs both before
    // the dialog is built.
    void installItalian(bool italian)
    {
        if (!italian)
            return;
        QVERIFY(application.load(QStringLiteral(":/translator/Languages/Cordane_it")));
        QVERIFY(qtBase.load(QStringLiteral(":/translator/Languages/qt_it.qm")));
        QCoreApplication::installTranslator(&application);
        QCoreApplication::installTranslator(&qtBase);
    }

private slots:
    // Runs once before all rows, so the fonts and translation resources are in place before any
    // dialog or translator uses them.
    void initTestCase()
    {
        WindowFonts::Install();
        Q_INIT_RESOURCE(cordane_translations);
    }
    // Removing both after every row returns the next English row to untranslated text, even after
    // an Italian row.
    void cleanup()
    {
        QCoreApplication::removeTranslator(&application);
        QCoreApplication::removeTranslator(&qtBase);
    }

    void columnsFitTheTable_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QStringList>("tables");
        const QStringList doorPanel{"tableUsers", "tableTags"};
        const QStringList keypad{"tableApartments", "tableAccessCodes", "tableUsers", "tableTags"};
        for (const bool italian : {false, true})
            for (const auto &[model, name] : {std::pair{16, "Pado"}, {25, "Pafe"}, {28, "Pava"}, {18, "PemoV"}})
                for (const char *fill : {"no rows", "one user", "filled"}) {
                    // Model 18 shows the keypad's four tables; the other models show only users
                    // and tags.
                    QStringList tables = model == 18 ? keypad : doorPanel;
                    // With no rows, only the users table is expected to show, and for model 18 the
                    // apartments table too.
                    if (QLatin1String(fill) == QLatin1String("no rows"))
                        tables = model == 18 ? QStringList{"tableApartments", "tableUsers"} : QStringList{"tableUsers"};
                    // Gives row names such as "Pava, filled, Italian".
                    QTest::addRow("%s, %s%s", name, fill, italian ? ", Italian" : "")
                        << model << fill << italian << tables;
                }
    }
    void columnsFitTheTable()
    {
        QFETCH(int, model);
        QFETCH(QString, fill);
        QFETCH(bool, italian);
        QFETCH(QStringList, tables);
        installItalian(italian);
        QStringList checked;
        QStringList faults;
        // Model 18 uses the keypad bench with its own image argument; the other models use the
        // door panel bench, given the model number.
        if (model == 18) {
            PemoDialogTest::PemoBench bench(true);
            PutOfflineFiles(bench.registry, PemoDialogTest::ShownId, fill);
            bench.open(PemoDialogTest::KeypadImage(2, 5, 0));
            // Waits up to 30 seconds for exposure, because CheckTables goes by what is visible.
            QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
            CheckTables(bench.dialog.get(), bench.tabs(), checked, faults);
        } else {
            DoorPanelDialogTest::DoorPanelBench bench(quint16(model), true);
            PutOfflineFiles(bench.registry, DoorPanelDialogTest::ShownId, fill);
            bench.open();
            QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
            CheckTables(bench.dialog.get(), bench.tabs(), checked, faults);
        }
        // All faults from every table are reported together, joined by semicolons.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Sorting both lists compares which tables were seen, not the order in which findChildren
        // returned them.
        std::sort(checked.begin(), checked.end());
        std::sort(tables.begin(), tables.end());
        QCOMPARE(checked, tables);
    }
};

CORDANE_TEST_MAIN(TestDoorPanelTableColumns)
#include "tst_door_panel_table_columns.moc"
