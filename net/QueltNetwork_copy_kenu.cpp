#include "QueltNetwork.h"

#include "CopyIntercomTables.h"
#include "Eeprom_Intercom_Kenu.h"

// Copy rules of the video intercom Kenu: those of the SIP intercoms without SIP, with the web
// service and thermostat books; only the first 32768 bytes of its image are written back.

namespace KenuCopyRules {
using namespace CopyIntercomTables;
using namespace CopyIntercomTables::VideoIntercom;
using Model = Eeprom_Intercom_Kenu;

constexpr int WebService = CopyDeviceChoice::Intercom_WebService;
constexpr int ThermostatHeating = CopyDeviceChoice::Intercom_ThermostatHeating;
constexpr int ThermostatCooling = CopyDeviceChoice::Intercom_ThermostatCooling;
constexpr quint32 WrittenImageLength = 0x8000;

// The thermostat books need a target firmware of at least 1.4.0.
CopyGroup<Model> ThermostatGroup(int flagByte, const char *name)
{
    return FileGroup<Model>(flagByte, name, CopyFileRewrite::BookWithoutLocalOutputs,
                            CopyFieldTable<Model>::Gated(CopyGateOf::Target, 1, 4, 0, true, {}), true);
}

CopyRules<Model> Rules()
{
    const CopyGroup<Model> intercoms =
        FileGroup<Model>(Intercoms, "address_book__intercoms", CopyFileRewrite::BookWithoutTargetRow);
    const CopyGroup<Model> webService =
        FileGroup<Model>(WebService, "address_book__integrations", CopyFileRewrite::Unchanged, {}, true);
    CopyFieldTable<Model> audio = Audio<Model>();
    audio.field(&Model::Get_PrivacyModeTime, &Model::Set_PrivacyModeTime);
    std::vector<CopyEstimateRow> estimate = Estimate();
    estimate.push_back({{ThermostatHeating}, 1, 0});
    estimate.push_back({{ThermostatCooling}, 1, 0});
    return {estimate,
            400,
            {NetworkGroup<Model>(), intercoms, webService, {AudioSettings, audio, false, {}, false},
             OthersGroup<Model>(), ButtonsGroup<Model>(), IoGroup<Model>(),
             ThermostatGroup(ThermostatHeating, "address_book__thermostat_heat"),
             ThermostatGroup(ThermostatCooling, "address_book__thermostat_cold"), RingtoneGroup<Model>(),
             CamerasGroup<Model>(), ServiceGroup<Model>()},
            WrittenImageLength,
            false};
}
} // namespace KenuCopyRules

void QueltNetwork::copyKenuSettings(CopyRun &run, Eeprom_Intercom_Kenu &source)
{
    copyByGroups(run, source, KenuCopyRules::Rules());
}
