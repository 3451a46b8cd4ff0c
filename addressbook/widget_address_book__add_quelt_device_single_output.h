#ifndef WIDGET_ADDRESS_BOOK__ADD_QUELT_DEVICE_SINGLE_OUTPUT_H
#define WIDGET_ADDRESS_BOOK__ADD_QUELT_DEVICE_SINGLE_OUTPUT_H

#include "AddressBookPanel.h"
#include "DeviceLinkInfo.h"

namespace Ui {
class widget_address_book__add_quelt_device_single_output;
}

// Adds one output of a door panel or I/O module of the system: a device, then one of its outputs
// that is not in the book yet.
class widget_address_book__add_quelt_device_single_output : public AddressBookPanel
{
    Q_OBJECT

public:
    explicit widget_address_book__add_quelt_device_single_output(QWidget *parent = nullptr);
    ~widget_address_book__add_quelt_device_single_output() override;

    void SetWidgetParameters(const DeviceLinkInfo *list, quint32 length, unsigned char *rows, quint32 capacity,
                             quint32 *count);
    void UpdateAvailableElements();

    static QByteArray OutputRow(const DeviceLinkInfo &device, quint32 output, const QString &name);
    // The row names the device (ID, address, description) as its type-3 target.
    static bool IsDeviceOf(const unsigned char *row, const DeviceLinkInfo &device);

private slots:
    void OnComboBox_Outputs_ChooseDevice_CurrentIndexChanged();
    void on_btnAddOutputToAddressBook_clicked();

private:
    bool IsInBook(const DeviceLinkInfo &device, quint32 output) const;
    void ShowNoOutputLeft();

    Ui::widget_address_book__add_quelt_device_single_output *ui;
    const DeviceLinkInfo *list = nullptr;
    quint32 length = 0;
};

#endif
