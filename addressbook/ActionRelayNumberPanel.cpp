#include "ActionRelayNumberPanel.h"

#include <QComboBox>
#include <QDebug>

ActionRelayNumberPanel::ActionRelayNumberPanel(QWidget *parent) : ActionPanel(parent) {}

void ActionRelayNumberPanel::BindRelayList(QComboBox *list)
{
    relayList = list;
    relayList->clear();
    relayList->addItems({QStringLiteral("1"), QStringLiteral("2")});
    AddEditConnection(relayList, SIGNAL(currentIndexChanged(int)), SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
}

void ActionRelayNumberPanel::SetWidgetParameters(action_params__output *editedEntry, action_params__output *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    {
        LoadScope scope(this);
        // A stored number other than 1 or 2 shows output 1 and stays as it is until a choice.
        relayList->setCurrentIndex(edited->OutputId == 2 ? 1 : 0);
    }
    ValidateParameters();
}

void ActionRelayNumberPanel::OnComboBoxParameter_CurrentIndexChanged(int)
{
    qDebug().noquote() << QStringLiteral("%1::OnComboBoxParameter_CurrentIndexChanged()").arg(metaObject()->className());
    edited->OutputId = quint32(relayList->currentIndex() + 1);
    ValidateParameters();
}

void ActionRelayNumberPanel::ValidateParameters()
{
    const bool outputDiffers = MarkChange(relayList, edited->OutputId != stored->OutputId);
    emit ActionParameters_Changed(outputDiffers || edited->TypeId != stored->TypeId, true);
}
