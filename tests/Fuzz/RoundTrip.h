#pragma once

#include "Engine/Storage/Records.h"

#include <cstdlib>

namespace cafe
{

/// The record in `text`, unless it is refused with a `DataError`. Whatever is accepted must survive being saved and
/// loaded again.
template <Described T> std::optional<T> RoundTrip(std::string_view text, JsonEncoder encoder = JsonEncoder::Engine)
{
    std::optional<T> record;
    try
    {
        record = DecodeRecord<T>(text, encoder);
    }
    catch (const DataError&)
    {
        return std::nullopt;
    }
    const std::string saved = EncodeRecord(*record, encoder);
    if (EncodeRecord(DecodeRecord<T>(saved, encoder), encoder) != saved)
        std::abort();
    return record;
}

} // namespace cafe
