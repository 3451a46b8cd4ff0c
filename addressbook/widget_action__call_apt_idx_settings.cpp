/*
 * Offers the door panel's call buttons in a combo box whose index is the entry's AptIdx.
 * WriteButton stores a choice into the edited entry, and ValidateParameters reports whether it
 * differs from the stored entry. SetWidgetParameters fills the list inside a LoadScope, then
 * validates.
 */
#include "widget_action__call_apt_idx_settings.h"

#include "ui_widget_action__call_apt_idx_settings.h"

#include <QDebug>

widget_action__call_apt_idx_settings::widget_action__call_apt_idx_settings(QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__call_apt_idx_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    AddFieldEdit(ui->cmbChooseButton, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int button) { WriteButton(button); });
}

widget_action__call_apt_idx_settings::~widget_action__call_apt_idx_settings()
{
    delete ui;
}

void widget_action__call_apt_idx_settings::SetWidgetParameters(action_params__call_apt_idx *editedEntry,
                                                               action_params__call_apt_idx *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    {
        LoadScope scope(this);
        ui->cmbChooseButton->clear();
        // There are 40 + 2 = 42 items, indexed 0 to 41, so an item's index is the stored code.
        for (int button = 0; button < EXTERNAL_BUTTONS + INTERNAL_BUTTONS; ++button)
            ui->cmbChooseButton->addItem(ButtonText(button));
        // An index no button stands for leaves the list without a current item, named.
        SelectStoredCode(ui->cmbChooseButton, edited->AptIdx);
    }
    ValidateParameters();
}

// The external buttons first, then the internal ones.
QString widget_action__call_apt_idx_settings::ButtonText(int index) const
{
    // For example, index 0 gives "BUTTON EXT. 1", index 39 gives "BUTTON EXT. 40", and index 40
    // gives "BUTTON INT. 1".
    return index < EXTERNAL_BUTTONS ? tr("BUTTON EXT. %1").arg(index + 1)
                                    : tr("BUTTON INT. %1").arg(index - EXTERNAL_BUTTONS + 1);
}

void widget_action__call_apt_idx_settings::WriteButton(int button)
{
    qDebug().noquote() << "widget_action__call_apt_idx_settings::WriteButton()";
    // Index -1 means the combo has no current item, for example after clear(), so nothing is
    // written.
    if (button < 0)
        return;
    edited->AptIdx = quint16(button);
    ValidateParameters();
}

void widget_action__call_apt_idx_settings::ValidateParameters()
{
    const bool indexDiffers = MarkChange(ui->cmbChooseButton, edited->AptIdx != stored->AptIdx);
    // Any button is valid. The entry counts as changed when its index or its action type differs
    // from the stored one.
    emit ActionParameters_Changed(indexDiffers || edited->TypeId != stored->TypeId, true);
}
