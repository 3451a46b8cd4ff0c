#ifndef WIZARD_UPLOAD_TO_CLOUD_DEV_TABLES_H
#define WIZARD_UPLOAD_TO_CLOUD_DEV_TABLES_H

#include <QMetaType>
#include <QString>
#include <QVector>
#include <cstdint>

// One device to link to the cloud: ID, description, model code and the number of the cloud site
// its cloud section names (0 for none).
struct wizard_upload_to_cloud_dev_tables
{
    uint16_t DeviceId = 0;
    QString Description;
    uint16_t ModelId = 0;
    uint32_t SiteId = 0;
};

Q_DECLARE_METATYPE(wizard_upload_to_cloud_dev_tables)
Q_DECLARE_METATYPE(QVector<wizard_upload_to_cloud_dev_tables>)

#endif
