#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace cafe
{

struct StyledCharacter
{
    char32_t code = 0;
    /// A share of the font size.
    float size = 1;
    std::optional<Color> color;
};

/// Decodes UTF-8, leaving out bytes that are none. In rich text the known tags style the characters between them, and
/// anything else in angle brackets is text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool rich);
void AppendUtf8(std::string& text, char32_t character);

} // namespace cafe
