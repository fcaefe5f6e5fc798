#pragma once

#include "Engine/Core/Owner.h"

#include <memory>
#include <string_view>

/// Lets files name a component or asset class. It stands in the class's .cpp file.
#define REGISTER_TYPE(Class) static const bool Class##IsRegistered = ::cafe::Types::Register<Class>()

/// The classes that scenes and assets can name.
namespace cafe::Types
{

using Maker = Owner* (*)();

bool Register(std::string_view name, const std::type_info& type, Maker maker);

template <std::derived_from<Owner> T> bool Register()
{
    return Register(TypeName<T>(), typeid(T), []() -> Owner* { return new T(); });
}

/// Both throw a `DataError` for a class that was not registered.
std::unique_ptr<Owner> Make(std::string_view name);
std::unique_ptr<Owner> MakeLike(const Owner& original);

/// Null when the object is not a `T`.
template <class T> std::unique_ptr<T> Cast(std::unique_ptr<Owner> object)
{
    return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
}

} // namespace cafe::Types
