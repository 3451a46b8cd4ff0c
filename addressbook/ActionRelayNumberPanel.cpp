/*
 * Lets the user pick output 1 or 2 for an output entry. BindRelayList fills the list and routes
 * picks to WriteRelay, SetWidgetParameters selects the stored number under a load scope, and
 * ValidateParameters marks the list and reports the entry.
 */
#include "ActionRelayNumberPanel.h"

#include <QComboBox>
#include <QDebug>

ActionRelayNumberPanel::ActionRelayNumberPanel(QWidget *parent) : ActionPanel(parent) {}

void ActionRelayNumberPanel::BindRelayList(QComboBox *list)
{
    relayList = list;
    relayList->clear();
    // The item index plus one is the output number: item 0 is output 1 and item 1 is output 2.
    relayList->addItems({QStringLiteral("1"), QStringLiteral("2")});
    AddFieldEdit(relayList, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int item) { WriteRelay(item); });
}

void ActionRelayNumberPanel::SetWidgetParameters(action_params__output *editedEntry, action_params__output *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    {
        LoadScope scope(this);
        // A number other than 1 or 2 leaves the list without a selection, named, until a choice.
        const quint32 relay = edited->OutputId;
        // Output 2 selects item 1, while output 7 passes NoItem and the text 7 to SelectStored.
        SelectStored(relayList, relay == 1 || relay == 2 ? relay - 1 : NoItem, QString::number(relay));
    }
    ValidateParameters();
}

void ActionRelayNumberPanel::WriteRelay(int item)
{
    qDebug().noquote() << QStringLiteral("%1::WriteRelay()").arg(metaObject()->className());
    // An index of -1, as when the list has no selection, writes nothing.
    if (item < 0)
        return;
    edited->OutputId = quint32(item + 1);
    ValidateParameters();
}

void ActionRelayNumberPanel::ValidateParameters()
{
    const bool outputDiffers = MarkChange(relayList, edited->OutputId != stored->OutputId);
    emit ActionParameters_Changed(outputDiffers || edited->TypeId != stored->TypeId, true);
}
