/*
 * Edits one cascade flat record inside a caller-owned byte buffer of recordCount records,
 * GENLIB_CASCADE_FLAT_SIZE bytes each, and reports whether the buffer differs from the as-read
 * copy. SetWidgetParameters or CurrentFlat_Changed picks the record and its monitor count, then
 * UpdateWidget shows a standard record as a mode list with one ringing time, an advanced one as
 * three tables of per-stage monitor bits, call flags and times, and an empty one with nothing.
 * Handlers write the record through the GENLIB functions, redraw and call CheckParametersChanged.
 * Rebuild keeps the record's leading bytes whenever the record is initialised anew.
 */
#include "widget_door_panel_cascade_settings.h"

#include "Form_CascadeModeAdvanced__ChangeRingingTime.h"
#include "LazyPopupComboBox.h"
#include "genlib_cascadeflats.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <cstring>

namespace {

const QColor CellOn(2, 2, 200);
const QColor CellOff(180, 180, 180);
const uint8_t DEFAULT_RINGING_TIME = 20;

// A count above MAX_MONITORS becomes MAX_MONITORS, so table rows and stage loops stay within it.
uint8_t Clamped(uint8_t monitorCount)
{
    return qMin(monitorCount, widget_door_panel_cascade_settings::MAX_MONITORS);
}

} // namespace

widget_door_panel_cascade_settings::widget_door_panel_cascade_settings(QWidget *parent)
    : widget_settings_panel(parent)
{
    BuildForm();
    FinishForm();
    // Items are the dialog's time strings; RingingComboTime parses the chosen text back into
    // seconds.
    cmbCascade_RingingMaxTime->addItems(Form_CascadeModeAdvanced__ChangeRingingTime::RingingTimes());
    cmbCascade_Mode->addItems({tr("Standard"), tr("Advanced")});
    AddFieldEdit(cmbCascade_Mode, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int) { OnModeChosen(); });
    AddFieldEdit(cmbCascade_RingingMaxTime, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int) { OnStandardRingingTimeChosen(); });
    // Runs after BuildForm so the on_<objectName>_cellClicked slots find the tables by the names
    // set there.
    QMetaObject::connectSlotsByName(this);
}

void widget_door_panel_cascade_settings::BuildForm()
{
    setObjectName(QStringLiteral("widget_door_panel_cascade_settings"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(426, 411);
    auto label = [this](const char *name, const QString &text, const QRect &place) {
        auto *created = new QLabel(text, this);
        created->setObjectName(QLatin1String(name));
        created->setGeometry(place);
        created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return created;
    };
    auto combo = [this](const char *name, const QRect &place) {
        auto *created = new LazyPopupComboBox(this);
        created->setObjectName(QLatin1String(name));
        created->setGeometry(place);
        return created;
    };
    lblCascadeMode = label("lblCascadeMode", tr("Cascade Mode:"), QRect(5, 0, 81, 22));
    cmbCascade_Mode = combo("cmbCascade_Mode", QRect(90, 0, 101, 22));
    lblCascadeModeRingingMaxTime_ForEachStage = label("lblCascadeModeRingingMaxTime_ForEachStage",
                                                      tr("Cascade Ringing Time (s):"), QRect(195, 0, 141, 22));
    cmbCascade_RingingMaxTime = combo("cmbCascade_RingingMaxTime", QRect(340, 0, 81, 22));
    // The tables stack top to bottom: the times row, the app and SIP rows, then the monitor grid,
    // each with STAGES columns.
    tableCascadeAdvanced_ConfRingingTime = MakeTable("tableCascadeAdvanced_ConfRingingTime", QRect(0, 30, 423, 23), 22);
    tableCascadeAdvanced_ConfVoip = MakeTable("tableCascadeAdvanced_ConfVoip", QRect(0, 52, 423, 46), 22);
    lblStages = label("lblStages", tr("STAGES  ->"), QRect(10, 97, 71, 21));
    tableCascadeAdvanced_ConfIntercoms = MakeTable("tableCascadeAdvanced_ConfIntercoms", QRect(100, 97, 323, 311), 18);
    // The upper tables carry row captions but no column header; the monitor grid shows stage
    // numbers on top instead.
    for (QTableWidget *upper : {tableCascadeAdvanced_ConfRingingTime, tableCascadeAdvanced_ConfVoip}) {
        upper->horizontalHeader()->hide();
        upper->verticalHeader()->setFixedWidth(100);
    }
    tableCascadeAdvanced_ConfIntercoms->verticalHeader()->hide();
    tableCascadeAdvanced_ConfIntercoms->horizontalHeader()->setFixedHeight(20);
}

QTableWidget *widget_door_panel_cascade_settings::MakeTable(const char *name, const QRect &place, int rowHeight)
{
    auto *table = new QTableWidget(this);
    table->setObjectName(QLatin1String(name));
    table->setGeometry(place);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnCount(STAGES);
    table->horizontalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setMinimumSectionSize(20);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    return table;
}

void widget_door_panel_cascade_settings::SetWidgetParameters(uint32_t currentFlat, uint8_t monitorCount,
                                                             uint32_t recordCount, unsigned char *workingRecords,
                                                             unsigned char *recordsAsRead, bool cascadeSupported,
                                                             bool advancedSupported)
{
    // Shown on every call whatever the record kind; the buffers are kept as pointers and written
    // in place.
    show();
    this->currentFlat = currentFlat;
    this->monitorCount = Clamped(monitorCount);
    this->recordCount = recordCount;
    this->workingRecords = workingRecords;
    this->recordsAsRead = recordsAsRead;
    this->cascadeSupported = cascadeSupported;
    this->advancedSupported = advancedSupported;
    Refresh();
}

void widget_door_panel_cascade_settings::Refresh()
{
    const LoadScope load(this);
    UpdateWidget();
}

bool widget_door_panel_cascade_settings::HasCurrentRecord() const
{
    // False for a null buffer or an index at or beyond recordCount, in which case Kind reports an
    // empty record.
    return workingRecords && currentFlat < recordCount;
}

uint8_t widget_door_panel_cascade_settings::Kind() const
{
    return HasCurrentRecord() ? GENLIB__CascadeFlat_GetType(workingRecords, currentFlat)
                              : uint8_t(GENLIB_CASCADE_FLAT_EMPTY);
}

uint8_t widget_door_panel_cascade_settings::StageTime(const unsigned char *records, int stage) const
{
    // Times are stored as text; toUInt yields 0 for text that is not a number, and the result is
    // cut to eight bits.
    return uint8_t(GENLIB__CascadeFlat_GetRingingTime_Str(records, currentFlat, uint8_t(stage)).toUInt());
}

uint8_t widget_door_panel_cascade_settings::RingingComboTime() const
{
    // A list without a selection holds a first-stage time it does not offer: that time stays.
    if (cmbCascade_RingingMaxTime->currentIndex() < 0)
        return StageTime(workingRecords, 0);
    return uint8_t(cmbCascade_RingingMaxTime->currentText().toUInt());
}

void widget_door_panel_cascade_settings::ShowTopRow(bool mode, bool ringing)
{
    lblCascadeMode->setVisible(mode);
    cmbCascade_Mode->setVisible(mode);
    lblCascadeModeRingingMaxTime_ForEachStage->setVisible(ringing);
    cmbCascade_RingingMaxTime->setVisible(ringing);
}

void widget_door_panel_cascade_settings::ShowTables(bool shown)
{
    lblStages->setVisible(shown);
    tableCascadeAdvanced_ConfRingingTime->setVisible(shown);
    tableCascadeAdvanced_ConfVoip->setVisible(shown);
    tableCascadeAdvanced_ConfIntercoms->setVisible(shown);
}

void widget_door_panel_cascade_settings::UpdateWidget()
{
    // Marks are cleared first; CheckParametersChanged sets them again after edits.
    MarkChange(cmbCascade_Mode, false);
    MarkChange(cmbCascade_RingingMaxTime, false);
    switch (Kind()) {
    case GENLIB_CASCADE_FLAT_STANDARD: {
        ShowTopRow(true, true);
        ShowTables(false);
        cmbCascade_Mode->setCurrentIndex(0);
        // With no monitors the list shows the default 20 instead of the record's stage-0 time.
        const QString time = monitorCount == 0 ? QString::number(DEFAULT_RINGING_TIME)
                                               : QString::number(StageTime(workingRecords, 0));
        // A time no item stands for leaves the list without a selection, named, not with another flat's time.
        SelectStoredText(cmbCascade_RingingMaxTime, time);
        break;
    }
    case GENLIB_CASCADE_FLAT_ADVANCED:
        ShowTopRow(true, false);
        ShowTables(true);
        cmbCascade_Mode->setCurrentIndex(1);
        FillTables();
        break;
    // An empty or unknown kind hides every control.
    default:
        ShowTopRow(false, false);
        ShowTables(false);
        break;
    }
}

void widget_door_panel_cascade_settings::SetCell(QTableWidget *table, int row, int column, bool on,
                                                 const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Items carry no flags, so they cannot be selected or edited; each redraw replaces the item.
    item->setFlags(Qt::NoItemFlags);
    item->setBackground(on ? CellOn : CellOff);
    if (!text.isEmpty()) {
        QFont font = item->font();
        // Long text gets a smaller font: "120" shows at 6 points, "20" at 9.
        font.setPointSize(text.length() > 2 ? 6 : 9);
        item->setFont(font);
        item->setTextAlignment(Qt::AlignCenter);
    }
    table->setItem(row, column, item);
}

void widget_door_panel_cascade_settings::FillTables()
{
    QStringList stageNumbers;
    for (int stage = 1; stage <= STAGES; ++stage)
        stageNumbers << QString::number(stage);
    QTableWidget *monitors = tableCascadeAdvanced_ConfIntercoms;
    // clear() drops the header labels too, so they are set again below.
    monitors->clear();
    monitors->setColumnCount(STAGES);
    monitors->setHorizontalHeaderLabels(stageNumbers);
    monitors->setRowCount(monitorCount);
    for (int monitor = 0; monitor < monitorCount; ++monitor)
        for (int stage = 0; stage < STAGES; ++stage)
            SetCell(monitors, monitor, stage,
                    GENLIB__CascadeFlat_IsMonitorSet(workingRecords, currentFlat, uint8_t(stage), uint8_t(monitor)));

    QTableWidget *calls = tableCascadeAdvanced_ConfVoip;
    calls->clear();
    calls->setRowCount(2);
    calls->setVerticalHeaderLabels({tr("Zq App:"), tr("Sip Call:")});
    QTableWidget *times = tableCascadeAdvanced_ConfRingingTime;
    times->clear();
    times->setRowCount(1);
    times->setVerticalHeaderLabels({tr("Ring. Time (s):")});
    for (int stage = 0; stage < STAGES; ++stage) {
        SetCell(calls, 0, stage, GENLIB__CascadeFlat_GetAppCallEnabled(workingRecords, currentFlat, uint8_t(stage)));
        SetCell(calls, 1, stage, GENLIB__CascadeFlat_GetSipCallEnabled(workingRecords, currentFlat, uint8_t(stage)));
        SetCell(times, 0, stage, true, QString::number(StageTime(workingRecords, stage)));
    }
}

void widget_door_panel_cascade_settings::Rebuild(const std::function<void(unsigned char *records)> &build)
{
    // build gets the whole buffer and writes through the flat index; the first LEADING_BYTES of
    // the current record are saved and copied back, so reinitialising never changes them.
    unsigned char *record = workingRecords + currentFlat * GENLIB_CASCADE_FLAT_SIZE;
    unsigned char leading[LEADING_BYTES];
    std::memcpy(leading, record, LEADING_BYTES);
    build(workingRecords);
    std::memcpy(record, leading, LEADING_BYTES);
}

void widget_door_panel_cascade_settings::BuildStandard(uint8_t ringingTime)
{
    Rebuild([this, ringingTime](unsigned char *records) {
        GENLIB__CascadeFlat_Init(records, currentFlat, monitorCount, ringingTime);
    });
}

// A standard record rings its monitors one a stage, each for the list's time: the list writes the
// times of those stages and nothing else of the record.
void widget_door_panel_cascade_settings::OnStandardRingingTimeChosen()
{
    if (Kind() != GENLIB_CASCADE_FLAT_STANDARD)
        return;
    // Three monitors write stages 0, 1 and 2; later stages keep their times.
    for (uint8_t stage = 0; stage < monitorCount; ++stage)
        GENLIB__CascadeFlat_SetRingingTime_Str(workingRecords, currentFlat, stage, cmbCascade_RingingMaxTime->currentText());
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::OnModeChosen()
{
    if (!HasCurrentRecord())
        return;
    // Any index other than 1, including no selection, asks for a standard record.
    const uint8_t wanted = cmbCascade_Mode->currentIndex() == 1 ? GENLIB_CASCADE_FLAT_ADVANCED
                                                                : GENLIB_CASCADE_FLAT_STANDARD;
    // Same kind as stored: no rebuild, only the change check.
    if (wanted == Kind()) {
        CheckParametersChanged();
        return;
    }
    if (wanted == GENLIB_CASCADE_FLAT_ADVANCED) {
        if (!advancedSupported) {
            // Without advanced support the list goes back to standard and the record is left
            // untouched.
            RefuseChoice(cmbCascade_Mode, 0, RefusedChoiceText());
            return;
        }
        Rebuild([this](unsigned char *records) { GENLIB__CascadeFlat_InitAdvanced(records, currentFlat, monitorCount); });
        Refresh();
        CheckParametersChanged();
        return;
    }
    // Switching to standard: the ringing list is shown before it is set.
    ShowTopRow(true, true);
    {
        const LoadScope quiet(this);
        // With no monitors the list quietly selects the default time; otherwise the record is
        // built from its stage-0 time and redrawn so the list shows that time.
        if (monitorCount == 0) {
            cmbCascade_RingingMaxTime->setCurrentIndex(
                cmbCascade_RingingMaxTime->findText(QString::number(DEFAULT_RINGING_TIME)));
        } else {
            BuildStandard(StageTime(workingRecords, 0));
            UpdateWidget();
        }
    }
    // The final build uses the list's time, or the stage-0 time when the list has no selection; a
    // record whose stage 0 rings 30 and whose list offers 30 is built with 30 both times.
    BuildStandard(RingingComboTime());
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::on_tableCascadeAdvanced_ConfIntercoms_cellClicked(int row, int column)
{
    // Clicks outside the monitor rows or the stage columns are ignored.
    if (!HasCurrentRecord() || row < 0 || row >= monitorCount || column < 0 || column >= STAGES)
        return;
    const auto stage = uint8_t(column);
    const auto monitor = uint8_t(row);
    // Toggles the bit: a set bit is cleared and a clear one set.
    const bool on = !GENLIB__CascadeFlat_IsMonitorSet(workingRecords, currentFlat, stage, monitor);
    if (on)
        GENLIB__CascadeFlat_SetMonitorBit(workingRecords, currentFlat, stage, monitor);
    else
        GENLIB__CascadeFlat_ClearMonitorBit(workingRecords, currentFlat, stage, monitor);
    // Only the clicked cell is redrawn.
    SetCell(tableCascadeAdvanced_ConfIntercoms, row, column, on);
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::on_tableCascadeAdvanced_ConfVoip_cellClicked(int row, int column)
{
    if (!HasCurrentRecord() || column < 0 || column >= STAGES)
        return;
    const auto stage = uint8_t(column);
    // Row 0 toggles the app call and row 1 the SIP call; any other row only reruns the check.
    if (row == 0) {
        const bool on = !GENLIB__CascadeFlat_GetAppCallEnabled(workingRecords, currentFlat, stage);
        on ? GENLIB__CascadeFlat_SetAppCallEnabled(workingRecords, currentFlat, stage)
           : GENLIB__CascadeFlat_ClearAppCallEnabled(workingRecords, currentFlat, stage);
        SetCell(tableCascadeAdvanced_ConfVoip, row, column, on);
    } else if (row == 1) {
        const bool on = !GENLIB__CascadeFlat_GetSipCallEnabled(workingRecords, currentFlat, stage);
        on ? GENLIB__CascadeFlat_SetSipCallEnabled(workingRecords, currentFlat, stage)
           : GENLIB__CascadeFlat_ClearSipCallEnabled(workingRecords, currentFlat, stage);
        SetCell(tableCascadeAdvanced_ConfVoip, row, column, on);
    }
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::on_tableCascadeAdvanced_ConfRingingTime_cellClicked(int row, int column)
{
    QTableWidgetItem *cell = tableCascadeAdvanced_ConfRingingTime->item(row, column);
    // A cell needs an item, which exists only after FillTables drew an advanced record.
    if (!HasCurrentRecord() || !cell || column < 0 || column >= STAGES)
        return;
    auto *dialog = new Form_CascadeModeAdvanced__ChangeRingingTime(this);
    dialog->show();
    dialog->SetCurrentRingingTime(cell->text());
    // The local loop blocks until the dialog emits rejected; its choice is read only after that,
    // then the dialog is deleted.
    QEventLoop wait;
    connect(dialog, &QDialog::rejected, &wait, &QEventLoop::quit);
    wait.exec();
    const QString time = dialog->ChosenTime();
    const bool allStages = dialog->ForAllStages();
    delete dialog;
    // An empty chosen time leaves the record as it was.
    if (time.isEmpty())
        return;
    if (allStages)
        GENLIB__CascadeFlat_SetAllRingingTimes_Str(workingRecords, currentFlat, time);
    else
        GENLIB__CascadeFlat_SetRingingTime_Str(workingRecords, currentFlat, uint8_t(column), time);
    Refresh();
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::CurrentFlat_Changed(uint32_t flat, uint8_t monitorCount)
{
    currentFlat = flat;
    this->monitorCount = Clamped(monitorCount);
    Refresh();
    // Rechecking also sets the marks for the newly chosen flat.
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::AddMonitor_ToThisFlat(uint8_t monitorCount)
{
    // Ignored where neither cascade nor advanced is supported.
    if (!cascadeSupported && !advancedSupported)
        return;
    this->monitorCount = Clamped(monitorCount);
    const uint8_t kind = Kind();
    // An empty record stays empty, though the new count is kept.
    if (kind == GENLIB_CASCADE_FLAT_EMPTY)
        return;
    // A standard record is rebuilt so the new monitor gets its own stage at the list's time; an
    // advanced one only redraws with one more row.
    if (kind == GENLIB_CASCADE_FLAT_STANDARD)
        BuildStandard(RingingComboTime());
    Refresh();
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::RemoveMonitor_FromThisFlat(uint8_t monitor)
{
    // The count never drops below zero.
    if (monitorCount > 0)
        --monitorCount;
    const uint8_t kind = Kind();
    if (kind == GENLIB_CASCADE_FLAT_STANDARD || kind == GENLIB_CASCADE_FLAT_ADVANCED) {
        // One monitor or none left clears the record: 2 minus one leaves 1 and clears it, while 3
        // minus one rebuilds a standard record for 2 from its stage-0 time, or normalizes an
        // advanced one around the removed monitor's index.
        if (monitorCount <= 1)
            GENLIB__CascadeFlat_Clear(workingRecords, currentFlat);
        else if (kind == GENLIB_CASCADE_FLAT_STANDARD)
            BuildStandard(StageTime(workingRecords, 0));
        else
            GENLIB__CascadeFlat_Normalize(workingRecords, currentFlat, monitor);
    }
    Refresh();
    CheckParametersChanged();
}

void widget_door_panel_cascade_settings::AddFlat()
{
    // Clears the record at index recordCount and counts it, so the buffer needs room for one more
    // record.
    if (!workingRecords)
        return;
    GENLIB__CascadeFlat_Clear(workingRecords, recordCount);
    ++recordCount;
    // Without cascade support advanced support is dropped as well.
    if (!cascadeSupported)
        advancedSupported = false;
    show();
}

void widget_door_panel_cascade_settings::RemoveFlat(uint32_t index)
{
    if (!cascadeSupported)
        advancedSupported = false;
    if (index >= recordCount)
        return;
    unsigned char *removed = workingRecords + index * GENLIB_CASCADE_FLAT_SIZE;
    // Later records shift down one slot: with 5 records and index 1, records 2 to 4 move to 1 to
    // 3, then the freed last slot, index 4, is cleared.
    std::memmove(removed, removed + GENLIB_CASCADE_FLAT_SIZE, (recordCount - 1 - index) * GENLIB_CASCADE_FLAT_SIZE);
    --recordCount;
    GENLIB__CascadeFlat_Clear(workingRecords, recordCount);
    // The panel hides once no record is left.
    if (recordCount == 0)
        hide();
}

void widget_door_panel_cascade_settings::CheckParametersChanged()
{
    // Without any cascade support no marks are touched and no signal is sent.
    if (!cascadeSupported && !advancedSupported)
        return;
    MarkChange(cmbCascade_Mode, false);
    MarkChange(cmbCascade_RingingMaxTime, false);
    // With no records or no buffers the section is reported unchanged and valid.
    if (recordCount == 0 || !workingRecords || !recordsAsRead) {
        emit MemorySection__CascadeParametersChanged(false, true);
        return;
    }
    // The byte compare covers all records, so an edit to another flat keeps the result true.
    const bool changed = std::memcmp(workingRecords, recordsAsRead, recordCount * GENLIB_CASCADE_FLAT_SIZE) != 0;
    if (HasCurrentRecord()) {
        const uint8_t kind = Kind();
        MarkChange(cmbCascade_Mode, kind != GENLIB__CascadeFlat_GetType(recordsAsRead, currentFlat));
        MarkChange(cmbCascade_RingingMaxTime, kind == GENLIB_CASCADE_FLAT_STANDARD
                                                  && StageTime(workingRecords, 0) != StageTime(recordsAsRead, 0));
    }
    // Valid is always true here.
    emit MemorySection__CascadeParametersChanged(changed, true);
}
