#pragma once

#include "Engine/Localisation/Localisation.h"

namespace cafe
{

/// For a term in which "{0}" stands for a number.
inline std::string TranslateWith(std::string_view term, int number)
{
    return fmt::format(fmt::runtime(Translate(term)), number);
}

} // namespace cafe
