/*
 * Tests the batch firmware dialog: the user picks a model, ticks some of that model's devices and
 * presses Update, which asks for one file and emits UpdateDevices with the ticked ids, the path
 * and the erase flag. The subclass records the start path and filter of every file-dialog call and
 * returns one fixed answer. init builds a seven-device registry, and open() shows the dialog and
 * feeds it that registry, which fills the model combo; choosing a model rebuilds the list. Clicks
 * are aimed at list rows through the viewport, either at the text or at the style's
 * check-indicator rectangle.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolButton>
#include <memory>

#include "form_update_one_or_more_devices.h"
#include "update_dialog_support.h"
#include "TestRegistry.h"

// The batch firmware-update dialog on the offscreen platform: the model list, the ticks, the
// orders, the hidden erase box, the file choice and its settings key, and its closing.
class ScriptedUpdateDialog : public form_update_one_or_more_devices
{
public:
    // This same answer is returned for every call, including an empty answer in the cancelled row.
    QString answer;
    QStringList questions; // start path and filter of every file dialog

protected:
    QString ChooseFirmwareFile(const QString &startPath, const QString &filter) override
    {
        questions << startPath << filter;
        return answer;
    }
};

class TestFormUpdateOneOrMoreDevices : public QObject
{
    Q_OBJECT
    std::unique_ptr<UpdateDialogRegistry> site;
    std::unique_ptr<ScriptedUpdateDialog> dialog;

    // The name arrives as const char*, so rows that hold QString names pass it through qPrintable.
    template <typename T> T *child(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    QListWidget *list() { return child<QListWidget>("DeviceList"); }
    QToolButton *update() { return child<QToolButton>("pbUpdate"); }
    QComboBox *models() { return child<QComboBox>("cbModelDevice"); }

    // Both readers walk the rows in display order, which is the order the ordering tests check.
    QStringList listTexts()
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    QList<bool> ticks()
    {
        QList<bool> checked;
        for (int row = 0; row < list()->count(); ++row)
            checked << (list()->item(row)->checkState() == Qt::Checked);
        return checked;
    }
    // The registry is fed after show; calling open again refills an already filled dialog.
    void open()
    {
        dialog->show();
        dialog->OnAddDeviceModelToUpdateOneOrMoreDevicesForm(&site->registry);
    }
    void chooseModel(const QString &model) { models()->setCurrentText(model); }

    // Where a click lands: on the entry's check box, or on its text.
    QPoint clickPoint(QListWidgetItem *item, bool onCheckBox)
    {
        // The rectangle is in viewport coordinates, the same ones the mouse clicks use.
        const QRect rect = list()->visualItemRect(item);
        // A text click lands 20 px inside the right edge, on the row but clear of the check
        // indicator.
        if (!onCheckBox)
            return QPoint(rect.right() - 20, rect.center().y());
        // The option mirrors a checkable item with text and icon, so the style reports the
        // indicator where the view draws it; with other features the rectangle would move and the
        // click would miss.
        QStyleOptionViewItem option;
        option.initFrom(list()->viewport());
        option.rect = rect;
        option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay
                           | QStyleOptionViewItem::HasDecoration;
        return list()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list()).center();
    }

private slots:
    // Model 16 has ids 30, 10, 20 and 10 again, with IP endings 30, 200, 5 and 7, so sorting by
    // address numerically (5, 7, 30, 200) differs both from id order and from text order (200, 30,
    // 5, 7). Device 0x06, of model 23, has id 65535 and no name.
    void init()
    {
        site = std::make_unique<UpdateDialogRegistry>();
        site->add(0x01, 30, 16, "172.20.1.30", "Gate - North");
        site->add(0x02, 10, 16, "172.20.1.200", "Door");
        site->add(0x03, 20, 16, "172.20.1.5", "Back");
        site->add(0x04, 10, 16, "172.20.1.7", "Second ten");
        site->add(0x05, 40, 24, "172.20.1.40", "Flat 4");
        site->add(0x06, 65535, 23, "172.20.1.9", "");
        site->add(0x07, 50, 27, "172.20.1.50", "Kebo");
        dialog = std::make_unique<ScriptedUpdateDialog>();
    }
    void cleanup()
    {
        dialog.reset();
        site.reset();
    }

    // Before the dialog is opened, the erase box is already hidden and Update is disabled.
    void constructedHiddenWithItsFixedFrame()
    {
        QCOMPARE(dialog->windowTitle(), QString("Update Device Firmware"));
        QCOMPARE(dialog->size(), QSize(500, 443));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(!update()->isEnabled());
        QVERIFY(!dialog->developerMode);
        QVERIFY(child<QCheckBox>("cbEraseDevice")->isHidden());
        QVERIFY(!update()->icon().isNull());
    }

    // The expected combo contents are rebuilt by walking the registry hash with the same
    // code-to-name mapping and keeping the first occurrence of each name.
    void modelsInRegistryOrderWithTheFirstModelListed()
    {
        open();
        QStringList expected;
        for (const QueltDevice &device : *site->registry.GetDevicesHash()) {
            const QString name = device.ModelID == 16 ? "Pado" : device.ModelID == 24 ? "Kenu"
                                 : device.ModelID == 23 ? "Tarm" : "Kebo";
            if (!expected.contains(name))
                expected << name;
        }
        QStringList shown;
        for (int index = 0; index < models()->count(); ++index)
            shown << models()->itemText(index);
        QCOMPARE(shown, expected);
        QCOMPARE(models()->currentIndex(), 0);
        // Refilling on the next opening does not repeat the models.
        open();
        // The second open must leave exactly one entry per model, not two.
        QCOMPARE(models()->count(), expected.size());
    }

    // Entries read "id -  name", with two spaces after the dash. Model 23's only device, id 65535,
    // shows no entry, so "Tarm" expects an empty list, and Kebo's entries carry no icon.
    void listShowsTheModelsInitialisedDevicesWithIcons_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("Pado") << "Pado" << QStringList{"10 -  Door", "10 -  Second ten", "20 -  Back", "30 -  Gate - North"}
                              << true;
        QTest::newRow("Kenu") << "Kenu" << QStringList{"40 -  Flat 4"} << true;
        QTest::newRow("Kebo without icon") << "Kebo" << QStringList{"50 -  Kebo"} << false;
        QTest::newRow("only uninitialised") << "Tarm" << QStringList{} << false;
    }
    void listShowsTheModelsInitialisedDevicesWithIcons()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, entries);
        QFETCH(bool, withIcon);
        open();
        chooseModel(model);
        QStringList shown = listTexts();
        // The rows are sorted first, so this check does not depend on the list order, which the
        // ordering test covers.
        shown.sort();
        QCOMPARE(shown, entries);
        for (int row = 0; row < list()->count(); ++row) {
            QCOMPARE(!list()->item(row)->icon().isNull(), withIcon);
            QVERIFY(list()->item(row)->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(list()->item(row)->sizeHint().height(), 30);
        }
        QVERIFY(!update()->isEnabled());
    }

    void oneClickTogglesOnce_data()
    {
        QTest::addColumn<bool>("onCheckBox");
        QTest::newRow("on the text") << false;
        QTest::newRow("on the check box") << true;
    }
    // One click must flip the tick exactly once, whether it hits the text or the box; Update is
    // enabled only while some row is ticked.
    void oneClickTogglesOnce()
    {
        QFETCH(bool, onCheckBox);
        open();
        chooseModel("Pado");
        QListWidgetItem *item = list()->item(1);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, clickPoint(item, onCheckBox));
        QCOMPARE(ticks(), (QList<bool>{false, true, false, false}));
        QVERIFY(update()->isEnabled());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, clickPoint(item, onCheckBox));
        QCOMPARE(ticks(), (QList<bool>{false, false, false, false}));
        QVERIFY(!update()->isEnabled());
    }

    void selectAllAndUnselectAll_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("entries");
        QTest::newRow("four devices") << "Pado" << 4;
        QTest::newRow("empty list") << "Tarm" << 0;
    }
    // On Tarm's empty list, Select All ticks nothing, so Update stays disabled.
    void selectAllAndUnselectAll()
    {
        QFETCH(QString, model);
        QFETCH(int, entries);
        open();
        chooseModel(model);
        QTest::mouseClick(child<QPushButton>("pbSelectAll"), Qt::LeftButton);
        QCOMPARE(ticks(), QVector<bool>(entries, true).toList());
        QCOMPARE(update()->isEnabled(), entries > 0);
        QTest::mouseClick(child<QPushButton>("pbUnSelectAll"), Qt::LeftButton);
        QCOMPARE(ticks(), QVector<bool>(entries, false).toList());
        QVERIFY(!update()->isEnabled());
    }

    void orderingRebuildsTheListAndDropsTicks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QStringList>("order");
        // By ID, only the leading numbers are compared, because the two devices with id 10 tie.
        QTest::newRow("by ID") << "rbOrderById" << "rbOrderByIp"
                               << QStringList{"10", "10", "20", "30"};
        QTest::newRow("by IP") << "rbOrderByIp" << "rbOrderById"
                               << QStringList{"20 -  Back", "10 -  Second ten", "30 -  Gate - North", "10 -  Door"};
    }
    void orderingRebuildsTheListAndDropsTicks()
    {
        QFETCH(QString, button);
        QFETCH(QString, other);
        QFETCH(QStringList, order);
        open();
        chooseModel("Pado");
        const QStringList before = listTexts();
        // The other button is checked first, so clicking the tested one really changes the order;
        // the ticks from Select All must then be dropped.
        child<QRadioButton>(qPrintable(other))->setChecked(true);
        QTest::mouseClick(child<QPushButton>("pbSelectAll"), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(qPrintable(button)), Qt::LeftButton);

        QStringList shown = listTexts();
        // Ties keep their earlier relative order: the two id-10 rows appear in the order they had
        // before the sort.
        if (button == "rbOrderById") {
            // Devices of one ID keep the order they had.
            const QStringList tens = before.filter(QRegularExpression("^10 "));
            QCOMPARE(shown.mid(0, 2), tens);
            for (QString &text : shown)
                text = text.section(' ', 0, 0);
        }
        QCOMPARE(shown, order);
        QCOMPARE(ticks(), QVector<bool>(4, false).toList());
        QVERIFY(!update()->isEnabled());
        QVERIFY(child<QRadioButton>(qPrintable(button))->isChecked());
        QVERIFY(!child<QRadioButton>(qPrintable(other))->isChecked());
    }

    // Leaving Pado and coming back rebuilds its list with no ticks, so Update is disabled again.
    void changingTheModelDropsTicks()
    {
        open();
        chooseModel("Pado");
        QTest::mouseClick(child<QPushButton>("pbSelectAll"), Qt::LeftButton);
        chooseModel("Kenu");
        chooseModel("Pado");
        QCOMPARE(ticks(), QVector<bool>(4, false).toList());
        QVERIFY(!update()->isEnabled());
    }

    void eraseShortcutShowsTheBoxDisabledForKenu_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Pado") << "Pado" << true;
        QTest::newRow("Kenu") << "Kenu" << false;
    }
    void eraseShortcutShowsTheBoxDisabledForKenu()
    {
        QFETCH(QString, model);
        QFETCH(bool, enabled);
        open();
        chooseModel(model);
        // The shortcut is a Ctrl+E window shortcut, activated here by emitting its signal. It
        // shows the erase box, enabled for Pado and disabled for Kenu, and closing the dialog
        // hides and unchecks the box again.
        auto *shortcut = dialog->findChild<QShortcut *>();
        QVERIFY(shortcut);
        QCOMPARE(shortcut->key(), QKeySequence("Ctrl+E"));
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        emit shortcut->activated();
        auto *erase = child<QCheckBox>("cbEraseDevice");
        QVERIFY(erase->isVisible());
        QCOMPARE(erase->isEnabled(), enabled);
        erase->setChecked(true);
        dialog->close();
        QVERIFY(erase->isHidden());
        QVERIFY(!erase->isChecked());
    }

    void updateSendsTheTickedIdsAndTheChosenFile_data()
    {
        QTest::addColumn<bool>("developer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("erase");
        QTest::addColumn<QString>("filter");
        // Developer mode adds *.hex to the filter. Even the cancelled row expects one emission,
        // carrying the answer as given.
        QTest::newRow("normal") << false << "/fw/pado_2.5.zqfw" << false << "Quelt Update Files (*.zqfw; *.tgz;)";
        QTest::newRow("developer with erase") << true << "/fw/pado.hex" << true
                                              << "Quelt Update Files (*.zqfw; *.tgz; *.hex;)";
        QTest::newRow("cancelled") << false << "" << false << "Quelt Update Files (*.zqfw; *.tgz;)";
    }
    void updateSendsTheTickedIdsAndTheChosenFile()
    {
        QFETCH(bool, developer);
        QFETCH(QString, chosen);
        QFETCH(bool, erase);
        QFETCH(QString, filter);
        // The stored path is seeded so that the start path of the file dialog can be checked;
        // afterwards the setting holds the answer.
        AppSettings().WriteSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH, "/fw/last.zqfw");
        dialog->developerMode = developer;
        dialog->answer = chosen;
        open();
        chooseModel("Pado");
        emit dialog->findChild<QShortcut *>()->activated();
        child<QCheckBox>("cbEraseDevice")->setChecked(erase);
        // Row 0 is ticked by its text and row 2 by its box, so both kinds of click feed the same
        // emission.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, clickPoint(list()->item(0), false));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, clickPoint(list()->item(2), true));
        QSignalSpy sent(dialog.get(), &form_update_one_or_more_devices::UpdateDevices);

        QTest::mouseClick(update(), Qt::LeftButton);

        QCOMPARE(dialog->questions, (QStringList{"/fw/last.zqfw", filter}));
        QCOMPARE(sent.size(), 1);
        // The ids are the text before " - ", in row order: "10 -  Door" gives "10".
        const QList<QString> ids{list()->item(0)->text().section(" - ", 0, 0),
                                 list()->item(2)->text().section(" - ", 0, 0)};
        QCOMPARE(sent.first().at(0).value<QList<QString>>(), ids);
        QCOMPARE(sent.first().at(1).toString(), chosen);
        QCOMPARE(sent.first().at(2).toBool(), erase);
        // The count equals the two ticked rows, and the dialog disables itself once it has
        // emitted.
        QCOMPARE(dialog->GetUpdateDeviceCount(), 2);
        QVERIFY(!dialog->isEnabled());
        QCOMPARE(AppSettings().ReadSetting(APP_SETTING__DEFAULT_FIRMWARE_TO_LOAD_PATH), chosen);
    }

    void escapeLeavesTheDialogOpen()
    {
        open();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
    }

    // The engine-side close hides the dialog, disables Update and clears the order buttons, but
    // keeps the list: a second close repeats those steps and the four Pado rows are still there.
    void theEngineClosesTheDialog()
    {
        open();
        chooseModel("Pado");
        QTest::mouseClick(child<QRadioButton>("rbOrderById"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("pbSelectAll"), Qt::LeftButton);
        dialog->OnCloseUpdateOneOrMoreDeviceForm();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!update()->isEnabled());
        QVERIFY(!child<QRadioButton>("rbOrderById")->isChecked());
        // A second close only repeats the steps.
        dialog->OnCloseUpdateOneOrMoreDeviceForm();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(list()->count(), 4);
    }
};

CORDANE_TEST_MAIN(TestFormUpdateOneOrMoreDevices)
#include "tst_form_update_one_or_more_devices.moc"
