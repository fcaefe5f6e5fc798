#pragma once

#include "Engine/Storage/Fields.h"

namespace cafe
{

/// A record's member that holds raw bytes. Only the binary format can store it.
struct ByteArray
{
    std::string bytes;

    bool operator==(const ByteArray&) const = default;
};

template <> struct Codec<ByteArray>
{
    static void Read(ByteArray&, const Json&, ReadContext&) { throw DataError("raw bytes cannot be given as text"); }
};

namespace detail
{
std::string EncodeBinary(const void* record, const Fields::Operations& operations);
void DecodeBinary(std::string_view stream, void* record, const Fields::Operations& operations);
} // namespace detail

/// A record as one MS-NRBF object graph. Its members may be `bool`, `int`, `std::int64_t`, `float`, `double`, strings,
/// enumerations, colours, vectors, byte arrays, other records and lists of those.
template <Described T> std::string EncodeBinary(const T& record)
{
    return detail::EncodeBinary(&record, detail::OperationsOf<T>);
}

/// The stream is not trusted: it makes nothing but a `T`, and no more of it than its size warrants. Missing members
/// keep their defaults and unknown ones are passed over; anything else wrong throws a `DataError`.
template <Described T> T DecodeBinary(std::string_view stream)
{
    T record{};
    detail::DecodeBinary(stream, &record, detail::OperationsOf<T>);
    return record;
}

} // namespace cafe
