#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/TypeName.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

namespace cafe
{

/// Base of every interface. Derive from interfaces with `public virtual`.
class Interface
{
public:
    virtual ~Interface() = default;
};

/// Something with a last word: a scope calls it on what it made when it ends.
class IDisposable : public virtual Interface
{
public:
    virtual void Dispose() = 0;
};

class Owner;

namespace detail
{

struct Presence final : Counted
{
    bool exists = true;
};

/// Ends an object's lifetime at once and frees it at the end of the frame.
struct Retirement
{
    void operator()(Owner* owner) const;
    template <class T>
        requires(!std::derived_from<T, Owner>)
    void operator()(T* object) const
    {
        (*this)(&dynamic_cast<Owner&>(*object));
    }
};

/// Frees what has been retired; answers whether there was anything.
bool FreeRetired();

[[noreturn]] void ThrowEmptyRef(std::string_view type);

} // namespace detail

/// The one owning pointer to a logic object. Letting go ends the object's lifetime at once, but its memory stays until
/// the end of the frame, so an object may be dropped from inside its own callback.
template <class T> using Owned = std::unique_ptr<T, detail::Retirement>;

/// Base of everything that has a lifetime, can be pointed at by a `Ref` and can run tasks. It converts to its
/// lifetime: `event.Subscribe(*this, ...)`.
class Owner
{
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifetime& GetLifetime() const { return _lifetime; }
    operator Lifetime&() const { return _lifetime; }

    /// The unqualified name of the object's class.
    std::string ClassName() const;

    /// Makes a logic object that ends no later than this one.
    template <std::derived_from<Owner> T, class... Arguments> Owned<T> Own(Arguments&&... arguments) const
    {
        Owned<T> made(new T(std::forward<Arguments>(arguments)...));
        made->GetLifetime().EndWith(_lifetime);
        return made;
    }

private:
    template <class> friend class Ref;

    const Shared<detail::Presence>& Presence() const;

    mutable Lifetime _lifetime;
    mutable Shared<detail::Presence> _presence;
};

/// Makes an `Owner` that is really shared (an order, a product). The last holder's letting go is as for `Owned`.
template <std::derived_from<Owner> T, class... Arguments> std::shared_ptr<T> Share(Arguments&&... arguments)
{
    return std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...), detail::Retirement{});
}

/// The `Owner` behind an interface.
template <class T> const Owner& OwnerOf(const T& object)
{
    if constexpr (std::derived_from<T, Owner>)
        return object;
    else
        return dynamic_cast<const Owner&>(object);
}

/// A checked pointer to an `Owner`, or to an interface of one. It reads as empty once its target has been freed, and
/// throws when dereferenced then. `T` may be incomplete where the `Ref` is only declared.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target)
    {
        if (target)
            _presence = OwnerOf(*target).Presence();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _presence(other._presence)
    {
    }

    T* Get() const { return _presence && _presence->exists ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (!target)
            detail::ThrowEmptyRef(TypeName<T>());
        return *target;
    }

    /// The target as another class or interface; empty when it is not one.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class> friend class Ref;

    T* _target = nullptr;
    Shared<detail::Presence> _presence;
};

template <class T> Ref(T*) -> Ref<T>;
template <std::derived_from<Owner> T> Ref(T&) -> Ref<T>;

} // namespace cafe
