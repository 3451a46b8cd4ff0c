#ifndef ADDRESSBOOKQUELTDEVICEPANEL_H
#define ADDRESSBOOKQUELTDEVICEPANEL_H

#include "AddressBookPanel.h"
#include "DeviceLinkInfo.h"

#include <QVector>

class QComboBox;
class QPushButton;

// Adds door panels or intercoms of the system: offers the listed devices that are not in the book
// yet, one at a time ("+") or all at once ("Add All", only when all fit).
class AddressBookQueltDevicePanel : public AddressBookPanel
{
    Q_OBJECT

public:
    explicit AddressBookQueltDevicePanel(QWidget *parent = nullptr);

    void SetWidgetParameters(const DeviceLinkInfo *list, quint32 length, unsigned char *rows, quint32 capacity,
                             quint32 *count);
    void UpdateAvailableElements();

    // A row of the type for the device.
    static QByteArray DeviceRow(quint16 type, const DeviceLinkInfo &device);
    static bool IsDeviceRow(const unsigned char *row, quint16 type, const DeviceLinkInfo &device);

protected:
    struct Form
    {
        QComboBox *devices;
        QPushButton *add;
        QPushButton *addAll;
        quint16 type;
        const char *allAdded;
        const char *noneAvailable;
    };
    void BindForm(const Form &form);
    void AddOne();
    void AddAll();

private:
    bool IsInBook(const DeviceLinkInfo &device) const;
    bool IsCandidate(const DeviceLinkInfo &device) const;
    void ShowPlaceholder(const char *text);
    void EnableChoice(bool enabled);

    Form form = {};
    const DeviceLinkInfo *list = nullptr;
    quint32 length = 0;
    QVector<DeviceLinkInfo> candidates;
};

#endif
