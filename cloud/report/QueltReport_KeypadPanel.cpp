/*
 * Writes the Pemo outdoor panel's specific settings into the XML report from its EEPROM image and
 * two table files. Write_SpecificSettings__Pemo loads the image into a panel object and reads the
 * firmware version. It fetches the apartments table, and from 2.2.0 also the cascade settings
 * table. It then writes audio and languages, buttons, home screen, cameras, actions, the
 * apartments map and MQTT, in that order. The apartments map pairs apartment row i with cascade
 * row i. Version checks choose between writing a setting and writing a comment element that says
 * the firmware lacks it.
 */
#include "QueltReport.h"
#include "QueltReport_ButtonPanel.h"

#include "Eeprom_OutdoorPanel__Pemo.h"
#include "genlib_cascadeflats.h"
#include "genlib_apartments.h"

#include <QXmlStreamWriter>
#include <QtEndian>

namespace {
// apartments_table rows: code at 0, description at 8, number of call entries at 40, enabled at 41,
// sixteen call entries of 8 bytes from 44, each starting with the u16 device ID.
const int APARTMENT_CODE_SIZE = 8;
// Apartment row fields are found by adding these offsets to the row start. For example, call entry
// e's device ID is at byte 44 + 8e, so entry 3's ID is at bytes 68 and 69.
const uint32_t APARTMENT_DESCRIPTION_OFFSET = 8;
const int APARTMENT_DESCRIPTION_SIZE = 32;
const uint32_t APARTMENT_ENTRY_COUNT_OFFSET = 40;
const uint32_t APARTMENT_ENABLED_OFFSET = 41;
const uint32_t APARTMENT_ENTRIES_OFFSET = 44;
const uint32_t APARTMENT_ENTRY_SIZE = 8;

// These are compared with the submodel byte. Any other value writes neither the bell button
// element nor the note.
const uint8_t SUBMODEL_PEMOV = 0;
const uint8_t SUBMODEL_PEMORV = 1;
}

void QueltReport::Write_SpecificSettings__Pemo(const unsigned char *image, const QueltDevice_FileManager *files)
{
    auto panel = std::make_unique<Eeprom_OutdoorPanel__Pemo>();
    panel->Load_EepromImage(image);
    const DeviceVersion version = VersionOf(image);
    // One flag gates both fetching the cascade table and writing cascade blocks into the
    // apartments map.
    const bool withCascade = version.AtLeast(2, 2, 0);
    const FileRows apartments = TableRows(files, QStringLiteral("apartments_table"));
    // Older firmware gets an empty FileRows, and the map then writes a comment instead of any
    // cascade block.
    const FileRows cascades = withCascade ? TableRows(files, QStringLiteral("cascade_settings_table")) : FileRows();

    Write_PemoAudioAndLanguages(*panel, version);
    Write_PemoButtons(*panel, version);
    Write_HomeScreenSettings(*panel);
    Write_CamerasBlock(*panel, version);
    // Actions come from the device's files, not the image, and only from 2.4.0 onward.
    if (version.AtLeast(2, 4, 0))
        Write_ActionsBlock(files);
    else
        Write_Comment(QStringLiteral("SETTAGGI AZIONI INGRESSI NON PRESENTI IN QUESTA VERSIONE FW"));
    Write_ApartmentsMap(apartments, cascades, withCascade);
    Write_MqttBlock();
}

void QueltReport::Write_PemoAudioAndLanguages(const Eeprom_OutdoorPanel__Pemo &panel, const DeviceVersion &version)
{
    // Firmware 2.2.0 brought the relay announcements, 2.3.0 the display and announcement languages.
    const bool relayAnnouncements = version.AtLeast(2, 2, 0);
    const bool languages = version.AtLeast(2, 3, 0);
    // The times object is built once and shared by the flag, relay row and language row writers
    // below.
    const ButtonPanelTimes times = ButtonPanelTimes::Of(panel);
    Write_TimesAndAudio(times, true);
    if (languages)
        Write_Parameter(QStringLiteral("DeviceLanguageIdx"), Number(panel.Get_DeviceLanguageIdx()));
    else
        Write_Comment(QStringLiteral("(LA VERSIONE CORRENTE FW DEL PEMO NON SUPPORTA L'IMPOSTAZIONE LINGUA "
                                     "STRINGHE DISPLAY')"));
    Write_VoiceAnnunciationsFlag(times);
    // Relay rows start at 2.2.0 and the two language settings at 2.3.0. A 2.2.x panel therefore
    // gets relay rows but comments for both language settings.
    if (relayAnnouncements)
        Write_VoiceRelayRows(times);
    else
        Write_Comment(QStringLiteral("(SETTAGGI ANNUNCI VOCALI APERTURA RELAY 1 E 2 NON PRESENTI IN QUESTA VERSIONE "
                                     "FW DEL PEMO)"));
    if (languages)
        Write_VoiceLanguageRow(times);
    else
        Write_Comment(QStringLiteral("(SETTAGGIO LINGUA ANNUNCI VOCALI NON PRESENTE IN QUESTA VERSIONE FW DEL PEMO)"));
}

void QueltReport::Write_PemoButtons(const Eeprom_OutdoorPanel__Pemo &panel, const DeviceVersion &version)
{
    const uint8_t submodel = panel.Get_BaseSettings__Submodel();
    // Only the PemoRV submodel has a bell button element written.
    if (submodel == SUBMODEL_PEMORV)
        Write_AptButton(QStringLiteral("BellButtonSettings"), panel.Get_BellButton_AptIdToCall());
    else if (submodel == SUBMODEL_PEMOV)
        Write_Comment(QStringLiteral("  NOTA: BELL BUTTON NON PRESENTE SUL PEMOV, MA SOLO SUL PEMORV"));
    // The enter button depends only on the version, not on the submodel.
    if (version.AtLeast(2, 4, 0))
        Write_AptButton(QStringLiteral("EnterButtonSettings"), panel.Get_EnterButton_AptIdToCall());
    else
        Write_Comment(QStringLiteral("  NOTA: FUNZIONE PULSANTE ENTER NON PRESENTE SU FW < 2.4.0"));
}

void QueltReport::Write_AptButton(const QString &name, const QString &aptId)
{
    Write_Start(name);
    // No enabled flag is stored: an empty apartment ID gives a negative Enabled and an empty
    // AptIdToCall.
    Write_Parameter(QStringLiteral("Enabled"), YesNo(!aptId.isEmpty()));
    Write_Parameter(QStringLiteral("AptIdToCall"), aptId);
    Write_End();
}

void QueltReport::Write_HomeScreenSettings(const Eeprom_OutdoorPanel__Pemo &panel)
{
    // Texts and sizes are paired by index, so row 2 gets text 3 with size 3.
    const QString texts[3] = {panel.Get_HomeScreenText1(), panel.Get_HomeScreenText2(), panel.Get_HomeScreenText3()};
    const uint8_t sizes[3] = {panel.Get_HomeScreenText1_Size(), panel.Get_HomeScreenText2_Size(),
                              panel.Get_HomeScreenText3_Size()};
    Write_Start(QStringLiteral("HomeScreenSettings"));
    // SwitchScreenTime is always written as the fixed text 0, whatever the image holds.
    Write_Parameter(QStringLiteral("SwitchScreenTime"), QStringLiteral("0"));
    Write_Comment(QStringLiteral("NOTA: PER ORA CAMBIO SCHERMATA HOME CON IMMAGINE NON IMPLEMENTATA"));
    Write_Start(QStringLiteral("Rows"));
    Write_Comment(QStringLiteral("POSSIBILI VALORI PER IL TAG TextSize: "));
    Write_ModeComment(0, "   = HOME_SCREEN_FONT_SIZE_SMALL");
    Write_ModeComment(1, "   = HOME_SCREEN_FONT_SIZE_MEDIUM");
    for (uint32_t row = 0; row < 3; ++row) {
        Write_Start(QStringLiteral("Row"));
        Write_Parameter(QStringLiteral("Idx"), Number(row));
        Write_Parameter(QStringLiteral("Text"), texts[row]);
        Write_Parameter(QStringLiteral("TextSize"), Number(sizes[row]));
        Write_End();
    }
    Write_End();
    Write_End();
}

void QueltReport::Write_ApartmentsMap(const FileRows &apartments, const FileRows &cascades, bool withCascade)
{
    // Both counts come from FileRows::Count using each table's own row size.
    const uint32_t apartmentCount = apartments.Count(GENLIB_APARTMENTS_ROW_SIZE);
    const uint32_t cascadeCount = cascades.Count(GENLIB_CASCADE_FLAT_SIZE);
    Write_Start(QStringLiteral("ButtonsIntercomsMap"));
    for (uint32_t i = 0; i < apartmentCount; ++i) {
        const unsigned char *row = apartments.rows + i * GENLIB_APARTMENTS_ROW_SIZE;
        // Rows whose code starts with a zero byte are skipped, and no ButtonInfo is written for
        // them.
        if (row[0] == 0)
            continue;
        Write_Start(QStringLiteral("ButtonInfo"));
        Write_Comment(QStringLiteral("L'ID rappresenta il codice appartamento e puo' essere alfanumerico per il "
                                     "Pemo (se serve chiedere a Ulvesto)"));
        Write_Parameter(QStringLiteral("Id"), Utf8Field(reinterpret_cast<const char *>(row), APARTMENT_CODE_SIZE));
        Write_Parameter(QStringLiteral("Description"),
                        CodePageField(reinterpret_cast<const char *>(row + APARTMENT_DESCRIPTION_OFFSET),
                                      APARTMENT_DESCRIPTION_SIZE));
        Write_Parameter(QStringLiteral("IsEnabled"), Number(row[APARTMENT_ENABLED_OFFSET]));
        Write_Start(QStringLiteral("DevicesToCall"));
        // The stored entry count is capped at GENLIB_APARTMENT_MAX_DEVICES, so a larger count byte
        // reads only that many entries.
        const int entries = qMin<int>(row[APARTMENT_ENTRY_COUNT_OFFSET], GENLIB_APARTMENT_MAX_DEVICES);
        for (int e = 0; e < entries; ++e) {
            const unsigned char *entry = row + APARTMENT_ENTRIES_OFFSET + e * APARTMENT_ENTRY_SIZE;
            Write_Parameter(QStringLiteral("Id"), Number(qFromLittleEndian<quint16>(entry)));
        }
        // A cascade table shorter than the apartments table gives nothing for the rows beyond it.
        if (!withCascade)
            Write_Comment(QStringLiteral("CASCADE NON SUPPORTATO DA QUESTA VERSIONE FW DEL PEMO"));
        else if (i < cascadeCount)
            Write_CascadeBlock(cascades.rows + i * GENLIB_CASCADE_FLAT_SIZE);
        // The cascade comment or block above is written before this Write_End, so it sits inside
        // DevicesToCall. The next Write_End closes ButtonInfo.
        Write_End();
        Write_End();
    }
    // Closes ButtonsIntercomsMap after every apartment row has been visited.
    Write_End();
}
