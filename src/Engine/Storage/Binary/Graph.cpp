/*
 * Turns a binary record stream into a graph of objects and class descriptions. The parser goes
 * through the stream once, front to back, and each Take function consumes what it reads, so the
 * order of the calls is the layout of the file. Text and bytes are kept as views, so the stream
 * must outlive the graph. References stay plain ids until `At` looks them up, which lets them
 * point forwards or in circles.
 */
#include "Engine/Storage/Binary/Graph.h"

#include <fmt/core.h>

#include <cstring>

namespace cafe::nrbf
{
namespace
{

class Parser
{
public:
    explicit Parser(std::string_view stream) : _rest(stream), _nullsLeft(stream.size()) {}

    Graph Parse()
    {
        if (Take<RecordType>() != RecordType::Header)
            throw DataError("this is not a binary record file");
        _graph.root = Take<int>();
        Take<int>(); // The id of the message headers, which stored graphs do not have.
        if (Take<int>() != MajorVersion || Take<int>() != MinorVersion)
            throw DataError("the format's version is unknown");
        // A loop and not a single object, because an object that is only referred to may be
        // written at the top level, after the one that refers to it.
        for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord())
            TakeObject(type, 0);
        // Objects point at their class descriptions inside the map. Moving a `std::map` keeps its
        // nodes where they are, so those pointers hold; a copy of the graph would still point into
        // the old one.
        return std::move(_graph);
    }

private:
    std::string_view TakeBytes(std::size_t count)
    {
        // This is the one place that takes bytes off `_rest`, so this test guards the reads built
        // on it.
        if (count > _rest.size())
            throw DataError("the file ends too early");
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    template <class T> T Take()
    {
        T value;
        // Copied and not cast, since a number may start at any address in the stream.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount()
    {
        const int count = Take<int>();
        // An item takes at least one byte or is paid for from the allowance for nulls. With 40
        // bytes left and 100 nulls allowed, a count of 141 cannot be met and is refused before
        // anything is built for it.
        if (count < 0 || std::cmp_greater(count, _rest.size() + _nullsLeft))
            throw DataError(fmt::format("a count of {} does not fit the file", count));
        return count;
    }

    /// The length comes first, seven bits to a byte in at most five bytes.
    std::string_view TakeString()
    {
        // Five groups make 35 bits, which would not fit in 32.
        std::uint64_t length = 0;
        for (int group = 0; group < 5; ++group)
        {
            const std::uint64_t byte = Take<std::uint8_t>();
            // The lowest group comes first: 0xAC 0x02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= (byte & 0x7f) << (7 * group);
            if (byte < 0x80)
                return TakeBytes(length);
        }
        throw DataError("a string's length has no end");
    }

    Value TakePrimitive(Primitive primitive)
    {
        if (primitive == Primitive::Decimal)
            return {primitive, TakeString()};
        if (primitive == Primitive::Char)
        {
            // One UTF-8 character, whose first byte tells its length.
            const int length = _rest.empty() ? 1 : std::countl_one(static_cast<std::uint8_t>(_rest.front()));
            // 'A' has no leading one bits, and 0 is raised to 1; 0xE2 has three, so three bytes
            // are taken. At the end of the stream one byte is asked for, so that `TakeBytes`
            // reports the error.
            return {primitive, TakeBytes(std::max(length, 1))};
        }
        return {primitive, TakeBytes(SizeOf(primitive))};
    }

    Primitive TakePrimitiveType()
    {
        const auto primitive = Take<Primitive>();
        if (primitive == Primitive::None)
            throw DataError("0 is not a primitive type");
        return primitive;
    }

    /// Takes what follows a declared type, and answers the primitive that its values are written as, if any.
    Primitive TakeTypeDetails(BinaryType type)
    {
        switch (type)
        {
        case BinaryType::Primitive: return TakePrimitiveType();
        // The item type is taken only to get past it. The value will be a record of its own, which
        // states its type again.
        case BinaryType::PrimitiveArray: TakePrimitiveType(); break;
        case BinaryType::SystemClass: TakeString(); break;
        case BinaryType::Class:
            TakeString();
            Take<int>();
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: throw DataError(fmt::format("{} is not a member type", static_cast<int>(type)));
        }
        return Primitive::None;
    }

    /// Libraries are passed over: nothing is ever looked up by a name that the file gives.
    RecordType NextRecord()
    {
        auto type = Take<RecordType>();
        for (; type == RecordType::Library; type = Take<RecordType>())
        {
            Take<int>();
            TakeString();
        }
        return type;
    }

    /// Answers the object's id.
    int TakeObject(RecordType type, int depth)
    {
        // `TakeObject`, `TakeContent` and `TakeValues` call one another, so this limit also bounds
        // the stack that a file can use up.
        if (depth > DeepestNesting)
            throw DataError("objects are nested too deeply");
        const int id = Take<int>();
        // The content is read before the insertion, so nested objects enter the map first, and a
        // repeated id is noticed only after its content.
        if (!_graph.objects.try_emplace(id, TakeContent(type, id, depth)).second)
            throw DataError(fmt::format("there are two objects {}", id));
        return id;
    }

    Object TakeContent(RecordType type, int id, int depth)
    {
        switch (type)
        {
        case RecordType::String: return {.kind = Object::Kind::String, .bytes = TakeString()};
        // The second id names an earlier object whose class description is used again.
        case RecordType::ClassWithId: return TakeMembers(KnownClass(Take<int>()), depth);
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return TakeMembers(TakeClass(id, type == RecordType::ClassWithMembersAndTypes), depth);
        case RecordType::ObjectArray:
        case RecordType::StringArray: return TakeItems(TakeCount(), Primitive::None, depth);
        case RecordType::PrimitiveArray:
        {
            // Taken in a statement of its own because the length stands before the type, and C++
            // does not fix the order in which arguments are evaluated.
            const std::size_t length = TakeCount();
            return TakeItems(length, TakePrimitiveType(), depth);
        }
        case RecordType::BinaryArray:
        {
            // The number after the layout is the rank. Only with a rank of 1 is there a single
            // length to read next.
            if (Take<ArrayLayout>() > ArrayLayout::Jagged || Take<int>() != 1)
                throw DataError("only plain arrays can be read");
            const std::size_t length = TakeCount();
            return TakeItems(length, TakeTypeDetails(Take<BinaryType>()), depth);
        }
        default: throw DataError(fmt::format("a record of type {} is not expected here", static_cast<int>(type)));
        }
    }

    const ClassInfo& KnownClass(int id) const
    {
        const auto found = _graph.classes.find(id);
        if (found == _graph.classes.end())
            throw DataError(fmt::format("class {} has not been described", id));
        return found->second;
    }

    const ClassInfo& TakeClass(int id, bool hasLibrary)
    {
        std::string_view name = TakeString();
        // Type arguments go first, as they may hold dots themselves.
        // "System.Collections.Generic.List`1[[System.Int32]]" then equals `ListClass` and is
        // shortened to "List`1", while "Game.Outer+Inner" becomes "Inner".
        name = name.substr(0, name.find('['));
        ClassInfo info{name.substr(name.find_last_of(".+") + 1), name == ListClass};
        for (std::size_t count = TakeCount(); count > 0; --count)
            info.members.push_back({TakeString()});
        // The type bytes of all members stand together, and their details follow in the same
        // order, hence the second pass.
        const std::string_view types = TakeBytes(info.members.size());
        for (std::size_t i = 0; i < types.size(); ++i)
            info.members[i].primitive = TakeTypeDetails(static_cast<BinaryType>(types[i]));
        if (hasLibrary)
            Take<int>();
        // An existing description is left as it is, so objects that point at it are not disturbed;
        // `TakeObject` refuses the repeated id later.
        return _graph.classes.try_emplace(id, std::move(info)).first->second;
    }

    Object TakeMembers(const ClassInfo& info, int depth)
    {
        Object object{Object::Kind::Class, &info};
        // The number of values held is the index of the next member. Nested objects may add
        // classes meanwhile, but inserting into a `std::map` leaves `info` in place.
        while (object.values.size() < info.members.size())
            TakeValues(object.values, info.members.size(), info.members[object.values.size()].primitive, depth);
        return object;
    }

    Object TakeItems(std::size_t length, Primitive primitive, int depth)
    {
        // Bytes stay one view of the stream instead of becoming a value each.
        if (primitive == Primitive::Byte)
            return {.kind = Object::Kind::Bytes, .bytes = TakeBytes(length)};
        Object array{Object::Kind::Array};
        while (array.values.size() < length)
            TakeValues(array.values, length, primitive, depth);
        return array;
    }

    /// Appends one value, or a run of nulls, to a list that is to hold `total`.
    void TakeValues(std::vector<Value>& values, std::size_t total, Primitive primitive, int depth)
    {
        // Values of a declared primitive type are written bare, with no record type in front.
        if (primitive != Primitive::None)
        {
            values.push_back(TakePrimitive(primitive));
            return;
        }
        switch (const RecordType type = NextRecord())
        {
        case RecordType::TypedPrimitive: values.push_back(TakePrimitive(TakePrimitiveType())); break;
        case RecordType::Reference: values.push_back({.object = Take<int>()}); break;
        case RecordType::Null: values.emplace_back(); break;
        case RecordType::ShortNullRun:
        case RecordType::LongNullRun:
        {
            const std::size_t count = type == RecordType::ShortNullRun ? Take<std::uint8_t>() : TakeCount();
            // The subtraction cannot wrap, because callers stop once `total` is reached. With 7 of
            // 10 values held, a run of 4 is refused.
            if (count > _nullsLeft || count > total - values.size())
                throw DataError("a run of nulls is too long");
            _nullsLeft -= count;
            values.resize(values.size() + count);
            break;
        }
        // A nested object goes into the graph like any other, and the value keeps just its id.
        default: values.push_back({.object = TakeObject(type, depth + 1)});
        }
    }

    std::string_view _rest;
    /// Runs of nulls are the only values that take up no room in the file, so they get an allowance of its size.
    std::size_t _nullsLeft;
    Graph _graph;
};

} // namespace

Graph Graph::Parse(std::string_view stream)
{
    return Parser(stream).Parse();
}

const Object& Graph::At(int id) const
{
    const auto found = objects.find(id);
    if (found == objects.end())
        throw DataError(fmt::format("there is no object {}", id));
    return found->second;
}

} // namespace cafe::nrbf
