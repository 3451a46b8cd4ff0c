#ifndef COPYFIELDS_H
#define COPYFIELDS_H

#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

// A table of settings fields that a copy carries from a source image into a target image: each
// row reads one value with a getter of the source and stores it with the matching setter of the
// target. A number kept as decimal text by its getter goes back to its number for the setter.
template <typename Part>
using CopyFieldRow = std::function<void(const Part &source, Part &target)>;
template <typename Part>
using CopyFieldTable = std::vector<CopyFieldRow<Part>>;

template <typename To, typename From>
To CopyFieldValue(const From &value)
{
    if constexpr (std::is_integral_v<To> && std::is_same_v<From, QString>)
        return To(value.toUInt());
    else
        return To(value);
}

template <typename Part, typename Section, typename Value, typename Argument>
CopyFieldRow<Part> CopyField(Value (Section::*get)() const, void (Section::*set)(Argument))
{
    return [get, set](const Part &source, Part &target) {
        const Section &from = source;
        Section &to = target;
        (to.*set)(CopyFieldValue<std::decay_t<Argument>>((from.*get)()));
    };
}

template <typename Part>
void ApplyCopyFields(const CopyFieldTable<Part> &table, const Part &source, Part &target)
{
    for (const CopyFieldRow<Part> &row : table)
        row(source, target);
}

#endif
