/*
 * Copies a parsed graph into a live record, led by the record's field descriptions. `Read` picks a
 * branch by the field's mapping and comes back to itself through `ReadRecord` and `ReadList`.
 * Fields that the file lacks keep the values they had, and members that the record does not know
 * are passed over. The target is filled in place, so an error midway leaves it partly filled.
 */
#include "Engine/Storage/Binary/Graph.h"
#include "Engine/Storage/BinaryRecords.h"

#include <fmt/core.h>

#include <cstring>

namespace cafe::nrbf
{
namespace
{

/// An object that is referred to many times is copied as often. A record may outgrow its file by this factor.
constexpr std::size_t LargestGrowth = 32;

/// Fills a record from a graph. It follows the record's own fields, so the file never chooses what is made.
class Reader
{
public:
    explicit Reader(std::string_view stream) : _graph(Graph::Parse(stream)), _allowance(stream.size() * LargestGrowth)
    {
    }

    void ReadRoot(void* record, const Fields::Operations& operations)
    {
        Read(record, operations, {.object = _graph.root}, 0);
    }

private:
    void Read(void* target, const Fields::Operations& operations, const Value& value, int depth)
    {
        // References may form a circle, which the parser's own limit does not see because it
        // counts only objects written inside one another. Here the circle is followed, and this
        // ends it.
        if (depth > DeepestNesting)
            throw DataError("objects are nested too deeply");
        const Mapping mapping = Mapping::Of(operations);
        switch (mapping.kind)
        {
        case Mapping::Kind::Primitive: return ReadPrimitive(target, mapping.primitive, value);
        case Mapping::Kind::String:
            *static_cast<std::string*>(target) = BytesOf(value, Object::Kind::String, "a string");
            return;
        case Mapping::Kind::Bytes:
            static_cast<ByteArray*>(target)->bytes = BytesOf(value, Object::Kind::Bytes, "a byte array");
            return;
        case Mapping::Kind::Enum:
        {
            // The number is handed to the type's own read operation, as the mapping has no way to
            // store an enumeration.
            ReadContext context;
            return operations.read(target, IntOf(MemberOf(InstanceOf(value, mapping.name), EnumValue)), context);
        }
        case Mapping::Kind::Record:
            // A null record leaves the target alone, whereas a null string, byte array or list
            // empties it.
            if (!value.IsNull())
                ReadRecord(mapping.members(target), InstanceOf(value, mapping.name), depth);
            return;
        case Mapping::Kind::List: return ReadList(target, operations.shape(), ItemsOf(value), depth);
        }
    }

    static void ReadPrimitive(void* target, Primitive primitive, const Value& value)
    {
        // There is no widening: an `Int32` in the file does not fill a 64-bit field, and a null
        // fails as well. The match also means that the copy below has the size of the target.
        if (value.primitive != primitive)
            throw DataError("the value is of another type");
        // Compared and not copied, since a byte other than 0 or 1 is no valid `bool`.
        if (primitive == Primitive::Boolean)
            *static_cast<bool*>(target) = value.bytes.front() != 0;
        else
            std::memcpy(target, value.bytes.data(), value.bytes.size());
    }

    void ReadRecord(const Fields& fields, const Object& object, int depth)
    {
        for (const Fields::Field& field : fields.All())
        {
            try
            {
                if (const Value* value = FindMember(object, field.name))
                    Read(field.value, *field.operations, *value, depth + 1);
            }
            catch (const DataError& error)
            {
                // Each level adds its own field as the error passes through, so a nested failure
                // tells its path.
                throw error.Within(fmt::format("field \"{}\"", field.name));
            }
        }
    }

    void ReadList(void* list, const Fields::Shape& shape, std::span<const Value> items, int depth)
    {
        // Emptied first so that the items are new. An old item would otherwise keep its values in
        // fields that the file lacks.
        shape.resize(list, 0);
        shape.resize(list, items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            Read(shape.at(list, i), *shape.item, items[i], depth + 1);
    }

    /// Every visit of an object is paid for from the allowance.
    const Object& ObjectOf(const Value& value, Object::Kind kind, std::string_view expected)
    {
        if (!value.object || _graph.At(*value.object).kind != kind)
            throw DataError(fmt::format("expected {}", expected));
        const Object& object = _graph.At(*value.object);
        // The 1 makes empty objects cost something too. A file of 1000 bytes allows 32000, so a
        // string of 100 bytes, at 101 a visit, can be copied 316 times.
        const std::size_t cost = 1 + object.bytes.size() + object.values.size();
        if (cost > _allowance)
            throw DataError("the file refers to the same objects too often");
        _allowance -= cost;
        return object;
    }

    std::string_view BytesOf(const Value& value, Object::Kind kind, std::string_view expected)
    {
        return value.IsNull() ? "" : ObjectOf(value, kind, expected).bytes;
    }

    const Object& InstanceOf(const Value& value, std::string_view className)
    {
        const Object& object = ObjectOf(value, Object::Kind::Class, className);
        if (object.info->shortName != className)
            throw DataError(fmt::format("expected {}, not another class", className));
        return object;
    }

    /// Of a list or a bare array.
    std::span<const Value> ItemsOf(const Value& value)
    {
        if (value.IsNull())
            return {};
        // Only a look at the kind, which costs nothing; `ObjectOf` then charges for the visit.
        if (value.object && _graph.At(*value.object).kind == Object::Kind::Array)
            return ObjectOf(value, Object::Kind::Array, "an array").values;
        const Object& list = ObjectOf(value, Object::Kind::Class, "a list");
        if (!list.info->isList)
            throw DataError("expected a list");
        const std::span items = ObjectOf(MemberOf(list, ListItems), Object::Kind::Array, "an array").values;
        const int size = IntOf(MemberOf(list, ListSize));
        // The array may have room to spare: with 8 items and a size of 5, the first 5 are read and
        // the rest ignored.
        if (size < 0 || size > std::ssize(items))
            throw DataError("a list is longer than its array");
        return items.first(size);
    }

    static const Value* FindMember(const Object& object, std::string_view name)
    {
        // `TakeMembers` gives a class object exactly one value per member, so one index serves
        // both lists. Other kinds of object have no `info` and must not come here.
        for (std::size_t i = 0; i < object.values.size(); ++i)
        {
            if (object.info->members[i].name == name)
                return &object.values[i];
        }
        return nullptr;
    }

    static const Value& MemberOf(const Object& object, std::string_view name)
    {
        if (const Value* value = FindMember(object, name))
            return *value;
        throw DataError(fmt::format("the member \"{}\" is missing", name));
    }

    static int IntOf(const Value& value)
    {
        int number = 0;
        ReadPrimitive(&number, Primitive::Int32, value);
        return number;
    }

    Graph _graph;
    std::size_t _allowance;
};

} // namespace
} // namespace cafe::nrbf

void cafe::detail::DecodeBinary(std::string_view stream, void* record, const Fields::Operations& operations)
{
    // The reader and its graph last for this one call, during which the caller's stream has to
    // stay in place behind their views.
    nrbf::Reader(stream).ReadRoot(record, operations);
}
