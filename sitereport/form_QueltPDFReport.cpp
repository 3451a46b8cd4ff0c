/*
 * Runs the PDF report dialog: it owns a hidden filter dialog, keeps the device snapshot that the
 * filter reports, and turns its section check boxes into a report choice. The filter's FilterAdd,
 * FilterDelete and SendDevices signals each set or clear devicesSnapshot; the first two also swap
 * the filter button's icon. Create Report makes the filter run, which delivers the new snapshot
 * through SendDevices before ApplyFilter returns. The dialog then passes that pointer on and
 * forgets it. GetChoiceReport reads the boxes at the moment it is called.
 */
#include "form_QueltPDFReport.h"

#include "HouseStyleSheet.h"
#include "form_report_filter.h"
#include "ui_form_QueltPDFReport.h"

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>

form_QueltPDFReport::form_QueltPDFReport(QWidget *parent, QueltDevices *registry)
    : QDialog(parent), ui(new Ui::form_QueltPDFReport), choiceReport{}
{
    Q_INIT_RESOURCE(sitereport_images);
    ui->setupUi(this);
    setStyleSheet(HouseStyleSheet::Text());
    setWindowModality(Qt::WindowModal);
    // Registers the choice type under its qualified name, so it can travel in queued signals and
    // QVariant by that name.
    qRegisterMetaType<Paperloom::CHOICE_REPORT>("Paperloom::CHOICE_REPORT");
    // Locks the dialog at the size the designer form gave it.
    setFixedSize(size());
    setFilterIcon(QStringLiteral(":/images/IconKeys/filter-OFF.png"));
    ui->AddFilterButton->setIconSize(QSize(16, 16));
    // Parented to this dialog, so it is deleted with it; its window modality blocks this dialog
    // while it is open.
    reportFilter = new form_report_filter(this, registry);
    reportFilter->hide();
    connect(reportFilter, &form_report_filter::FilterAdd, this, &form_QueltPDFReport::OnFilterAdded);
    connect(reportFilter, &form_report_filter::FilterDelete, this, &form_QueltPDFReport::OnFilterDeleted);
    connect(reportFilter, &form_report_filter::SendDevices, this, &form_QueltPDFReport::OnSendDevices);
    setWindowTitle(QStringLiteral("Quelt Cordane"));
    // Rich-text tooltips: images from the resource file, followed by the translated list of what
    // each Other section covers.
    ui->CheckBoxOutdoorPanelPado_Other->setToolTip(
        QStringLiteral("<img src=':/images/IconKeys/others_1.png'><img src=':/images/IconKeys/others_2.png'><br>")
        + tr(" - Noise attenuation<br> - Keep Alive<br> - Languages"));
    ui->CheckBoxOutdoorPanelPemo_Other->setToolTip(
        QStringLiteral("<img src=':/images/IconKeys/others_1.png'><img src=':/images/IconKeys/others_4.png'><br>")
        + tr(" - Languages"));
    ui->CheckBoxVideoIntercom_Other->setToolTip(tr(" - Languages<br> - UI Style"));
}

form_QueltPDFReport::~form_QueltPDFReport()
{
    delete ui;
}

// Each "Speaker units" box sets the same section of Pado, Pafe and Pava (Pava has no RTSP).
QList<form_QueltPDFReport::ChoiceBox> form_QueltPDFReport::choiceBoxes() const
{
    // Checking the Pado IO box writes flags 1, 19 and 27, while its RTSP box writes only 4 and 22,
    // so the third run of numbers, 26 to 32, skips no index.
    return {
        {ui->CheckBoxOutdoorPanelPado_Buttons, {0, 18, 26}},
        {ui->CheckBoxOutdoorPanelPado_IO, {1, 19, 27}},
        {ui->CheckBoxOutdoorPanelPado_SIPSettings, {2, 20, 28}},
        {ui->CheckBoxOutdoorPanelPado_HTTP, {3, 21, 29}},
        {ui->CheckBoxOutdoorPanelPado_RTSP, {4, 22}},
        {ui->CheckBoxOutdoorPanelPado_Users, {5, 23, 30}},
        {ui->CheckBoxOutdoorPanelPado_RFID, {6, 24, 31}},
        {ui->CheckBoxOutdoorPanelPado_Other, {7, 25, 32}},
        {ui->CheckBoxOutdoorPanelPemo_Apt, {8}},
        {ui->CheckBoxOutdoorPanelPemo_Users, {9}},
        {ui->CheckBoxOutdoorPanelPemo_Codes, {10}},
        {ui->CheckBoxOutdoorPanelPemo_RFID, {11}},
        {ui->CheckBoxOutdoorPanelPemo_IO, {12}},
        {ui->CheckBoxOutdoorPanelPemo_SIPSettings, {13}},
        {ui->CheckBoxOutdoorPanelPemo_HTTP, {14}},
        {ui->CheckBoxOutdoorPanelPemo_RTSP, {15}},
        {ui->CheckBoxOutdoorPanelPemo_Other, {16}},
        {ui->CheckBoxOutdoorPanelPemo_Wiegand, {17}},
        {ui->CheckBoxVideoIntercom_Service, {33}},
        {ui->CheckBoxVideoIntercom_Buttons, {34}},
        {ui->CheckBoxVideoIntercom_IO, {35}},
        {ui->CheckBoxVideoIntercom_Ringtone, {36}},
        {ui->CheckBoxVideoIntercom_SIPSettings, {37}},
        {ui->CheckBoxVideoIntercom_Other, {38}},
        {ui->CheckBoxVideoIntercom_Intercoms, {39}},
        {ui->CheckBoxVideoIntercom_Cameras, {40}},
        {ui->CheckBoxVideoIntercom_WebService, {41}},
        {ui->CheckBoxVideoIntercom_Thermostat, {42}},
        {ui->CheckBoxAudioIntercom_Buttons, {43}},
        {ui->CheckBoxAudioIntercom_IO, {44}},
        {ui->CheckBoxAudioIntercom_Ringtone, {45}},
        {ui->CheckBoxAudioIntercom_SIPSettings, {46}},
        {ui->CheckBoxAudioIntercom_Other, {47}},
        {ui->CheckBoxRelayModule_Inputs, {48}},
        {ui->CheckBoxRelayModule_Relays, {49}},
        {ui->CheckBoxRelayModule_HTTP, {50}},
        {ui->CheckBoxRelayModule_Ringtone, {51}},
        {ui->CheckBoxRelayModule_Other, {52}},
        {ui->CheckBoxRelayModule_Lurvane, {53}},
    };
}

Paperloom::CHOICE_REPORT form_QueltPDFReport::GetChoiceReport()
{
    // Both states are written, 1 and 0, so a box unchecked since the last call clears its flags;
    // the member keeps the result between calls.
    for (const ChoiceBox &choice : choiceBoxes()) {
        for (int flag : choice.flags)
            choiceReport.flags[flag] = choice.box->isChecked() ? 1 : 0;
    }
    return choiceReport;
}

void form_QueltPDFReport::checkAll(bool checked)
{
    // Uses the same list as GetChoiceReport, so select all and deselect all reach exactly the
    // boxes that feed the report.
    for (const ChoiceBox &choice : choiceBoxes())
        choice.box->setChecked(checked);
}

void form_QueltPDFReport::on_pb_deselectAll_released()
{
    checkAll(false);
}

void form_QueltPDFReport::on_pb_selectAll_released()
{
    checkAll(true);
}

void form_QueltPDFReport::on_AddFilterButton_released()
{
    // Shown without exec(), so this returns at once, and the filter's window modality blocks this
    // dialog until the filter closes.
    reportFilter->setVisible(true);
    reportFilter->setEnabled(true);
    reportFilter->show();
}

// The snapshot of this filter run goes with the request, which owns it from here.
void form_QueltPDFReport::on_createReportButton_released()
{
    // ApplyFilter emits SendDevices, and OnSendDevices stores that snapshot in devicesSnapshot
    // before the next line reads it; with No Filter the snapshot is null.
    reportFilter->ApplyFilter();
    QHash<QString, QueltDevice> *snapshot = devicesSnapshot;
    // Cleared before the emit, so this dialog holds no pointer to what the receiver now owns.
    devicesSnapshot = nullptr;
    emit createReportButtonClicked(snapshot);
}

void form_QueltPDFReport::setFilterIcon(const QString &path)
{
    ui->AddFilterButton->setIcon(QIcon(QPixmap(path)));
}

void form_QueltPDFReport::OnFilterAdded(QHash<QString, QueltDevice> *devices)
{
    setFilterIcon(QStringLiteral(":/images/IconKeys/filter-ON.png"));
    // The ON icon marks that a filter has been chosen; the pointer stored here is replaced when
    // Create Report runs the filter.
    devicesSnapshot = devices;
}

void form_QueltPDFReport::OnFilterDeleted()
{
    setFilterIcon(QStringLiteral(":/images/IconKeys/filter-OFF.png"));
    // Only the pointer is dropped; nothing is deleted here.
    devicesSnapshot = nullptr;
}

void form_QueltPDFReport::OnSendDevices(QHash<QString, QueltDevice> *devices)
{
    devicesSnapshot = devices;
}
