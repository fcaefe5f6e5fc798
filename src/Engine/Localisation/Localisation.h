#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Reactive/Event.h"

#include <map>
#include <optional>

namespace cafe
{

/// Knows the values of some of the "{NAME}" parameters in translations.
class IParameterProvider : public virtual Interface
{
public:
    /// Nothing for a name that is not this provider's.
    virtual std::optional<std::string> GetParameterValue(std::string_view name) const = 0;
};

/// How a locale writes numbers.
struct NumberFormat
{
    /// For a name such as "ru_RU.UTF-8"; English for one that is unknown.
    static NumberFormat OfLocale(std::string_view locale);

    /// Always so many decimals: "1.50".
    std::string Fixed(double value, int decimals) const;
    /// At most so many decimals, without trailing zeros: "1.5".
    std::string Trimmed(double value, int mostDecimals) const;
    /// With separators between the thousands: "1,500.00".
    std::string Grouped(double value, int decimals = 0) const;

    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
};

/// The translations: all the files in "locale/", each {"term": {"en": "...", "ru": "..."}}. The languages are those
/// that the files use, English first. The chosen one is kept between runs; until then it is the device's.
class Localisation final : public Owner
{
public:
    /// The preference that remembers the player's choice.
    static constexpr std::string_view LanguageKey = "language";

    static Localisation& Get();

    Localisation();

    const std::vector<std::string>& Languages() const { return _languages; }
    const std::string& Language() const { return _language; }
    /// Does nothing for a code that is not in `Languages`.
    void SetLanguage(std::string_view code);

    bool HasTerm(std::string_view term) const { return _terms.contains(term); }
    /// With the parameters that a provider knows filled in. Falls back on English, and then on the term itself.
    std::string Translate(std::string_view term) const;

    /// It is asked, after those added before it, for as long as it lives.
    void AddProvider(Ref<IParameterProvider> provider);
    bool HasProvider(const IParameterProvider& provider) const;
    /// Raises `OnChanged`, for when parameters have new values.
    void LocaliseAll() { OnChanged.Raise(); }

    /// The host tells the device's locale before the game starts; it is English until then.
    void SetDeviceLocale(std::string_view locale);
    const NumberFormat& Numbers() const { return _numbers; }

    /// Whatever shows a translation should fetch it again.
    Event<> OnChanged;

private:
    using Translations = std::map<std::string, std::string, std::less<>>;

    void ReadFile(std::string_view path);
    bool Switch(std::string_view code);
    std::optional<std::string> ParameterValue(std::string_view name) const;

    std::map<std::string, Translations, std::less<>> _terms;
    std::vector<std::string> _languages;
    std::string _language;
    std::vector<Ref<IParameterProvider>> _providers;
    NumberFormat _numbers;
};

inline std::string Translate(std::string_view term)
{
    return Localisation::Get().Translate(term);
}

} // namespace cafe
