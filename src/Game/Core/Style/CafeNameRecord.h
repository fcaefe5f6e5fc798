#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ISaveService;

struct NameData
{
    static constexpr std::string_view Key = "RenamePanel";

    void Describe(Fields& fields) { DESCRIBE(fields, name, color); }

    std::string name;
    Color color;
};

/// The name on the cafe's signs. Two panels edit it, so it keeps no copy: every change starts from what is saved.
class CafeNameRecord
{
public:
    /// Puts the name on the signs. A cafe without one is given the default name in `defaultColor`.
    CafeNameRecord(ISaveService& saveService, Color defaultColor);

    NameData Load() const;
    /// Saves whichever of the two is given, the name upper-cased, and brings the signs up to date.
    void Change(const std::optional<std::string>& name, std::optional<Color> color) const;

private:
    ISaveService& _saveService;
    Color _defaultColor;
};

} // namespace cafe
