#include "widget_action__call_apt_idx_settings.h"

#include "ui_widget_action__call_apt_idx_settings.h"

#include <QDebug>

widget_action__call_apt_idx_settings::widget_action__call_apt_idx_settings(QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__call_apt_idx_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    AddEditConnection(ui->cmbChooseButton, SIGNAL(currentIndexChanged(int)),
                      SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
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
        for (int button = 1; button <= EXTERNAL_BUTTONS; ++button)
            ui->cmbChooseButton->addItem(tr("BUTTON EXT. %1").arg(button));
        ui->cmbChooseButton->addItem(tr("BUTTON INT. %1").arg(1));
        ui->cmbChooseButton->addItem(tr("BUTTON INT. %1").arg(2));
        // An index no button stands for leaves the list without a current item, named.
        SelectStored(ui->cmbChooseButton, edited->AptIdx, StoredCodeWords(edited->AptIdx));
    }
    OnComboBoxParameter_CurrentIndexChanged(ui->cmbChooseButton->currentIndex());
}

void widget_action__call_apt_idx_settings::OnComboBoxParameter_CurrentIndexChanged(int)
{
    qDebug().noquote() << "widget_action__call_apt_idx_settings::OnComboBoxParameter_CurrentIndexChanged()";
    // Nothing is written until a button is current.
    if (ui->cmbChooseButton->currentIndex() >= 0)
        edited->AptIdx = quint16(ui->cmbChooseButton->currentIndex());
    ValidateParameters();
}

void widget_action__call_apt_idx_settings::ValidateParameters()
{
    const bool indexDiffers = MarkChange(ui->cmbChooseButton, edited->AptIdx != stored->AptIdx);
    emit ActionParameters_Changed(indexDiffers || edited->TypeId != stored->TypeId, true);
}
