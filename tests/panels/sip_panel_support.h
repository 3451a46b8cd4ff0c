#ifndef SIP_PANEL_SUPPORT_H
#define SIP_PANEL_SUPPORT_H

#include "eeprom__section_sip_settings.h"
#include "panel_test_support.h"
#include "widget_sip_settings_base.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// A device image pair with an enabled client: user 100, password pw, authorization name 100,
// domain sip.lan, server 192.168.1.20:5060, local ports 5062, 4000 and 4010, expiry 5 minutes.
// The password and the domain may be given as the bytes the device stores.
struct SipFixture
{
    static constexpr uint32_t Size = 0x8000;
    static constexpr uint32_t Base = 0x3700;

    explicit SipFixture(const QByteArray &password = "pw", const QByteArray &domain = "sip.lan")
        : asRead(Image(password, domain)), edited(asRead)
    {
        panel.show();
    }

    static QByteArray Image(const QByteArray &password = "pw", const QByteArray &domain = "sip.lan")
    {
        QByteArray image = PanelTest::DeviceImage(Size, 16, 2, 5, 0);
        eeprom__section_sip_settings view(PanelTest::Raw(image), Size, Base);
        for (uint32_t text : {0x0u, 0x88u, 0x110u, 0x1B4u, 0x240u, 0x2C8u})
            image.replace(int(Base + text), 136, QByteArray(136, 0));
        view.Set_SipSettings__UserId("100");
        image.replace(int(Base + 0x88), password.size(), password);
        view.Set_SipSettings__AuthorizationName("100");
        image.replace(int(Base + 0x110), domain.size(), domain);
        view.Set_SipSettings__ServerIpAddress_Str("192.168.1.20");
        view.Set_SipSettings__ServerListenPort(5060);
        view.Set_SipSettings__LocalSipPort(5062);
        view.Set_SipSettings__LocalRtpAudioPort(4000);
        view.Set_SipSettings__LocalRtpVideoPort(4010);
        view.Set_SipSettings__RegisterExpireTimeInMinutes(5);
        view.Set_SipSettings__ClientIsEnabled(true);
        return image;
    }

    void Load(bool serverOptional = false, bool registrationOptional = true)
    {
        panel.SetWidgetParameters(PanelTest::Raw(edited), PanelTest::Raw(asRead), Size, Base, serverOptional,
                                  registrationOptional);
    }

    QLineEdit *Edit(const char *name) { return panel.findChild<QLineEdit *>(name); }
    QLabel *Warning(const char *name) { return panel.findChild<QLabel *>(name); }
    QCheckBox *Box(const char *name) { return panel.findChild<QCheckBox *>(name); }
    eeprom__section_sip_settings EditedView() { return eeprom__section_sip_settings(PanelTest::Raw(edited), Size, Base); }
    QByteArray Field(uint32_t offset, int length) const { return edited.mid(int(Base + offset), length); }

    QByteArray asRead;
    QByteArray edited;
    widget_sip_settings_base panel;
};

#endif
