#pragma once

#include "Engine/Storage/Fields.h"

#include <bit>

/// The vocabulary of MS-NRBF, and how our types are spelled in it.
namespace cafe::nrbf
{

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t
{
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17
};

/// The declared type of a member, or of an array's items.
enum class BinaryType : std::uint8_t
{
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t
{
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

enum class ArrayLayout : std::uint8_t
{
    Single,
    Jagged
};

inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 0;

/// A list is a class around an array, of which only the first so many items count.
inline constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view ListItems = "_items";
inline constexpr std::string_view ListSize = "_size";
inline constexpr std::string_view ListVersion = "_version";
/// An enumeration is a class with this one member.
inline constexpr std::string_view EnumValue = "value__";

/// In bytes. Throws a `DataError` for a primitive that has no fixed size.
std::size_t SizeOf(Primitive primitive);

/// What one of our types is in a stream.
struct Mapping
{
    enum class Kind
    {
        Primitive,
        String,
        Bytes,
        Enum,
        Record,
        List
    };

    /// Throws `std::logic_error` for a type that the format cannot hold.
    static Mapping Of(const Fields::Operations& operations);

    Kind kind;
    std::string_view name;
    Primitive primitive = Primitive::None;
    Fields (*members)(void* record) = nullptr;
};

} // namespace cafe::nrbf
