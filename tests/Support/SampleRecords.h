/*
 * Supplies nested records and one filled example for tests of binary storage. A pantry holds jars,
 * and jars hold further jars; `Describe` lists the fields for the storage code, and the defaulted
 * comparison tells whether two records are equal throughout.
 */
#pragma once

#include "Engine/Storage/BinaryRecords.h"

/// Records that between them use everything that a binary file can hold.
namespace cafe::samples
{

enum class Taste
{
    Plain,
    Sweet,
    Sour
};

struct Jar
{
    void Describe(Fields& fields) { DESCRIBE(fields, Label, Count, Flavour, Inner); }
    bool operator==(const Jar&) const = default;

    std::string Label;
    int Count = 0;
    Taste Flavour = Taste::Plain;
    std::vector<Jar> Inner;
};

struct Pantry
{
    void Describe(Fields& fields)
    {
        DESCRIBE(fields, Name, IsOpen, Money, Warmth, Weight, Paint, Place, Photo, Jars, Notes, Shelves, Scans);
    }
    bool operator==(const Pantry&) const = default;

    std::string Name;
    bool IsOpen = false;
    std::int64_t Money = 0;
    float Warmth = 0;
    double Weight = 0;
    Color Paint;
    Vec3 Place;
    ByteArray Photo;
    std::vector<Jar> Jars;
    std::vector<std::string> Notes;
    std::vector<std::vector<int>> Shelves;
    std::vector<ByteArray> Scans;
};

inline Pantry FullPantry()
{
    // The values go by position, so they must follow the order of the fields in `Pantry`. The
    // money does not fit in 32 bits, and the photo's explicit length of 3 keeps its leading zero
    // byte.
    return {"Кладовая",
            true,
            -5'000'000'000,
            0.25f,
            1e100,
            {0.1f, 0.2f, 0.3f, 0.4f},
            {1, 2, 3},
            {std::string("\0\xff\x0b", 3)},
            {{"jam", 3, Taste::Sweet, {{"seed", -1}}}, {"", 0, Taste::Sour}},
            {std::string(130, 'n'), ""},
            {{1, 2}, {}},
            {{"scan"}}};
}

} // namespace cafe::samples
