#ifndef MODEL_COPY_CHECK_H
#define MODEL_COPY_CHECK_H

#include "model_image_check.h"

#include <QString>
#include <functional>

// Copies and assignments of a model object each hold their own image and heap sections: a write
// through one never reaches another, and destroying one leaves the others whole. `write` stores a
// value through the model's sections, `read` gives back what they hold. Returns the faults found.
template <class Model>
QString CopyFaults(uint16_t modelCode, const std::function<void(Model &, uint8_t)> &write,
                   const std::function<QString(Model &)> &read)
{
    using namespace ModelImageCheck;
    QString faults;
    auto original = MakeModel<Model>(modelCode);
    write(*original, 1);
    const QString originalValues = read(*original);
    const QByteArray originalImage = Image(*original);
    {
        auto copy = std::make_unique<Model>(*original);
        auto assigned = std::make_unique<Model>();
        *assigned = *original;
        *assigned = *assigned;
        if (copy->Get_EepromImagePointer() == original->Get_EepromImagePointer())
            faults += "the copy shares the image; ";
        if (Image(*copy) != originalImage || Image(*assigned) != originalImage)
            faults += "a copy holds other bytes; ";
        write(*copy, 2);
        write(*assigned, 3);
        if (read(*copy) == read(*assigned) || read(*copy) == originalValues)
            faults += "copies write through shared sections; ";
        if (Image(*original) != originalImage)
            faults += "a write through a copy changed the original; ";
    }
    if (Image(*original) != originalImage)
        faults += "destroying the copies changed the original; ";
    write(*original, 4);
    auto fresh = MakeModel<Model>(modelCode);
    write(*fresh, 4);
    if (read(*original) != read(*fresh))
        faults += "the original's sections no longer reach its image; ";
    return faults;
}

#endif
