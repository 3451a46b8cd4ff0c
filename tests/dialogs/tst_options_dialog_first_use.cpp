#include <QtTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "Eeprom_Audio_Intercom.h"
#include "FormBuiltOnFirstUse.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Intercom_Kenu.h"
#include "door_panel_dialog_bench.h"
#include "form_change_device_options_audio_intercom.h"
#include "form_change_device_options_intercom.h"
#include "form_change_device_options_intercom_kebo.h"
#include "form_change_device_options_intercom_kenu.h"
#include "form_change_device_options_io_module_bilo.h"
#include "options_dialog_bench.h"
#include "pemo_dialog_bench.h"
#include "TestRegistry.h"

namespace {

// Every widget of the dialog as a person meets it: where it is, whether it shows and takes input,
// and what it holds.
QStringList Seen(QDialog *dialog)
{
    QStringList seen{QStringLiteral("dialog %1x%2 %3")
                         .arg(dialog->width())
                         .arg(dialog->height())
                         .arg(dialog->windowTitle())};
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        QString line = QStringLiteral("%1 %2 %3,%4 %5x%6 shown=%7 enabled=%8")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(widget->isVisibleTo(dialog))
                           .arg(widget->isEnabled());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            line += QStringLiteral(" text=") + edit->text() + QStringLiteral(" style=") + edit->styleSheet();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            line += QStringLiteral(" text=") + label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            line += QStringLiteral(" item=%1 of %2").arg(combo->currentText()).arg(combo->count());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            line += QStringLiteral(" title=%1 checked=%2").arg(group->title()).arg(group->isChecked());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            line += QStringLiteral(" page=%1").arg(tabs->currentIndex());
        else if (auto *table = qobject_cast<QTableWidget *>(widget))
            line += QStringLiteral(" rows=%1").arg(table->rowCount());
        seen << line;
    }
    return seen;
}

// One model's dialog over a bench of its own: made, and opened with a device image as the engine
// opens it.
struct Opened
{
    std::shared_ptr<void> bench;
    QDialog *dialog = nullptr;
    FormBuiltOnFirstUse *form = nullptr;
    std::function<void()> open;
};
using MakeOpened = std::function<Opened()>;

// A form whose building, part way, meets what a real dialog's building may meet: an engine answer
// that asks whether the form is there, and a showing that asks for the form again.
class FormMetWhileBuilding : public FormBuiltOnFirstUse
{
public:
    int builds = 0;
    bool builtSeenMidway = true;

protected:
    void BuildForm() override
    {
        ++builds;
        builtSeenMidway = IsBuilt();
        EnsureBuilt();
    }
};

template <class Dialog>
MakeOpened FrameDialog(quint16 model, uint32_t size, int major, int minor, const char *showSlot)
{
    return [=] {
        auto bench = std::make_shared<OptionsDialogBench::Bench<Dialog>>(
            model, OptionsDialogBench::Image(size, model, major, minor, 0));
        Dialog *dialog = bench->dialog.get();
        return Opened{bench, dialog, dialog, [bench, showSlot] { bench->Show(showSlot); }};
    };
}

MakeOpened DoorPanel(quint16 model)
{
    return [=] {
        auto bench = std::make_shared<DoorPanelDialogTest::DoorPanelBench>(model);
        return Opened{bench, bench->dialog.get(), bench->dialog.get(), [bench] { bench->open(); }};
    };
}

Opened Keypad()
{
    auto bench = std::make_shared<PemoDialogTest::PemoBench>();
    return Opened{bench, bench->dialog.get(), bench->dialog.get(),
                  [bench] { bench->open(PemoDialogTest::KeypadImage(2, 5, 0)); }};
}

} // namespace

Q_DECLARE_METATYPE(MakeOpened)

// The options dialogs exist from the program's start and build their forms when first needed.
class TestOptionsDialogFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void builtAtTheFirstLoad_data()
    {
        QTest::addColumn<MakeOpened>("make");
        QTest::newRow("Pado") << DoorPanel(16);
        QTest::newRow("Pafe") << DoorPanel(25);
        QTest::newRow("Pava") << DoorPanel(28);
        QTest::newRow("Pemo") << MakeOpened(Keypad);
        QTest::newRow("Mesk") << FrameDialog<form_change_device_options_intercom>(
            19, Eeprom_Intercom::EEPROM_SIZE, 2, 1, "OnShow_IntercomOptionsForm");
        QTest::newRow("Kebo") << FrameDialog<form_change_device_options_intercom_kebo>(
            27, Eeprom_Intercom_Kebo::EEPROM_SIZE, 1, 0, "OnShow_Intercom_Kebo_OptionsForm");
        QTest::newRow("Kenu") << FrameDialog<form_change_device_options_intercom_kenu>(
            24, Eeprom_Intercom_Kenu::EEPROM_SIZE, 1, 4, "OnShow_Intercom_Kenu_OptionsForm");
        QTest::newRow("Corv") << FrameDialog<form_change_device_options_audio_intercom>(
            22, Eeprom_Audio_Intercom::EEPROM_SIZE, 1, 2, "OnShow_AudioIntercom_OptionsForm");
        QTest::newRow("Bilo") << FrameDialog<form_change_device_options_io_module_bilo>(
            20, Eeprom_IO_Module_Bilo::EEPROM_SIZE, 1, 3, "OnShow_Module_Bilo_OptionsForm");
    }

    // Until its first load a dialog holds no widget. The load builds it, and it then shows
    // exactly what the same dialog built beforehand shows after the same load.
    void builtAtTheFirstLoad()
    {
        QFETCH(MakeOpened, make);
        const Opened late = make();
        QVERIFY(late.dialog->findChildren<QWidget *>().isEmpty());
        QVERIFY(late.dialog->isHidden());
        QCOMPARE(late.dialog->windowModality(), Qt::WindowModal);

        const Opened early = make();
        early.form->EnsureBuilt();
        early.open();
        late.open();
        QVERIFY(late.form->IsBuilt());
        QVERIFY(late.dialog->isVisible());
        QCOMPARE(Seen(late.dialog), Seen(early.dialog));
    }

    // While the form is being built it is not yet built, and asking for it again does not build it
    // a second time; once built, it stays so.
    void builtOnlyOnceBuildingEnds()
    {
        FormMetWhileBuilding form;
        form.EnsureBuilt();
        QCOMPARE(form.builds, 1);
        QVERIFY(!form.builtSeenMidway);
        QVERIFY(form.IsBuilt());
        form.EnsureBuilt();
        QCOMPARE(form.builds, 1);
    }

    // What the engine sends every dialog (write results, file answers, the cloud's unlink, live
    // tags, button presses) finds nothing to update in a dialog that never showed a device, even
    // for a device numbered 0.
    void engineAnswersBeforeTheFirstLoad()
    {
        DoorPanelDialogTest::DoorPanelBench door(16);
        OptionsDialogBench::Bench<form_change_device_options_intercom> intercom(
            19, OptionsDialogBench::Image(Eeprom_Intercom::EEPROM_SIZE, 19, 2, 1, 0));
        for (QDialog *dialog : {static_cast<QDialog *>(door.dialog.get()), static_cast<QDialog *>(intercom.dialog.get())}) {
            QMetaObject::invokeMethod(dialog, "OnWrite_EepromAndFiles_Esit", Q_ARG(unsigned short, 0), Q_ARG(bool, true));
            QMetaObject::invokeMethod(dialog, "OnFileReadedFromDevice", Q_ARG(unsigned short, 0),
                                      Q_ARG(QString, QStringLiteral("address_book__intercoms")), Q_ARG(bool, false),
                                      Q_ARG(QByteArray, QByteArray()));
            QMetaObject::invokeMethod(dialog, "OnOperation__UnlinkDeviceFromQueltCloud__Finished",
                                      Q_ARG(unsigned short, 0), Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("x")),
                                      Q_ARG(QByteArray, QByteArray()), Q_ARG(QByteArrayList, QByteArrayList()));
        }
        door.dialog->OnNewRfidTagDetectedFromDevice(1234, 0);
        QVERIFY(QMetaObject::invokeMethod(door.dialog.get(), "OnOutdoorPanelButtonPressed", Q_ARG(unsigned short, 0),
                                          Q_ARG(unsigned short, 1)));
        QVERIFY(!door.dialog->IsBuilt());
        QVERIFY(!intercom.dialog->IsBuilt());
        QVERIFY(door.dialog->findChildren<QWidget *>().isEmpty());
        QVERIFY(intercom.dialog->findChildren<QWidget *>().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestOptionsDialogFirstUse)
#include "tst_options_dialog_first_use.moc"
