#ifndef COPYFIELDTABLE_H
#define COPYFIELDTABLE_H

#include "genlib_versions.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

// The two images of one copy step: the source as read and the target being rewritten, with the
// address under which the registry knows the target.
template <class Model>
struct CopyPair
{
    Model &source;
    Model &target;
    QString targetIpText;
};

// Whose firmware a gate row tests.
enum class CopyGateOf { Source, Target };

// A list of settings copied from a source image into a target image: getter and setter pairs,
// raw image regions, fixed values and rules of their own, in order. A gate row opens or closes
// the rows after it by the firmware version of the source or the target.
template <class Model>
class CopyFieldTable
{
public:
    using Rule = std::function<void(CopyPair<Model> &)>;

    // The source's value through the getter goes into the target through the setter; a number that
    // the getter gives as decimal text goes back as that number.
    template <class Getter, class Value, class Setter, class Argument>
    CopyFieldTable &field(Value (Getter::*getter)() const, void (Setter::*setter)(Argument))
    {
        return rule([getter, setter](CopyPair<Model> &pair) {
            (pair.target.*setter)(converted<std::decay_t<Argument>>((pair.source.*getter)()));
        });
    }

    // The same pair on input section 0 (IN1) or 1 (IN2) of each image.
    template <class Getter, class Value, class Setter, class Argument>
    CopyFieldTable &inputField(int input, Value (Getter::*getter)() const, void (Setter::*setter)(Argument))
    {
        return rule([input, getter, setter](CopyPair<Model> &pair) {
            ((*pair.target.Get_InputSettings(input)).*setter)(
                converted<std::decay_t<Argument>>(((*pair.source.Get_InputSettings(input)).*getter)()));
        });
    }

    // The target receives the value whatever the source holds.
    template <class Setter, class Argument, class Value>
    CopyFieldTable &fixed(void (Setter::*setter)(Argument), Value value)
    {
        return rule([setter, value](CopyPair<Model> &pair) { (pair.target.*setter)(value); });
    }

    // Image bytes copied as they stand, at the same address in both images.
    CopyFieldTable &region(uint32_t address, uint32_t length)
    {
        return rule([address, length](CopyPair<Model> &pair) {
            std::memcpy(pair.target.Get_EepromImagePointer() + address,
                        pair.source.Get_EepromImagePointer() + address, length);
        });
    }

    // Image bytes of the target set to zero.
    CopyFieldTable &cleared(uint32_t address, uint32_t length)
    {
        return rule([address, length](CopyPair<Model> &pair) {
            std::memset(pair.target.Get_EepromImagePointer() + address, 0, length);
        });
    }

    CopyFieldTable &rule(Rule copy)
    {
        Row row;
        row.copy = std::move(copy);
        rows.append(row);
        return *this;
    }

    // The rows after this one apply only when the image's firmware is at least the version;
    // without the patch only major and minor count.
    CopyFieldTable &gate(CopyGateOf of, uint8_t major, uint8_t minor, uint8_t patch, bool withPatch)
    {
        Row row;
        row.isGate = true;
        row.of = of;
        row.version[0] = major;
        row.version[1] = minor;
        row.version[2] = patch;
        row.withPatch = withPatch;
        rows.append(row);
        return *this;
    }

    // The rows behind a gate of their own.
    static CopyFieldTable Gated(CopyGateOf of, uint8_t major, uint8_t minor, uint8_t patch, bool withPatch,
                                const CopyFieldTable &rows)
    {
        CopyFieldTable gated;
        gated.gate(of, major, minor, patch, withPatch);
        return gated.append(rows);
    }

    CopyFieldTable &append(const CopyFieldTable &other)
    {
        rows += other.rows;
        return *this;
    }

    // Applies the rows in order; true when the last gate (if any) let its rows through.
    bool Apply(CopyPair<Model> &pair) const
    {
        bool open = true;
        for (const Row &row : rows) {
            if (row.isGate)
                open = passes(row, pair);
            else if (open)
                row.copy(pair);
        }
        return open;
    }

private:
    struct Row
    {
        bool isGate = false;
        CopyGateOf of = CopyGateOf::Target;
        uint8_t version[3] = {0, 0, 0};
        bool withPatch = true;
        Rule copy;
    };

    static bool passes(const Row &row, CopyPair<Model> &pair)
    {
        unsigned char firmware[3];   // patch, minor, major
        (row.of == CopyGateOf::Source ? pair.source : pair.target).Get_BaseSettings__FirmwareVersion(firmware);
        return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], row.version[0],
                                                row.version[1], row.version[2], row.withPatch);
    }

    template <class To, class From>
    static To converted(const From &value)
    {
        if constexpr (std::is_same<std::decay_t<From>, QString>::value && std::is_integral<To>::value
                      && !std::is_same<To, bool>::value)
            return To(value.toUInt());
        else
            return To(value);
    }

    QVector<Row> rows;
};

#endif
