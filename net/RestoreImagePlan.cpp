/*
 * A per-model table says how a saved image is restored: its size, whether the current image is
 * read first, how the saved image is prepared, whether QSPI is written, and the estimated seconds.
 * Each public method finds its row by model name. An unknown name gives 0, false and no
 * preparation, except in WritesQspi, where it gives true. Preparation carries the device's cloud
 * identity from its current image into the saved one.
 */
#include "RestoreImagePlan.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_Intercom.h"
#include "Eeprom_Intercom_Kebo.h"
#include "Eeprom_Ip_Interface_Tarm.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "genlib_models.h"
#include "genlib_versions.h"

#include <memory>

namespace restore_plan {
// The number of buttons whose cloud call is switched off when ButtonCalls is set.
constexpr int ButtonCount = 44;

// What a preparation changes besides the cloud identity and the gateway flag.
enum Reset : unsigned { Mqtt = 1, ButtonCalls = 2, CloudSip = 4 };

using PrepareFunction = void (*)(const QByteArray &current, QByteArray *eeprom, bool *linked);

template <class Model>
std::unique_ptr<Model> loadedModel(const QByteArray &image)
{
    auto model = std::make_unique<Model>();
    model->Load_EepromImage(reinterpret_cast<const unsigned char *>(image.constData()));
    return model;
}

template <class Model>
void testLink(const QByteArray &current, const QByteArray &backup, bool *linked)
{
    *linked = loadedModel<Model>(current)->Is_LinkedToSite() || loadedModel<Model>(backup)->Is_LinkedToSite();
}

// linked is true when either image is linked to a site. The device's unique code, binding code and
// site ID are copied into the saved image, and the gateway flag is always cleared. *eeprom is
// replaced by the prepared model's whole image.
template <class Model, unsigned Resets>
void prepareImage(const QByteArray &current, QByteArray *eeprom, bool *linked)
{
    const std::unique_ptr<Model> device = loadedModel<Model>(current);
    const std::unique_ptr<Model> prepared = loadedModel<Model>(*eeprom);
    *linked = device->Is_LinkedToSite() || prepared->Is_LinkedToSite();
    prepared->Set_DeviceUniqueCode(device->Get_DeviceUniqueCode());
    prepared->Set_DeviceBindingCode(device->Get_DeviceBindingCode());
    prepared->Set_SiteID_Str(device->Get_SiteID_Str());
    if constexpr ((Resets & Mqtt) != 0) {
        prepared->Set_MqttClientIsEnabled(false);
        prepared->Set_MqttBrokerIp(QStringLiteral("0.0.0.0"));
        prepared->Set_MqttBrokerListenPort(QStringLiteral("0"));
        prepared->Set_MqttTopic(QStringLiteral("DEV_TOPIC_______"));
    }
    prepared->Set_BaseSettings__GatewayIpEnabled(false);
    if constexpr ((Resets & ButtonCalls) != 0) {
        for (int button = 0; button < ButtonCount; ++button)
            prepared->Set_Button_CloudCall_Enabled(uint16_t(button), false);
    }
    if constexpr ((Resets & CloudSip) != 0) {
        prepared->Set_QueltCloudSipSettings__Domain(QString());
        prepared->Set_QueltCloudSipSettings__AuthorizationName(QString());
        prepared->Set_QueltCloudSipSettings__UserId(QString());
        prepared->Set_QueltCloudSipSettings__UserPassword(QString());
        prepared->Set_QueltCloudSipSettings__RegisterExpireTimeInMinutes(1);
        prepared->Set_QueltCloudSipSettings__ServerIpAddress_Str(QStringLiteral("0.0.0.0"));
        prepared->Set_QueltCloudSipSettings__ServerListenPort(5060);
        prepared->Set_QueltCloudSipSettings__ClientIsEnabled(false);
    }
    *eeprom = QByteArray(reinterpret_cast<const char *>(prepared->Get_EepromImagePointer()),
                         int(prepared->Get_EepromImageSize()));
}

// The Kenu's image is not written: its images only tell whether the site is linked.
void testKenuLink(const QByteArray &current, QByteArray *eeprom, bool *linked)
{
    // *eeprom is left unchanged; both images are read with the Kebo layout only to set linked.
    testLink<Eeprom_Intercom_Kebo>(current, *eeprom, linked);
}

struct ModelRow
{
    const char *name;
    uint32_t imageSize;
    bool readsCurrentImage;
    PrepareFunction prepare;
    bool writesQspi;
    int normalSeconds;
    int fastSeconds;
};

// Tarm reads its current image but has no preparation, so it is written as saved, with linked
// false. Kebo and Pilk neither read nor prepare, and give 0 seconds.
const ModelRow Rows[] = {
    {"Bilo", 0x2000, true, &prepareImage<Eeprom_IO_Module_Bilo, Mqtt>, false, 46, 12},
    {"Pado", 0x8000, true, &prepareImage<Eeprom_OutdoorPanel__Pado, Mqtt | ButtonCalls | CloudSip>, true, 46, 16},
    {"Pafe", 0x20000, true, &prepareImage<Eeprom_OutdoorPanel__Pafe, Mqtt | ButtonCalls | CloudSip>, true, 46, 16},
    {"Pava", 0x20000, true, &prepareImage<Eeprom_OutdoorPanel__Pava, Mqtt | ButtonCalls | CloudSip>, true, 46, 16},
    {"PemoV", 0x8000, true, &prepareImage<Eeprom_OutdoorPanel__Pemo, Mqtt | CloudSip>, true, 240, 200},
    {"Mesk", 0x8000, true, &prepareImage<Eeprom_Intercom, 0>, true, 180, 140},
    {"Mavo", 0x8000, true, &prepareImage<Eeprom_Intercom, 0>, true, 46, 16},
    {"Moru", 0x8000, true, &prepareImage<Eeprom_Intercom, 0>, false, 46, 16},
    {"Corv", 0x8000, true, &prepareImage<Eeprom_Audio_Intercom, 0>, false, 46, 16},
    {"Kenu", 0x20000, true, &testKenuLink, true, 0, 0},
    {"Tarm", 0x400, true, nullptr, false, 46, 12},
    {"Kebo", 0x20000, false, nullptr, true, 0, 0},
    {"Pilk", 0x20000, false, nullptr, true, 0, 0},
};

// A linear search by exact, case-sensitive name, returning the first match.
const ModelRow *rowOf(const QString &modelName)
{
    for (const ModelRow &row : Rows)
        if (modelName == QLatin1String(row.name))
            return &row;
    return nullptr;
}
} // namespace restore_plan


uint32_t RestoreImagePlan::ImageSize(const QString &modelName)
{
    const restore_plan::ModelRow *row = restore_plan::rowOf(modelName);
    return row ? row->imageSize : 0;
}

bool RestoreImagePlan::ReadsCurrentImage(const QString &modelName)
{
    const restore_plan::ModelRow *row = restore_plan::rowOf(modelName);
    return row && row->readsCurrentImage;
}

bool RestoreImagePlan::RecordFits(quint16 deviceModel, const QByteArray *eeprom)
{
    const uint32_t size = ImageSize(GENLIB__GetDeviceModelNameFromModelID(deviceModel));
    // The record must be at least the model's image size. For Bilo that is 0x2000, or 8192 bytes.
    if (size == 0 || !eeprom || uint32_t(eeprom->size()) < size)
        return false;
    // The model ID is stored high byte first, so the bytes 0x00 0x14 read as 20.
    const quint16 savedModel = quint16((quint8(eeprom->at(int(eeprom__base::ADDRESS_MODEL_ID))) << 8)
                                       | quint8(eeprom->at(int(eeprom__base::ADDRESS_MODEL_ID) + 1)));
    return savedModel == deviceModel;
}

void RestoreImagePlan::Prepare(const QString &modelName, const QByteArray &current, QByteArray *eeprom,
                               bool *linked)
{
    *linked = false;
    const restore_plan::ModelRow *row = restore_plan::rowOf(modelName);
    // Both images must reach the row's size. Otherwise nothing is changed and linked stays false.
    if (row && row->prepare && uint32_t(current.size()) >= row->imageSize
        && uint32_t(eeprom->size()) >= row->imageSize)
        row->prepare(current, eeprom, linked);
}

bool RestoreImagePlan::WritesQspi(const QString &modelName)
{
    const restore_plan::ModelRow *row = restore_plan::rowOf(modelName);
    // An unknown model name counts as writing QSPI.
    return !row || row->writesQspi;
}

int RestoreImagePlan::EstimateSeconds(const QString &modelName, bool fast)
{
    const restore_plan::ModelRow *row = restore_plan::rowOf(modelName);
    if (!row)
        return 0;
    return fast ? row->fastSeconds : row->normalSeconds;
}

bool RestoreImagePlan::FirmwareOlder(const unsigned char *device, const unsigned char *saved)
{
    // Patches are compared too, so equal versions give false and only a lower device version gives
    // true.
    return !GENLIB__IsFirmwareVersionAtLeast(device[2], device[1], device[0], saved[2], saved[1], saved[0], true);
}
