#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"
#include "Engine/Storage/Json.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>

/// Declares the members of a component, an asset or a record that files know by name:
///
///     void DoorView::Describe(Fields& fields) { DESCRIBE(fields, _leftWing, _rightWing, _seconds); }
///
/// That one declaration serves loading, checking, cloning and saving.
#define DESCRIBE(fields, ...) (fields).AddAll(#__VA_ARGS__, __VA_ARGS__)

namespace cafe
{

class Fields;

/// Says whether an object is of the class or interface that a reference wants.
struct WantedType
{
    std::string_view name;
    bool (*accepts)(const Owner&);

    template <class T> static WantedType Of()
    {
        return {TypeName<T>(), [](const Owner& owner) { return dynamic_cast<const T*>(&owner) != nullptr; }};
    }
};

/// How a file is being read, and what its references mean. The base reads saved records: it lets unknown members
/// pass and knows no references.
class ReadContext
{
public:
    virtual ~ReadContext() = default;

    virtual Owner& FindAsset(const Json& reference, WantedType type);
    virtual Owner& FindInScene(const Json& reference, WantedType type);
    /// What "Points/*" stands for.
    virtual std::vector<Owner*> FindAllInScene(const std::string& pattern, WantedType type);

    bool refusesUnknownFields = false;
    bool withDictionaries = true;
};

struct WriteContext
{
    bool withDictionaries = true;
};

/// While cloning: answers the copy of an object inside the copied tree, and any other object as it is.
using CopyOf = std::function<Owner&(Owner&)>;

/// How values of one type are read, written and (when they hold references) cloned. Specialise it for a new type.
template <class T> struct Codec;

/// The described members of one object, in declaration order.
class Fields
{
public:
    struct Operations;

    /// How a value is put together, for formats that record types. What does not apply to it is empty.
    struct Shape
    {
        const std::type_info* type;
        std::string_view name; ///< Of a record or an enumeration.
        Fields (*members)(void* record);
        const Operations* item; ///< Of a list, as are the rest.
        std::size_t (*size)(const void* list);
        void (*resize)(void* list, std::size_t size);
        void* (*at)(void* list, std::size_t index);
    };

    struct Operations
    {
        void (*read)(void* value, const Json& json, ReadContext& context);
        Json (*write)(const void* value, const WriteContext& context);
        void (*copy)(void* to, const void* from, const CopyOf& copyOf);
        Shape (*shape)();
        bool isDictionary;
    };

    struct Field
    {
        std::string_view name;
        void* value;
        const Operations* operations;
        const std::type_info* type;
    };

    Fields() { _fields.reserve(UsualCount); }

    template <class T> static Fields Of(const T& object)
    {
        Fields fields;
        const_cast<T&>(object).Describe(fields);
        return fields;
    }

    template <class T> void Add(std::string_view name, T& value);

    template <class... Values> void AddAll(std::string_view names, Values&... values)
    {
        (Add(TakeName(names), values), ...);
    }

    std::span<const Field> All() const { return _fields; }

    /// Members that `json` lacks keep their values.
    void Read(const Json& json, ReadContext& context) const;
    Json Write(const WriteContext& context) const;
    void CopyFrom(const Fields& original, const CopyOf& copyOf) const;

private:
    static constexpr std::size_t UsualCount = 16;

    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> _fields;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

namespace detail
{

template <class T> void CopyValue(T& to, const T& from, const CopyOf& copyOf)
{
    if constexpr (requires { Codec<T>::Copy(to, from, copyOf); })
        Codec<T>::Copy(to, from, copyOf);
    else
        to = from;
}

template <class T>
concept IsDictionary = requires { typename T::mapped_type; };

template <class T> inline constexpr bool IsList = false;
template <class T> inline constexpr bool IsList<std::vector<T>> = !std::same_as<T, bool>;

template <class T> Fields::Shape ShapeOf();

template <class T>
inline constexpr Fields::Operations OperationsOf{
    [](void* value, const Json& json, ReadContext& context) { Codec<T>::Read(*static_cast<T*>(value), json, context); },
    [](const void* value, const WriteContext& context) -> Json {
        if constexpr (requires(const T& typed) { Codec<T>::Write(typed, context); })
            return Codec<T>::Write(*static_cast<const T*>(value), context);
        else
            throw std::logic_error("A field of this type cannot be saved");
    },
    [](void* to, const void* from, const CopyOf& copyOf) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copyOf);
    },
    &ShapeOf<T>, IsDictionary<T>};

template <class T> Fields::Shape ShapeOf()
{
    Fields::Shape shape{&typeid(T)};
    if constexpr (Described<T> || std::is_enum_v<T>)
        shape.name = TypeName<T>();
    if constexpr (Described<T>)
        shape.members = [](void* record) { return Fields::Of(*static_cast<T*>(record)); };
    if constexpr (IsList<T>)
    {
        shape.item = &OperationsOf<typename T::value_type>;
        shape.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        shape.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
        shape.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    }
    return shape;
}

template <auto Value> constexpr std::string_view EnumeratorName()
{
    // The signature ends in "Type::Name]", or in "(Type)5]" for a value without a name.
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const auto last = signature.find_last_of(":)");
    return signature[last] == ':' ? signature.substr(last + 1) : "";
}

inline constexpr int LargestNamedEnumerator = 31;

template <class E>
inline constexpr auto EnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, LargestNamedEnumerator + 1>());

int ReadEnumerator(const Json& json, std::span<const std::string_view> names);

template <class T> struct PlainCodec
{
    static void Read(T& value, const Json& json, ReadContext& context);
    static Json Write(const T& value, const WriteContext& context);
};

} // namespace detail

template <class T> void Fields::Add(std::string_view name, T& value)
{
    _fields.push_back({name, &value, &detail::OperationsOf<T>, &typeid(T)});
}

/// The name of an `enum class` value from 0 to 31.
template <class E> std::string_view EnumName(E value)
{
    return detail::EnumeratorNames<E>.at(static_cast<std::size_t>(value));
}

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

/// Vectors are lists of numbers, or one number for all axes. A rotation is a list of Euler angles.
template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Json> T>
struct Codec<T> : detail::PlainCodec<T>
{
};

/// Read by name or number, saved as a number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E>
{
    static void Read(E& value, const Json& json, ReadContext&)
    {
        value = static_cast<E>(detail::ReadEnumerator(json, detail::EnumeratorNames<E>));
    }
    static Json Write(E value, const WriteContext&) { return static_cast<int>(value); }
};

template <Described T> struct Codec<T>
{
    static void Read(T& value, const Json& json, ReadContext& context) { Fields::Of(value).Read(json, context); }
    static Json Write(const T& value, const WriteContext& context) { return Fields::Of(value).Write(context); }
    static void Copy(T& to, const T& from, const CopyOf& copyOf) { Fields::Of(to).CopyFrom(Fields::Of(from), copyOf); }
};

template <class T> struct Codec<std::optional<T>>
{
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context)
    {
        if (json.IsNull())
            value.reset();
        else
            Codec<T>::Read(value.emplace(), json, context);
    }
};

class Asset;

/// An asset's path, a template's path, or the name of an object near the one being read.
template <class T> struct Codec<Ref<T>>
{
    static void Read(Ref<T>& value, const Json& json, ReadContext& context)
    {
        if (json.IsNull())
            value = nullptr;
        else if constexpr (std::is_base_of_v<Asset, T>)
            value = dynamic_cast<T*>(&context.FindAsset(json, WantedType::Of<T>()));
        else
            value = dynamic_cast<T*>(&context.FindInScene(json, WantedType::Of<T>()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyOf& copyOf)
    {
        if (from && !std::is_base_of_v<Asset, T>)
            to = dynamic_cast<T*>(&copyOf(const_cast<Owner&>(OwnerOf(*from))));
        else
            to = from;
    }
};

template <class T> inline constexpr bool IsRef = false;
template <class T> inline constexpr bool IsRef<Ref<T>> = true;

template <class T> struct Codec<std::vector<T>>
{
    static void Read(std::vector<T>& list, const Json& json, ReadContext& context)
    {
        list.clear();
        if constexpr (IsRef<T>)
        {
            using Target = std::remove_pointer_t<decltype(T().Get())>;
            if (json.IsString())
            {
                for (Owner* found : context.FindAllInScene(json.AsString(), WantedType::Of<Target>()))
                    list.emplace_back(dynamic_cast<Target*>(found));
                return;
            }
        }
        for (const Json& item : json.Items())
        {
            try
            {
                T value{};
                Codec<T>::Read(value, item, context);
                list.push_back(std::move(value));
            }
            catch (const DataError& error)
            {
                throw error.Within("item " + std::to_string(list.size()));
            }
        }
    }
    static Json Write(const std::vector<T>& list, const WriteContext& context)
    {
        Json::Array items;
        for (const T& item : list)
            items.push_back(detail::OperationsOf<T>.write(&item, context));
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyOf& copyOf)
        requires(!std::same_as<T, bool>)
    {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            detail::CopyValue(to[i], from[i], copyOf);
    }
};

template <class T, class Less> struct Codec<std::map<std::string, T, Less>>
{
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, ReadContext& context)
    {
        map.clear();
        for (const auto& [name, value] : json.Members())
        {
            try
            {
                Codec<T>::Read(map[name], value, context);
            }
            catch (const DataError& error)
            {
                throw error.Within(name);
            }
        }
    }
    static Json Write(const Map& map, const WriteContext& context)
    {
        Json::Object members;
        for (const auto& [name, value] : map)
            members.push_back({name, detail::OperationsOf<T>.write(&value, context)});
        return members;
    }
    static void Copy(Map& to, const Map& from, const CopyOf& copyOf)
    {
        to.clear();
        for (const auto& [name, value] : from)
            detail::CopyValue(to[name], value, copyOf);
    }
};

} // namespace cafe
