/*
 * Edits the two max times shared by all devices and sets the devices' date and time. Each time is
 * picked from a list of multiples of TimeStep. The edit handlers keep callingMaxTime and
 * ringingMaxTime in step with the lists and highlight any value that differs from the one stored
 * in QueltDevices. Apply or Update emits UpdateDevicesGlobalParams and disables the dialog;
 * OnGlobalParamsUpdated re-enables it and, for a full update only, writes the new times into the
 * store and closes. SetQueltDevices must be called before the dialog is shown, since filling the
 * form and every edit read the store.
 */
#include "form_change_global_params.h"

#include "DisabledLook.h"
#include "WidgetStyleSheet.h"
#include "widget_settings_panel.h"
#include "DialogPlacement.h"
#include "PanelMessageBox.h"
#include "ui_form_change_global_params.h"

#include <QCloseEvent>
#include <QMessageBox>
#include "QueltDevices.h"

namespace {
constexpr quint16 TimeStep = 10;

// The times TimeStep, 2 * TimeStep ... last, and the stored one selected: a time the list lacks
// leaves it without a selection, named in its words.
void FillSteps(QComboBox *combo, int last, quint16 stored)
{
    combo->clear();
    // With last 120 this adds 10, 20 ... 120, twelve items; a last that is not a multiple of
    // TimeStep stops at the step below it.
    for (int value = TimeStep; value <= last; value += TimeStep)
        combo->addItem(QString::number(value));
    widget_settings_panel::SelectStoredText(combo, QString::number(stored));
}

// The time a list shows; without a selection, the one stored.
quint16 ShownTime(const QComboBox *combo, quint16 stored)
{
    // Relies on the list order that FillSteps builds: index 2 gives 10 * 3 = 30.
    return combo->currentIndex() < 0 ? stored : quint16(TimeStep * (combo->currentIndex() + 1));
}

// Returns true when the combo box got the highlight.
bool Highlight(QComboBox *combo, quint16 working, quint16 stored)
{
    return widget_settings_panel::MarkChange(combo, working != stored);
}

// The engine's answer may come while another box waits: Run gives that box the keyboard back.
void ShowInformation(QWidget *parent, const QString &text)
{
    PanelMessageBox::Run(new QMessageBox(QMessageBox::Information, "Quelt Cordane", text, QMessageBox::Ok, parent));
}
}

form_change_global_params::form_change_global_params(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::form_change_global_params), parentWindow(parent)
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setWindowModality(Qt::WindowModal);
    // Locks the dialog to the size that setupUi gave it.
    setFixedSize(size());
    // Picks the int overload of currentIndexChanged so that the connections below can name the
    // signal.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    edits.Add(ui->cmbCallingMaxTime, indexChanged, [this] {
        callingMaxTime = ShownTime(ui->cmbCallingMaxTime, registry->GetDevicesGlobalParams().Get_CallingMaxTime());
        HighlightChangedGlobalParams();
    });
    edits.Add(ui->cmbRingingMaxTime, indexChanged, [this] {
        ringingMaxTime = ShownTime(ui->cmbRingingMaxTime, registry->GetDevicesGlobalParams().Get_RingingMaxTime());
        HighlightChangedGlobalParams();
    });
}

form_change_global_params::~form_change_global_params()
{
    delete ui;
}

void form_change_global_params::SetQueltDevices(QueltDevices *devices)
{
    registry = devices;
}

void form_change_global_params::OnShow_GlobalParamsForm()
{
    FillGlobalParamsForm();
    show();
    PlaceBesideParent();
}

void form_change_global_params::PlaceBesideParent()
{
    if (parentWindow && DialogPlacement::PlaceBeside(this, parentWindow))
        update();
}

void form_change_global_params::FillGlobalParamsForm()
{
    const DevicesGlobalParams stored = registry->GetDevicesGlobalParams();
    callingMaxTime = stored.Get_CallingMaxTime();
    ringingMaxTime = stored.Get_RingingMaxTime();

    // Filling is not an edit.
    edits.Disconnect();
    // Calling allows 10 to 900 and ringing 10 to 120, both in steps of ten.
    FillSteps(ui->cmbCallingMaxTime, 900, callingMaxTime);
    FillSteps(ui->cmbRingingMaxTime, 120, ringingMaxTime);
    edits.Connect();
    // Both working values equal the stored ones at this point, so this clears any highlight left
    // over from an earlier showing.
    HighlightChangedGlobalParams();

    // Each showing starts on the PC clock, with the date and time pickers greyed out.
    ui->chkUseThisPcDateAndTime->setChecked(true);
    ui->widgetCalendar->setEnabled(false);
    ui->widgetTime->setEnabled(false);
}

bool form_change_global_params::HighlightChangedGlobalParams()
{
    const DevicesGlobalParams stored = registry->GetDevicesGlobalParams();
    const bool callingChanged = Highlight(ui->cmbCallingMaxTime, callingMaxTime, stored.Get_CallingMaxTime());
    const bool ringingChanged = Highlight(ui->cmbRingingMaxTime, ringingMaxTime, stored.Get_RingingMaxTime());
    return callingChanged || ringingChanged;
}

void form_change_global_params::on_chkUseThisPcDateAndTime_clicked()
{
    const bool usePcClock = ui->chkUseThisPcDateAndTime->isChecked();
    if (!usePcClock) {
        // Seeds the pickers with the current date and time when the user switches to choosing
        // their own.
        ui->widgetCalendar->setSelectionMode(QCalendarWidget::SingleSelection);
        ui->widgetCalendar->setSelectedDate(QDate::currentDate());
        ui->widgetTime->setTime(QTime::currentTime());
    }
    ui->widgetCalendar->setEnabled(!usePcClock);
    ui->widgetTime->setEnabled(!usePcClock);
}

QDateTime form_change_global_params::ChosenDateTime() const
{
    if (ui->chkUseThisPcDateAndTime->isChecked())
        return QDateTime::currentDateTime();
    const QTime picked = ui->widgetTime->time();
    // Milliseconds are dropped, and the result is sent as local time.
    return QDateTime(ui->widgetCalendar->selectedDate(), QTime(picked.hour(), picked.minute(), picked.second()),
                     Qt::LocalTime);
}

void form_change_global_params::SendRequest(bool bOnlyDateTime)
{
    // Stays disabled until OnGlobalParamsUpdated answers; if no answer comes, the dialog stays
    // unusable.
    setEnabled(false);
    emit UpdateDevicesGlobalParams(callingMaxTime, ringingMaxTime, ChosenDateTime(), bOnlyDateTime);
}

void form_change_global_params::on_btnApplyGlobalParams_clicked()
{
    // Clears the change highlight before sending.
    WidgetStyleSheet::Apply(ui->cmbCallingMaxTime, "");
    WidgetStyleSheet::Apply(ui->cmbRingingMaxTime, "");
    SendRequest(false);
}

void form_change_global_params::on_btnUpdateDevicesTimeAndDate_clicked()
{
    SendRequest(true);
}

void form_change_global_params::OnGlobalParamsUpdated(bool bOnlyDateTime_Updated)
{
    if (bOnlyDateTime_Updated) {
        setEnabled(true);
        ShowInformation(this, tr("Devices Date And Time Updated!"));
        return;
    }
    // The store is written only after the engine confirms, and only for a full update; a date-only
    // update leaves the stored times unchanged and keeps the dialog open.
    DevicesGlobalParams stored = registry->GetDevicesGlobalParams();
    stored.Set_CallingMaxTime(callingMaxTime);
    stored.Set_RingingMaxTime(ringingMaxTime);
    registry->SetDevicesGlobalParams(stored);
    setEnabled(true);
    ShowInformation(this, tr("Devices Global Parameters Updated!"));
    close();
}

// Empty, so QDialog's own close handling is skipped and the event keeps its default accepted
// state.
void form_change_global_params::closeEvent(QCloseEvent *)
{
}

// Does nothing, so pressing Escape leaves the dialog open.
void form_change_global_params::reject()
{
}
