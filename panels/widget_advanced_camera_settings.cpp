/*
 * Edits the camera brightness, contrast and saturation levels of one EEPROM section, held twice:
 * the edited image and the image as read from the device. SetWidgetParameters binds both views,
 * selects each list's item from the stored level and records that item as the list's load state.
 * Every later list change runs ComposeSection, which rebuilds the edited section from the as-read
 * bytes plus the lists that moved, and then CheckChangedParameters, which compares the two
 * sections and emits the result. Saturation is one list that writes both its U and V levels.
 */
#include "widget_advanced_camera_settings.h"
#include "ui_widget_advanced_camera_settings.h"

#include <QDebug>
#include <QVector>

namespace {

constexpr int DefaultLevel = 5; // shown as "0"

} // namespace

widget_advanced_camera_settings::widget_advanced_camera_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_advanced_camera_settings)
{
    ui->setupUi(this);
    FinishForm();
    // Eleven items, "-5" to "5", so a list index equals the shown level plus 5 (index 0 shows
    // "-5", index 10 shows "5"); the index itself, not the shown number, is what ComposeSection
    // stores.
    QStringList levels;
    for (int level = -5; level <= 5; ++level)
        levels << QString::number(level);
    for (QComboBox *combo : {ui->cmbBrightnessValue, ui->cmbContrastValue, ui->cmbSaturationValue})
        combo->addItems(levels);
    AddLevelEdit(ui->cmbBrightnessValue, Section::FIELD_BRIGHTNESS,
                 {&Section::Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel});
    AddLevelEdit(ui->cmbContrastValue, Section::FIELD_CONTRAST,
                 {&Section::Set_AdvancedCameraSettings_OnboardCameraContrastLevel});
    // One saturation choice goes through both setters, so U and V always receive the same index.
    AddLevelEdit(ui->cmbSaturationValue, Section::FIELD_SATURATION,
                 {&Section::Set_AdvancedCameraSettings_OnboardCameraSaturationULevel,
                  &Section::Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel});
}

widget_advanced_camera_settings::~widget_advanced_camera_settings()
{
    delete ui;
}

QString widget_advanced_camera_settings::TestCallWarningText()
{
    return tr("Take care changing these values! \n"
              "(Remember to make a 'TEST VIDEO CALL' from the monitor to check the new settings)");
}

void widget_advanced_camera_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                          uint32_t imageSize, uint32_t sectionBase)
{
    // Must run before Edited() below, since the views only point into the images passed to this
    // call.
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);
    const eeprom__section_camera_advanced_settings *section = views.Edited();
    {
        const LoadScope load(this);
        // A byte that stands for no level leaves its list without a selection, named.
        const auto select = [](QComboBox *list, bool known, uint8_t level, uint8_t byte) {
            SelectStored(list, known ? level : NoItem, StoredCodeWords(byte));
        };
        select(ui->cmbBrightnessValue, section->Is_AdvancedCameraSettings_OnboardCameraBrightnessLevelKnown(),
               section->Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel(),
               section->Get_AdvancedCameraSettings_OnboardCameraBrightnessByte());
        select(ui->cmbContrastValue, section->Is_AdvancedCameraSettings_OnboardCameraContrastLevelKnown(),
               section->Get_AdvancedCameraSettings_OnboardCameraContrastLevel(),
               section->Get_AdvancedCameraSettings_OnboardCameraContrastByte());
        select(ui->cmbSaturationValue, section->Is_AdvancedCameraSettings_OnboardCameraSaturationULevelKnown(),
               section->Get_AdvancedCameraSettings_OnboardCameraSaturationULevel(),
               section->Get_AdvancedCameraSettings_OnboardCameraSaturationUByte());
        // Only the U level is shown; a V level that differs is logged, not corrected.
        if (section->Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()
            != section->Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel())
            qDebug() << "ERROR IN EEPROM CAMERA ADVANCED SETTINGS";
    }
    // Taken after the load scope ends, so it holds what the stored bytes selected; ComposeSection
    // writes a level only for a list that has since moved away from this item.
    for (LevelField &level : levels)
        level.loadedItem = level.list->currentIndex();
    // Re-arms the test-call warning so the first press after every load shows it again.
    warningShown = false;
    InstallPressGate({ui->cmbBrightnessValue, ui->cmbContrastValue, ui->cmbSaturationValue,
                      ui->btnRestoreDefaultValues});
}

// Returns the warning text on the first call after a load and an empty string on each later call
// until the next load.
QString widget_advanced_camera_settings::PressRefusal(QObject *)
{
    if (warningShown)
        return QString();
    warningShown = true;
    return TestCallWarningText();
}

void widget_advanced_camera_settings::AddLevelEdit(QComboBox *list, Section::Field field,
                                                   std::initializer_list<LevelStore> writes)
{
    // loadedItem starts at -1 and is set by the next SetWidgetParameters.
    levels.append({list, field, QVector<LevelStore>(writes), -1});
    AddFieldEdit(list, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int) {
        ComposeSection();
        CheckChangedParameters();
    });
}

void widget_advanced_camera_settings::ComposeSection()
{
    Section *edited = views.Edited();
    for (const LevelField &level : qAsConst(levels)) {
        edited->Keep_AdvancedCameraSettings__Field(*views.AsRead(), level.field);
        const int item = level.list->currentIndex();
        // The field was just copied back from the as-read image, so a list returned to its loaded
        // item undoes an earlier write. Example: loaded at item 5, picking 7 writes level 7;
        // picking 5 again leaves the device's byte.
        if (item >= 0 && item != level.loadedItem)
            for (const LevelStore store : level.stores)
                (edited->*store)(uint8_t(item));
    }
}

void widget_advanced_camera_settings::on_btnRestoreDefaultValues_clicked()
{
    // A list already on item 5 emits no currentIndexChanged, so only lists that actually move
    // recompose the section.
    ui->cmbBrightnessValue->setCurrentIndex(DefaultLevel);
    ui->cmbContrastValue->setCurrentIndex(DefaultLevel);
    ui->cmbSaturationValue->setCurrentIndex(DefaultLevel);
}

void widget_advanced_camera_settings::CheckChangedParameters()
{
    const eeprom__section_camera_advanced_settings *edited = views.Edited();
    const eeprom__section_camera_advanced_settings *asRead = views.AsRead();
    bool changed = false;
    // Compares stored levels rather than list items; saturation is judged by its U level only, and
    // the panel always reports itself valid.
    changed |= MarkChange(ui->cmbBrightnessValue, edited->Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()
                                                      != asRead->Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel());
    changed |= MarkChange(ui->cmbContrastValue, edited->Get_AdvancedCameraSettings_OnboardCameraContrastLevel()
                                                    != asRead->Get_AdvancedCameraSettings_OnboardCameraContrastLevel());
    changed |= MarkChange(ui->cmbSaturationValue, edited->Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()
                                                      != asRead->Get_AdvancedCameraSettings_OnboardCameraSaturationULevel());
    if (edited->Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()
        != edited->Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel())
        qDebug() << "ERROR SATURATION SETTINGS 1";
    if (asRead->Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()
        != asRead->Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel())
        qDebug() << "ERROR SATURATION SETTINGS 2";
    emit EepromSection__AdvancedCameraParametersChanged(changed, true);
}
