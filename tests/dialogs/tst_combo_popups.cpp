#include <QtTest>
#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QTabWidget>
#include <memory>

#include "Eeprom_Audio_Intercom.h"
#include "LazyPopupComboBox.h"
#include "form_change_device_options_audio_intercom.h"
#include "options_dialog_bench.h"
#include "TestRegistry.h"

namespace {

// An audio intercom's options dialog, loaded (its action files answered) and shown with every page
// walked once.
struct ShownCorvDialog : OptionsDialogBench::Bench<form_change_device_options_audio_intercom>
{
    ShownCorvDialog()
        : Bench(22, OptionsDialogBench::Image(Eeprom_Audio_Intercom::EEPROM_SIZE, 22, 1, 2, 0))
    {
        dialog->OnShow_AudioIntercom_OptionsForm(OptionsDialogBench::DeviceId, ip, QStringLiteral("192.168.1.100"),
                                                 PanelTest::Raw(image));
        for (const QString &name : Requests())
            dialog->OnFileReadedFromDevice(OptionsDialogBench::DeviceId, name, true,
                                           OptionsDialogBench::ActionFileOfKind(1));
        for (int page = Tabs()->count() - 1; page >= 0; --page) {
            Tabs()->setCurrentIndex(page);
            QApplication::processEvents();
        }
    }
};

bool HasPopupList(const QComboBox *combo)
{
    for (const QObject *child : combo->children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

QWidget *OpenedPopup(QComboBox *combo)
{
    combo->showPopup();
    QWidget *popup = combo->view()->window();
    return QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
}

} // namespace

// Combo boxes make their popup lists when they are first opened, and then show the same list as
// Qt's own combo box does.
class TestComboPopups : public QObject
{
    Q_OBJECT

private slots:
    // Loaded, shown and its pages walked, the dialog holds no popup list.
    void noPopupBeforeTheFirstOpening()
    {
        ShownCorvDialog bench;
        QVERIFY(bench.dialog->isVisible());
        const QList<QComboBox *> combos = bench.dialog->findChildren<QComboBox *>();
        QVERIFY(combos.size() > 20);
        QStringList withPopup;
        for (const QComboBox *combo : combos)
            if (HasPopupList(combo))
                withPopup << combo->objectName();
        QVERIFY2(withPopup.isEmpty(), qPrintable(withPopup.join(", ")));
    }

    // Opened, a combo box of the dialog shows every item, and its list looks as that of a plain
    // Qt combo box in the same place with the same items, whose list Qt made at once.
    void openingShowsEveryItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ring tone") << QStringLiteral("cmbRingTone");
        QTest::newRow("keep-alive mode") << QStringLiteral("cmbKeepAliveMode");
        QTest::newRow("action kind") << QStringLiteral("cmbAction");
    }
    void openingShowsEveryItem()
    {
        QFETCH(QString, name);
        ShownCorvDialog bench;
        QComboBox *combo = ShownOnItsPage(bench.Tabs(), name);
        QVERIFY(combo);
        QVERIFY(qobject_cast<LazyPopupComboBox *>(combo));
        bench.Tabs()->setCurrentWidget(PageOf(bench.Tabs(), combo));
        QTRY_VERIFY(combo->isVisible());
        QComboBox plain(combo->parentWidget());
        plain.setModel(combo->model());
        plain.setCurrentIndex(combo->currentIndex());
        plain.setGeometry(combo->geometry());
        plain.show();
        QApplication::processEvents();
        QVERIFY(HasPopupList(&plain));
        QVERIFY(!HasPopupList(combo));

        QWidget *popup = OpenedPopup(combo);
        QVERIFY(popup);
        auto *list = qobject_cast<QListView *>(combo->view());
        QVERIFY(list);
        QVERIFY(combo->count() > 1);
        QCOMPARE(list->model()->rowCount(list->rootIndex()), combo->count());
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex item = list->model()->index(row, combo->modelColumn(), list->rootIndex());
            QVERIFY(!list->isRowHidden(row));
            list->scrollTo(item);
            QVERIFY(list->viewport()->rect().intersects(list->visualRect(item)));
            QCOMPARE(item.data().toString(), combo->itemText(row));
        }
        list->scrollTo(list->model()->index(combo->currentIndex(), combo->modelColumn(), list->rootIndex()));
        const QImage lazyList = popup->grab().toImage();
        const QFont lazyFont = popup->font();
        combo->hidePopup();

        QWidget *plainPopup = OpenedPopup(&plain);
        QVERIFY(plainPopup);
        QCOMPARE(lazyFont, plainPopup->font());
        QCOMPARE(lazyList, plainPopup->grab().toImage());
        plain.hidePopup();
    }

private:
    // The first combo box of that name that shows when its page does.
    static QComboBox *ShownOnItsPage(QTabWidget *tabs, const QString &name)
    {
        for (QComboBox *combo : tabs->findChildren<QComboBox *>(name))
            if (QWidget *page = PageOf(tabs, combo); page && combo->isVisibleTo(page))
                return combo;
        return nullptr;
    }
    static QWidget *PageOf(QTabWidget *tabs, QWidget *widget)
    {
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(widget))
                return tabs->widget(page);
        return nullptr;
    }
};

CORDANE_TEST_MAIN(TestComboPopups)
#include "tst_combo_popups.moc"
