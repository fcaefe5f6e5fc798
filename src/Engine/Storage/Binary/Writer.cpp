/*
 * Turns one described record into an MS-NRBF byte stream. The Mapping and Shape of a value decide
 * its layout: a class record declares its members and their types, and the values follow in the
 * same order. A value that cannot stand in place leaves a reference with a fresh id, and its body
 * waits in a queue that is emptied before the end record. The stream, the ids and the first
 * instance of each class are shared by all the steps, so one writer serves one record.
 */
#include "Engine/Storage/Binary/Format.h"
#include "Engine/Storage/BinaryRecords.h"

#include <fmt/core.h>

#include <queue>
#include <typeindex>

namespace cafe::nrbf
{
namespace
{

using Kind = Mapping::Kind;
using Operations = Fields::Operations;

constexpr int RootId = 1;
constexpr int LibraryId = 2;
constexpr int NoHeaders = -1;
constexpr std::string_view Library = "Cafe";
constexpr std::string_view SystemLibrary = "mscorlib";

/// The type that a class declares for a member, or an array for its items.
struct DeclaredType
{
    BinaryType type;
    Primitive primitive = Primitive::None;
    std::string name;
};

struct Member
{
    std::string_view name;
    DeclaredType type;
};

const DeclaredType Int32Type{BinaryType::Primitive, Primitive::Int32};

// Recurses through nested lists to build the full name. A list named N whose items are a record X
// becomes "N[[X, Cafe]]", while one of strings or of other lists names mscorlib after the item.
DeclaredType TypeOf(const Operations& operations)
{
    const Mapping mapping = Mapping::Of(operations);
    const std::string name(mapping.name);
    switch (mapping.kind)
    {
    case Kind::Primitive: return {BinaryType::Primitive, mapping.primitive, name};
    case Kind::String: return {BinaryType::String, Primitive::None, name};
    case Kind::Bytes: return {BinaryType::PrimitiveArray, Primitive::Byte, name};
    case Kind::List:
    {
        const DeclaredType item = TypeOf(*operations.shape().item);
        return {BinaryType::SystemClass, Primitive::None,
                fmt::format("{}[[{}, {}]]", name, item.name, item.type == BinaryType::Class ? Library : SystemLibrary)};
    }
    // Enumerations land here too, so they are declared as classes of our own library.
    default: return {BinaryType::Class, Primitive::None, name};
    }
}

// The first two results need no name, because PutTypeDetails writes only a primitive code or
// nothing for them. The last keeps Class apart from SystemClass, since only the former is followed
// by a library id.
DeclaredType ArrayOf(const DeclaredType& item)
{
    if (item.type == BinaryType::Primitive)
        return {BinaryType::PrimitiveArray, item.primitive};
    if (item.type == BinaryType::String)
        return {BinaryType::StringArray};
    return {item.type == BinaryType::Class ? BinaryType::Class : BinaryType::SystemClass, Primitive::None,
            item.name + "[]"};
}

/// Primitives, strings and enumerations are written in place. Anything else is a reference there, and follows once the
/// object that holds it is complete.
class Writer
{
public:
    std::string Write(void* record, const Operations& operations)
    {
        Put(RecordType::Header, RootId, NoHeaders, MajorVersion, MinorVersion);
        Put(RecordType::Library, LibraryId, Library);
        PutObject(RootId, record, operations);
        // A body may queue further bodies while it runs, so the loop ends only when nothing new
        // was added. The front is popped after its call, because it is the very function being
        // run; adding at the back does not move it.
        for (; !_pending.empty(); _pending.pop())
            _pending.front()();
        Put(RecordType::End);
        return std::move(_stream);
    }

private:
    template <class... Parts> void Put(const Parts&... parts) { (PutOne(parts), ...); }

    template <class T>
        requires std::is_scalar_v<T>
    void PutOne(T value)
    {
        // Takes the width of T and the byte order of the machine. The format wants 32-bit ids and
        // lengths, which is why callers cast sizes to int first.
        _stream.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutOne(std::string_view text)
    {
        // The length goes seven bits at a time, lowest first, with the top bit set while more
        // follow: 300 becomes the bytes AC 02. The cast to char drops the higher bits.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            _stream += static_cast<char>(length | 0x80);
        _stream += static_cast<char>(length);
        _stream += text;
    }

    void PutTypeDetails(const DeclaredType& declared)
    {
        // Asking for the primitive first covers single primitives and arrays of them alike.
        // Strings and string arrays match no branch and add nothing.
        if (declared.primitive != Primitive::None)
            Put(declared.primitive);
        else if (declared.type == BinaryType::SystemClass)
            Put(declared.name);
        else if (declared.type == BinaryType::Class)
            Put(declared.name, LibraryId);
    }

    /// A class is described by its first instance; later ones name that one.
    void PutClass(int id, const Operations& operations, const std::vector<Member>& members)
    {
        // Keeps the id already stored when the type was seen before. In both cases the caller must
        // write the values right after, in the order of the members.
        const auto [first, isNew] = _firstInstances.try_emplace(*operations.shape().type, id);
        if (!isNew)
        {
            Put(RecordType::ClassWithId, id, first->second);
            return;
        }
        const DeclaredType type = TypeOf(operations);
        const bool isOurs = type.type == BinaryType::Class;
        Put(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        Put(id, type.name, static_cast<int>(members.size()));
        // The format wants all names, then all type codes, then all details, hence three passes
        // over the same list.
        for (const Member& member : members)
            Put(member.name);
        for (const Member& member : members)
            Put(member.type.type);
        for (const Member& member : members)
            PutTypeDetails(member.type);
        if (isOurs)
            Put(LibraryId);
    }

    void PutLater(std::function<void(int id)> put)
    {
        // The id is claimed now because the reference precedes the body; the queued call reuses
        // it, so the two match.
        const int id = ++_lastId;
        Put(RecordType::Reference, id);
        _pending.emplace([id, put = std::move(put)] { put(id); });
    }

    void PutValue(void* value, const Operations& operations)
    {
        switch (const Mapping mapping = Mapping::Of(operations); mapping.kind)
        {
        // Copies the value's memory as it stands, with no record or id around it.
        case Kind::Primitive: _stream.append(static_cast<const char*>(value), SizeOf(mapping.primitive)); break;
        case Kind::String: Put(RecordType::String, ++_lastId, *static_cast<const std::string*>(value)); break;
        case Kind::Enum:
            PutClass(++_lastId, operations, {{EnumValue, Int32Type}});
            Put(static_cast<int>(operations.write(value, {}).AsInteger()));
            break;
        // Keeps the bare pointer until the queue runs, so the record must neither change nor move
        // before Write returns.
        default: PutLater([this, value, &operations](int id) { PutObject(id, value, operations); });
        }
    }

    void PutObject(int id, void* value, const Operations& operations)
    {
        const Mapping mapping = Mapping::Of(operations);
        if (mapping.kind == Kind::Bytes)
            PutBytes(id, static_cast<const ByteArray*>(value)->bytes);
        else if (mapping.kind == Kind::List)
            PutList(id, value, operations);
        else
            PutRecord(id, mapping.members(value), operations);
    }

    void PutBytes(int id, std::string_view bytes)
    {
        Put(RecordType::PrimitiveArray, id, static_cast<int>(bytes.size()), Primitive::Byte);
        _stream += bytes;
    }

    void PutRecord(int id, const Fields& fields, const Operations& operations)
    {
        // The declarations and the values come from the same field list, which keeps them in step.
        std::vector<Member> members;
        for (const Fields::Field& field : fields.All())
            members.push_back({field.name, TypeOf(*field.operations)});
        PutClass(id, operations, members);
        for (const Fields::Field& field : fields.All())
            PutValue(field.value, *field.operations);
    }

    void PutList(int id, void* list, const Operations& operations)
    {
        const Fields::Shape shape = operations.shape();
        PutClass(id, operations,
                 {{ListItems, ArrayOf(TypeOf(*shape.item))}, {ListSize, Int32Type}, {ListVersion, Int32Type}});
        // The reference to the array stands first because ListItems is the first member declared;
        // the size and a version of 0 follow. The shape is copied into the call, as this local is
        // gone when it runs.
        PutLater([this, list, shape](int arrayId) { PutArray(arrayId, list, shape); });
        Put(static_cast<int>(shape.size(list)), 0);
    }

    void PutArray(int id, void* list, const Fields::Shape& shape)
    {
        const DeclaredType item = TypeOf(*shape.item);
        const int length = static_cast<int>(shape.size(list));
        if (item.type == BinaryType::Primitive)
            Put(RecordType::PrimitiveArray, id, length, item.primitive);
        else if (item.type == BinaryType::String)
            Put(RecordType::StringArray, id, length);
        else
        {
            constexpr int Rank = 1;
            // A byte array is an array itself, so a list of them is an array of arrays.
            const auto layout = item.type == BinaryType::PrimitiveArray ? ArrayLayout::Jagged : ArrayLayout::Single;
            Put(RecordType::BinaryArray, id, layout, Rank, length, item.type);
            PutTypeDetails(item);
        }
        for (int i = 0; i < length; ++i)
            PutValue(shape.at(list, i), *shape.item);
    }

    std::string _stream;
    std::queue<std::function<void()>> _pending;
    std::map<std::type_index, int> _firstInstances;
    // Ids 1 and 2 belong to the root and the library, so the first one handed out is 3.
    int _lastId = LibraryId;
};

} // namespace
} // namespace cafe::nrbf

std::string cafe::detail::EncodeBinary(const void* record, const Fields::Operations& operations)
{
    // The functions in a Shape take a mutable pointer, hence the cast.
    return nrbf::Writer().Write(const_cast<void*>(record), operations);
}
