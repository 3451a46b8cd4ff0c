#include "QueltNetwork.h"

#include "CopyIntercomTables.h"
#include "CopyRun.h"
#include "Eeprom_Intercom_Kenu.h"

// Copy rules of the video intercom Kenu: those of the SIP intercoms without SIP, with the web
// service and thermostat books; only the first 32768 bytes of its image are written back.

namespace KenuCopyRules {
using namespace CopyIntercomTables;
using namespace CopyIntercomTables::VideoIntercom;
using Model = Eeprom_Intercom_Kenu;

constexpr int WebService = 57;
constexpr int ThermostatHeating = 58;
constexpr int ThermostatCooling = 59;
constexpr CopyFirmwareGate ThermostatGate = {1, 4, 0};
constexpr quint32 WrittenImageLength = 0x8000;

CopyRules<Model> KenuRules()
{
    const CopyGroup<Model> intercoms =
        BookGroup<Model>(Intercoms, "address_book__intercoms", CopyFileRewrite::BookWithoutTargetRow);
    const CopyGroup<Model> webService =
        BookGroup<Model>(WebService, "address_book__integrations", CopyFileRewrite::Unchanged, {}, true);
    const CopyFieldTable<Model> privacy = {CopyField<Model>(&Model::Get_PrivacyModeTime, &Model::Set_PrivacyModeTime)};
    const CopyGroup<Model> audio = {AudioSettings, {}, Joined<Model>({Audio<Model>(), privacy}), false, {}, false};
    const CopyGroup<Model> heating = BookGroup<Model>(ThermostatHeating, "address_book__thermostat_heat",
                                                      CopyFileRewrite::BookWithoutLocalOutputs, ThermostatGate, true);
    const CopyGroup<Model> cooling = BookGroup<Model>(ThermostatCooling, "address_book__thermostat_cold",
                                                      CopyFileRewrite::BookWithoutLocalOutputs, ThermostatGate, true);
    std::vector<CopyEstimateRow> estimate = Estimate();
    estimate.push_back({{ThermostatHeating}, 1, 0});
    estimate.push_back({{ThermostatCooling}, 1, 0});
    return {estimate,
            400,
            {NetworkGroup<Model>(), intercoms, webService, audio, OthersGroup<Model>(), ButtonsGroup<Model>(),
             IoGroup<Model>(), heating, cooling, RingtoneGroup<Model>(), CamerasGroup<Model>(), ServiceGroup<Model>()},
            WrittenImageLength,
            false};
}
} // namespace KenuCopyRules

void QueltNetwork::copyKenuSettings(CopyRun &run)
{
    copyByGroups(run, KenuCopyRules::KenuRules());
}
