#ifndef SIP_PANEL_SUPPORT_H
#define SIP_PANEL_SUPPORT_H

#include "eeprom__section_sip_settings.h"
#include "panel_test_support.h"
#include "widget_sip_settings_base.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "panel_button_click.h"

// A device image pair with an enabled client: user 100, password pw, authorization name 100,
// domain sip.lan, server 192.168.1.20:5060, local ports 5062, 4000 and 4010, expiry 5 minutes.
// The password and the domain may be given as the bytes the device stores.
struct SipFixture
{
    static constexpr uint32_t Size = 0x8000;
    static constexpr uint32_t Base = 0x3700;
    // The section runs from the user ID to the end of the proxy's name.
    static constexpr int SectionSize = 0x350;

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

// Edit sequences on a SIP page, and what a page hands over checked on a fresh one.
namespace SipEdits {

// The page's line edits, each with its warning.
inline const QList<QPair<const char *, const char *>> &EditsAndWarnings()
{
    static const QList<QPair<const char *, const char *>> edits = {
        {"txtSipUserID", "lblSipUserID__Warnings"},
        {"txtSipPassword", "lblSipPassword__Warnings"},
        {"txtSipAuthorizationName", "lblSipAuthorizationName__Warnings"},
        {"txtSipDomain", "lblSipDomain__Warnings"},
        {"txtSipServer", "lblServerUrlOrIP__Warnings"},
        {"txtSipServerListenPort", "lblServerPort__Warnings"},
        {"txtSipLocalClientPort", "lblLocalSipPort__Warnings"},
        {"txtSipRtpAudioPort", "lblRtpAudioPort__Warnings"},
        {"txtSipRtpVideoPort", "lblRtpVideoPort__Warnings"},
        {"txtSipRegExpireTimeInMinutes", "lblRegExpireTime__Warnings"},
    };
    return edits;
}

// One edit as the installer makes it: "erase:EDIT" deletes the text key by key from its end,
// "type:EDIT:TEXT" selects it all and types TEXT, "click:BOX" clicks the box on its indicator
// (a message box it brings is answered Ok).
inline void Run(SipFixture &f, const QString &step)
{
    const QStringList parts = step.split(QLatin1Char(':'));
    const QByteArray name = parts.at(1).toLatin1();
    if (parts.at(0) == QLatin1String("click")) {
        PanelTest::ClickIndicator(f.Box(name));
        return;
    }
    QLineEdit *edit = f.Edit(name);
    if (parts.at(0) == QLatin1String("type")) {
        PanelTest::TypeText(edit, parts.at(2));
        return;
    }
    edit->setFocus();
    edit->end(false);
    while (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
}

// Writes "FIELD=VALUE" into the section as the device would hold it: userid, password, authname,
// domain, url (texts), server (its address), serverport, expiry, enabled.
inline void Put(eeprom__section_sip_settings &section, const QString &assignment)
{
    const QString field = assignment.section(QLatin1Char('='), 0, 0);
    const QString value = assignment.section(QLatin1Char('='), 1);
    if (field == QLatin1String("userid"))
        section.Set_SipSettings__UserId(value);
    else if (field == QLatin1String("password"))
        section.Set_SipSettings__UserPassword(value);
    else if (field == QLatin1String("authname"))
        section.Set_SipSettings__AuthorizationName(value);
    else if (field == QLatin1String("domain"))
        section.Set_SipSettings__Domain(value);
    else if (field == QLatin1String("url"))
        section.Set_SipSettings__ServerUrl(value);
    else if (field == QLatin1String("server"))
        section.Set_SipSettings__ServerIpAddress_Str(value);
    else if (field == QLatin1String("serverport"))
        section.Set_SipSettings__ServerListenPort(uint16_t(value.toUInt()));
    else if (field == QLatin1String("expiry"))
        section.Set_SipSettings__RegisterExpireTimeInMinutes(uint8_t(value.toUInt()));
    else if (field == QLatin1String("enabled"))
        section.Set_SipSettings__ClientIsEnabled(value == QLatin1String("1"));
    else
        QFAIL(qPrintable(QStringLiteral("no field %1").arg(field)));
}

// The warnings in sight, sorted.
inline QStringList WarningsInSight(SipFixture &f)
{
    QStringList shown;
    for (const auto &edit : EditsAndWarnings())
        if (f.Warning(edit.second)->isVisible())
            shown << QString::fromLatin1(edit.second);
    shown.sort();
    return shown;
}

// Loads the image the page hands over into a fresh page, as a device holding it: each field the
// page shows without a warning (in sight, or kept while the client box hides it) shows the same
// there, and the fresh page applies it as it stands, with no warning. Empty when all of it holds.
inline QString RoundTripFaults(SipFixture &f, bool serverOptional, bool registrationOptional)
{
    SipFixture fresh;
    fresh.asRead = f.edited;
    fresh.edited = f.edited;
    fresh.Load(serverOptional, registrationOptional);
    QStringList faults;
    for (const auto &edit : EditsAndWarnings())
        if (f.Warning(edit.second)->isHidden() && fresh.Edit(edit.first)->text() != f.Edit(edit.first)->text())
            faults << QStringLiteral("%1 shows \"%2\", fresh \"%3\"")
                          .arg(edit.first, f.Edit(edit.first)->text(), fresh.Edit(edit.first)->text());
    for (const char *box : {"chkSipClientEnabled", "chkSipRegistrationEnabled"})
        if (PanelTest::Shown(f.Box(box)) != PanelTest::Shown(fresh.Box(box)))
            faults << QStringLiteral("%1 differs").arg(box);
    // Off and on again, or on and off: the page composes what it shows.
    QSignalSpy spy(&fresh.panel, &widget_sip_settings_base::EepromSection__SipParametersChanged);
    PanelTest::ClickIndicator(fresh.Box("chkSipClientEnabled"));
    PanelTest::ClickIndicator(fresh.Box("chkSipClientEnabled"));
    if (PanelTest::LastReport(spy) != QLatin1String("0,1"))
        faults << QStringLiteral("fresh page reports %1").arg(PanelTest::LastReport(spy));
    if (!WarningsInSight(fresh).isEmpty())
        faults << QStringLiteral("fresh page warns: %1").arg(WarningsInSight(fresh).join(QLatin1Char(' ')));
    const QString changed = ModelImageCheck::Differences(fresh.edited, f.edited);
    if (!changed.isEmpty())
        faults << QStringLiteral("fresh page changed: %1").arg(changed);
    return faults.join(QLatin1String("; "));
}

} // namespace SipEdits

#endif
