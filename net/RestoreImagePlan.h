#ifndef RESTOREIMAGEPLAN_H
#define RESTOREIMAGEPLAN_H

#include <QByteArray>
#include <QString>
#include <cstdint>

// How a device of each model gets the image of a system backup back: which models have their
// current image read first, which backup records fit the device, how a backup image is prepared
// (the device keeps its cloud identity; gateway, MQTT client, button cloud calls and cloud SIP
// client are reset where the model has them), whether the QSPI block is written, and the
// seconds a restore of the model is expected to take. Models are told apart by their names.
class RestoreImagePlan
{
public:
    // Size of the model's image; 0 for a model without one.
    static uint32_t ImageSize(const QString &modelName);
    // True for the models whose current image is read before the write.
    static bool ReadsCurrentImage(const QString &modelName);
    // True when a record's EEPROM block may be written onto a device of the model: the block
    // holds at least the model's image and its model code equals the device's.
    static bool RecordFits(quint16 deviceModel, const QByteArray *eeprom);
    // Turns the record's EEPROM block into the image to write, from the device's current image
    // (models without a preparation leave it as stored). linked tells whether the current or
    // the backup image is linked to a cloud site (false for models without a cloud section).
    static void Prepare(const QString &modelName, const QByteArray &current, QByteArray *eeprom, bool *linked);
    static bool WritesQspi(const QString &modelName);
    static int EstimateSeconds(const QString &modelName, bool fast);
    // True when the device's firmware (patch, minor, major) is older than the saved one.
    static bool FirmwareOlder(const unsigned char *device, const unsigned char *saved);
};

#endif
