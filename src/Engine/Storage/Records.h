#pragma once

#include "Engine/Storage/Fields.h"

namespace cafe
{

/// Both write a record's members in declaration order; only the general one knows dictionaries.
enum class JsonEncoder
{
    Engine,
    General
};

template <Described T> std::string EncodeRecord(const T& record, JsonEncoder encoder)
{
    return Fields::Of(record).Write({.withDictionaries = encoder == JsonEncoder::General}).Dump();
}

/// Missing members keep their defaults and unknown ones are passed over; anything else wrong throws a `DataError`.
template <Described T> T DecodeRecord(std::string_view text, JsonEncoder encoder)
{
    ReadContext context;
    context.withDictionaries = encoder == JsonEncoder::General;
    T record{};
    Fields::Of(record).Read(Json::Parse(text), context);
    return record;
}

} // namespace cafe
