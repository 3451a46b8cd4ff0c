#ifndef WIZARD_UPLOAD_TO_CLOUD_DEV_TABLES_H
#define WIZARD_UPLOAD_TO_CLOUD_DEV_TABLES_H

#include <QMetaType>
#include <QString>
#include <QVector>
#include <cstdint>

// One device of the site as the link wizard lists it: the cloud site it is linked to now
// (0: none), read from the device by the checks before the link.
struct wizard_upload_to_cloud_dev_tables
{
    uint16_t device_id = 0;
    QString description;
    uint16_t model_id = 0;
    uint32_t site_id = 0;
};
Q_DECLARE_METATYPE(wizard_upload_to_cloud_dev_tables)
Q_DECLARE_METATYPE(QVector<wizard_upload_to_cloud_dev_tables>)

#endif
