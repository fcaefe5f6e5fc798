#pragma once

#include "Engine/Injection/EntryPoints.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <deque>

namespace cafe
{

template <std::size_t Size> struct ParameterName
{
    constexpr ParameterName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size];
};

/// A constructor parameter that is matched by name: `Named<"interval", float>`.
template <ParameterName Name, class T> struct Named
{
    T value;
};

namespace detail
{

[[noreturn]] void ThrowMissingArgument(const Registration& registration, std::string_view type);

/// Stands in for any one constructor parameter of `Made`. An argument given with `With` is taken first; otherwise a
/// reference to a class or interface is resolved, as is a `std::vector<Ref<T>>`.
template <class Made> struct AnyParameter
{
    template <class Wanted, class T = std::remove_cv_t<Wanted>>
        requires(!std::same_as<T, Made>)
    operator Wanted&() const
    {
        for (std::any& argument : registration.arguments)
        {
            if (T** object = std::any_cast<T*>(&argument))
                return **object;
            if constexpr (!std::is_polymorphic_v<T>)
            {
                if (T* value = std::any_cast<T>(&argument))
                    return *value;
            }
        }
        if constexpr (std::is_polymorphic_v<T>)
            return resolver.Resolve<T>();
        else if constexpr (IsRef<T> || requires { requires IsRef<typename T::value_type>; })
        {
            T& resolved = std::any_cast<T&>(scratch.emplace_back(T()));
            resolver.Fill(resolved);
            return resolved;
        }
        else
            ThrowMissingArgument(registration, TypeName<T>());
    }

    Resolver& resolver;
    Registration& registration;
    std::deque<std::any>& scratch;
};

template <class Made, std::size_t> using ParameterAt = AnyParameter<Made>;

/// Calls the constructor of `Made` that has the fewest parameters, resolving them from left to right.
template <class Made, std::size_t... Indices>
Made* Construct(const AnyParameter<Made>& parameter, std::index_sequence<Indices...>)
{
    constexpr std::size_t MostParameters = 16;
    static_assert(sizeof...(Indices) <= MostParameters, "The class is abstract, or has no usable public constructor");
    if constexpr (std::is_constructible_v<Made, ParameterAt<Made, Indices>...>)
        return new Made{ParameterAt<Made, Indices>(parameter)...};
    else if constexpr (sizeof...(Indices) <= MostParameters)
        return Construct(parameter, std::make_index_sequence<sizeof...(Indices) + 1>());
}

} // namespace detail

/// Collects the registrations of one scope while it is configured:
///
///     builder.Register<MoneyService>().As<IMoneyService>().With(moneyKey);
///
/// A registration without `As` is handed out as its own class.
class ContainerBuilder
{
public:
    template <class T> class Options
    {
    public:
        explicit Options(detail::Registration& registration) : _registration(registration) {}

        template <class... Interfaces> Options& As()
        {
            static_assert((std::derived_from<T, Interfaces> && ...));
            if (!std::exchange(_named, true))
                _registration.handedOutAs.clear();
            (_registration.handedOutAs.emplace_back(typeid(Interfaces)), ...);
            return *this;
        }

        /// A constructor argument, matched by type: a value, a `Named` value, or a pointer for a reference parameter.
        template <class Argument> Options& With(Argument argument)
        {
            _registration.arguments.emplace_back(std::move(argument));
            return *this;
        }

        /// One object for each scope that asks, instead of one for the scope that registered it.
        Options& Scoped()
        {
            _registration.isScoped = true;
            return *this;
        }

    private:
        detail::Registration& _registration;
        bool _named = false;
    };

    explicit ContainerBuilder(Scene& scene) : _scene(scene) {}

    /// The container constructs it, injects it, owns it, and disposes it if it is an `IDisposable`.
    template <std::derived_from<Owner> T> Options<T> Register()
    {
        return Add<T>([](Resolver& resolver, detail::Registration& registration) -> Owner& {
            std::deque<std::any> scratch;
            Owned<Owner> made(detail::Construct<T>({resolver, registration, scratch}, std::index_sequence<>()));
            made->GetLifetime().EndWith(resolver);
            return resolver.Adopt(std::move(made));
        });
    }

    /// As `Register`, but it is made with the scope and driven: see EntryPoints.h.
    template <std::derived_from<Owner> T> Options<T> RegisterEntryPoint()
    {
        Options<T> options = Register<T>();
        _registrations.back()->isEntryPoint = true;
        return options;
    }

    /// An existing object, handed out unchanged. `Keep` gives one that was made for the scope an owner.
    template <class T> Options<T> RegisterInstance(T& instance)
    {
        return Add<T>(
            [object = Ref<Owner>(const_cast<Owner&>(OwnerOf(instance)))](auto&, auto&) -> Owner& { return *object; });
    }

    /// An existing scene component or asset. The scope injects it along with the rest of its scene.
    template <class T> Options<T> RegisterComponent(T& component) { return RegisterInstance(component); }

    /// The component of that class in the scope's own scene.
    template <class T> Options<T> RegisterInScene()
    {
        T* found = _scene.Find<T>();
        if (!found)
            ThrowNotInScene(TypeName<T>());
        return RegisterComponent(*found);
    }

    /// A clone of a view template, made and injected when it is first asked for.
    template <std::derived_from<Component> T> Options<T> RegisterNewCopy(T& original)
    {
        return Add<T>([original = Ref<T>(original)](Resolver& resolver, auto&) -> Owner& {
            const auto inject = [&resolver](SceneObject& copy) { resolver.InjectTree(copy); };
            return original->Object().Clone(nullptr, inject).template Get<T>();
        });
    }

    /// Makes an object that lives as long as the scope, to be registered as an instance or given as an argument.
    template <std::derived_from<Owner> T, class... Arguments> T& Keep(Arguments&&... arguments)
    {
        return static_cast<T&>(*_kept.emplace_back(new T(std::forward<Arguments>(arguments)...)));
    }

    /// Runs once after the scene's create and enable hooks, before any entry point.
    void OnBuilt(std::function<void(Resolver&)> callback) { _callbacks.push_back(std::move(callback)); }

private:
    friend class Scope;

    template <class T> Options<T> Add(std::function<Owner&(Resolver&, detail::Registration&)> make)
    {
        return Options<T>(Add(TypeName<T>(), typeid(T), std::move(make)));
    }

    detail::Registration& Add(std::string_view name, std::type_index type,
                              std::function<Owner&(Resolver&, detail::Registration&)> make);
    [[noreturn]] void ThrowNotInScene(std::string_view type) const;

    Scene& _scene;
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    std::vector<std::function<void(Resolver&)>> _callbacks;
    std::vector<Owned<Owner>> _kept;
};

} // namespace cafe
