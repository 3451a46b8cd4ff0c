/*
 * Builds the RTSP camera create and edit page on AddressBookLinkPanel. The constructor passes the
 * URL, description and authentication widgets with their warning labels, the save and cancel
 * buttons, the RtspCamera row type and USER_NAME_OFFSET, and the two buttons call the inherited
 * Save and Cancel.
 */
#include "widget_address_book__add_rtsp_camera.h"

#include "ui_widget_address_book__add_rtsp_camera.h"

widget_address_book__add_rtsp_camera::widget_address_book__add_rtsp_camera(QWidget *parent) : AddressBookLinkPanel(parent), ui(new Ui::widget_address_book__add_rtsp_camera)
{
    ui->setupUi(this);
    // This braced list fills the struct that BindLinkForm takes by position, so the widget order
    // must follow that struct's field order.
    BindLinkForm({ui->txtCameraURL, ui->lblCameraURL__Warnings, ui->txtCameraDescription,
                  ui->lblCameraDescription__Warnings, ui->chkAuthenticationEnabled,
                  ui->lblRtspCameraAuthenticationUsername, ui->txtRtspCameraAuthenticationUsername,
                  ui->lblRtspCameraAuthenticationUsername__Warnings, ui->lblRtspCameraAuthenticationPassword,
                  ui->txtRtspCameraAuthenticationPassword, ui->lblRtspCameraAuthenticationPassword__Warnings,
                  ui->btnSaveRtspCameraToAddressBook, ui->btnCancelRtspCameraChanges, AddressBookTable::RtspCamera,
                  USER_NAME_OFFSET});
}

widget_address_book__add_rtsp_camera::~widget_address_book__add_rtsp_camera()
{
    delete ui;
}

void widget_address_book__add_rtsp_camera::on_btnSaveRtspCameraToAddressBook_clicked()
{
    Save();
}

void widget_address_book__add_rtsp_camera::on_btnCancelRtspCameraChanges_clicked()
{
    Cancel();
}
