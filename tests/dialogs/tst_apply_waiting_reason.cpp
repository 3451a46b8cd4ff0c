#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "../core/model_image_check.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "InvalidPageMarks.h"
#include "QLineEditPort.h"
#include "TarmPageStyles.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "options_dialog_bench.h"
#include "tarm_dialog_bench.h"
#include "widget_concierge_server_settings.h"
#include "widget_ip_interface_tarm_advanced_settings.h"
#include "TestRegistry.h"

// Shows an intercom dialog over a bench: the stored administrator password and binding code are
// given; the test body gets the shown dialog and the base panel.
using IntercomRun = std::function<void(const QString &password, const QString &bindingCode,
                                       const std::function<void(QDialog &, widget_options_base &)> &body)>;
Q_DECLARE_METATYPE(IntercomRun)

namespace {

constexpr uint32_t KenuBindingCode = 0x2E90;

template <class Model, class Dialog> IntercomRun Intercom(quint16 model, int major, int minor, const char *showSlot)
{
    return [=](const QString &password, const QString &bindingCode,
               const std::function<void(QDialog &, widget_options_base &)> &body) {
        auto device = std::make_unique<Model>();
        const QByteArray zeroed = OptionsDialogBench::Image(Model::EEPROM_SIZE, model, major, minor, 0);
        device->Load_EepromImage(reinterpret_cast<const unsigned char *>(zeroed.constData()));
        device->Set_AdminPassword(password);
        if (!bindingCode.isEmpty())
            device->Set_StringOnEEPROM(KenuBindingCode, bindingCode);
        OptionsDialogBench::Bench<Dialog> bench(model, PanelTest::Bytes(device->Get_EepromImagePointer(),
                                                                        Model::EEPROM_SIZE));
        QVERIFY(QMetaObject::invokeMethod(bench.dialog.get(), showSlot,
                                          Q_ARG(unsigned short, OptionsDialogBench::DeviceId),
                                          Q_ARG(unsigned char *, bench.ip), Q_ARG(QString, "192.168.1.100"),
                                          Q_ARG(unsigned char *, PanelTest::Raw(bench.image))));
        QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get(), 30000));
        body(*bench.dialog, bench.base);
    };
}

QStringList MarkedTabs(QTabWidget *tabs)
{
    QStringList marked;
    for (int page = 0; page < tabs->count(); ++page)
        if (InvalidPageMarks::IsMarked(tabs, page))
            marked << tabs->tabText(page);
    return marked;
}

void ChangeRings(QDialog &dialog)
{
    auto *rings = dialog.findChild<QComboBox *>("cmbNumberOfRings");
    rings->setCurrentIndex(rings->currentIndex() == 0 ? 1 : 0);
}

void SetBusModeToTheOther(QDialog &dialog)
{
    auto *local = dialog.findChild<QRadioButton *>("radio_BusIn_Local");
    auto *main = dialog.findChild<QRadioButton *>("radio_BusIn_Main");
    (local->isChecked() ? main : local)->click();
}

} // namespace

// Apply that stays disabled after an edit because of a field on another page says why: the
// field's warning shows and its page's tab is marked; what Apply allows does not change.
class TestApplyWaitingReason : public QObject
{
    Q_OBJECT

private slots:
    void passwordElsewhereIsShown_data()
    {
        QTest::addColumn<IntercomRun>("run");
        QTest::newRow("video intercom") << Intercom<Eeprom_Intercom, form_change_device_options_intercom>(
            19, 2, 1, "OnShow_IntercomOptionsForm");
        QTest::newRow("Kebo") << Intercom<Eeprom_Intercom_Kebo, form_change_device_options_intercom_kebo>(
            27, 1, 0, "OnShow_Intercom_Kebo_OptionsForm");
        QTest::newRow("Kenu") << Intercom<Eeprom_Intercom_Kenu, form_change_device_options_intercom_kenu>(
            24, 1, 4, "OnShow_Intercom_Kenu_OptionsForm");
    }
    void passwordElsewhereIsShown()
    {
        QFETCH(IntercomRun, run);
        run("12", QString(), [](QDialog &dialog, widget_options_base &base) {
            auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
            auto *password = dialog.findChild<QLineEdit *>("txtDeviceAdminPassword");
            auto *warning = dialog.findChild<QLabel *>("lblAdminPasswordWarnings");
            const QString passwordPage = tabs->tabText(InvalidPageMarks::PageOf(tabs, password));
            // A warning on a page that is not open is not hidden itself: it shows with its page.
            QVERIFY(warning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList());

            tabs->setCurrentIndex(0);
            ChangeRings(dialog);
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QVERIFY(!warning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList{passwordPage});

            PanelTest::PasteText(password, "1234");
            QVERIFY(base.IsApplyChangesButtonEnabled());
            QVERIFY(warning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList());
        });
    }

    // The Kenu's binding code field is never shown: a stored code of another length never holds
    // Apply off and its warning never shows, also while the password does hold it off.
    void kenuBindingCodeNeverMarked()
    {
        const IntercomRun run = Intercom<Eeprom_Intercom_Kenu, form_change_device_options_intercom_kenu>(
            24, 1, 4, "OnShow_Intercom_Kenu_OptionsForm");
        run("2468", "SHORTCODE", [](QDialog &dialog, widget_options_base &base) {
            auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
            auto *topicWarning = dialog.findChild<QLabel *>("lblMqttTopicWarnings");
            ChangeRings(dialog);
            QVERIFY(base.IsApplyChangesButtonEnabled());
            QCOMPARE(MarkedTabs(tabs), QStringList());

            PanelTest::PasteText(dialog.findChild<QLineEdit *>("txtDeviceAdminPassword"), "24");
            QVERIFY(!base.IsApplyChangesButtonEnabled());
            QVERIFY(!dialog.findChild<QLabel *>("lblAdminPasswordWarnings")->isHidden());
            QVERIFY(topicWarning->isHidden());
            QCOMPARE(MarkedTabs(tabs), QStringList{"ADV."});
        });
    }

    // The IP interface shows all its pages at once: a stored port out of range is drawn refused and
    // in sight while an edit elsewhere leaves Apply off.
    void tarmPortOutOfRangeIsShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<uint32_t>("address");
        QTest::addColumn<QString>("refusedStyle");
        QTest::newRow("concierge port") << "widget_concierge_server_settings" << 0x1B6u << TarmPageStyles::InvalidEdit;
        QTest::newRow("SDK port") << "widget_ip_interface_tarm_advanced_settings" << 0x240u
                                  << TarmPageStyles::InvalidEditTopAligned;
    }
    void tarmPortOutOfRangeIsShown()
    {
        QFETCH(QString, page);
        QFETCH(uint32_t, address);
        QFETCH(QString, refusedStyle);
        TarmDialogBench bench;
        auto tarm = ModelImageCheck::MakeModel<Eeprom_Ip_Interface_Tarm>(23);
        unsigned char *image = tarm->Get_EepromImagePointer();
        const unsigned char valid[][2] = {{0x13, 0xC4}, {0x17, 0x70}}; // 5060 and 6000
        std::copy(valid[0], valid[0] + 2, image + 0x1B6);
        std::copy(valid[1], valid[1] + 2, image + 0x240);
        image[address] = 0x0B; // 3000
        image[address + 1] = 0xB8;
        bench.show(image);
        QDialog &dialog = bench.dialog;
        widget_options_base &base = bench.base;

        SetBusModeToTheOther(dialog);
        QVERIFY(!base.IsApplyChangesButtonEnabled());
        QLineEditPort *port = nullptr;
        for (QWidget *panel : dialog.findChildren<QWidget *>())
            if (QLatin1String(panel->metaObject()->className()) == page)
                port = panel->findChild<QLineEditPort *>();
        QVERIFY(port);
        QCOMPARE(port->text(), QString("3000"));
        QCOMPARE(port->styleSheet(), refusedStyle);
        QVERIFY(port->isVisible());
        QVERIFY(dialog.rect().contains(QRect(port->mapTo(&dialog, QPoint(0, 0)), port->size())));
    }
};

CORDANE_TEST_MAIN(TestApplyWaitingReason)
#include "tst_apply_waiting_reason.moc"
