/*
 * Decodes UTF-8 one character at a time, maps each to upper case and encodes it again, so the
 * result may differ from the input in length.
 */
#include "Engine/Localisation/LetterCase.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace cafe
{

std::string UpperCased(std::string_view text)
{
    std::string upper;
    while (!text.empty())
    {
        utf8proc_int32_t code = 0;
        const auto read =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        // An invalid sequence gives a negative count, so one byte is skipped to keep the loop
        // moving.
        text.remove_prefix(std::max<utf8proc_ssize_t>(read, 1));
        if (read <= 0)
            continue;
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto written = utf8proc_encode_char(utf8proc_toupper(code), bytes.data());
        upper.append(bytes.begin(), bytes.begin() + written);
    }
    return upper;
}

} // namespace cafe
