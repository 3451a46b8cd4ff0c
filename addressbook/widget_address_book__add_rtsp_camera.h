/*
 * Declares the RTSP camera page, whose save and cancel work happens in AddressBookLinkPanel.
 */
#ifndef WIDGET_ADDRESS_BOOK__ADD_RTSP_CAMERA_H
#define WIDGET_ADDRESS_BOOK__ADD_RTSP_CAMERA_H

#include "AddressBookLinkPanel.h"

namespace Ui {
class widget_address_book__add_rtsp_camera;
}

// Creates and edits RTSP cameras.
class widget_address_book__add_rtsp_camera : public AddressBookLinkPanel
{
    Q_OBJECT

public:
    // Byte offset of the user name field in an RtspCamera row, handed to the base form.
    static const int USER_NAME_OFFSET = 260;

    explicit widget_address_book__add_rtsp_camera(QWidget *parent = nullptr);
    ~widget_address_book__add_rtsp_camera() override;

private slots:
    void on_btnSaveRtspCameraToAddressBook_clicked();
    void on_btnCancelRtspCameraChanges_clicked();

private:
    Ui::widget_address_book__add_rtsp_camera *ui;
};

#endif
