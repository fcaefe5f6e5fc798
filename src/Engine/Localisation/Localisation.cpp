/*
 * Loads the translations, picks a language and fills in parameters. The constructor merges the
 * files into one table of terms and then applies the stored choice. Each change of language goes
 * through Switch, which raises OnChanged, but only SetLanguage stores the choice. Translate reads
 * the table and asks the providers for the values of names in braces.
 */
#include "Engine/Localisation/Localisation.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Engine.h"
#include "Engine/Storage/Preferences.h"

#include <algorithm>

namespace cafe
{
namespace
{

constexpr std::string_view English = "en";
constexpr std::string_view Extension = ".json";

} // namespace

Localisation& Localisation::Get()
{
    return Engine::System<Localisation>();
}

// English is listed before any file is read, so it comes first and is there even if no file uses
// it.
Localisation::Localisation() : _languages{std::string(English)}, _language(English)
{
    for (std::string_view file : Assets::List("locale", Extension))
    {
        if (file.ends_with(Extension))
            file.remove_suffix(Extension.size());
        try
        {
            ReadFile(file);
        }
        catch (const DataError& error)
        {
            // Adds the file's name to the complaint.
            throw error.Within(file);
        }
    }
    // A stored code that is not among the languages leaves English in place, so this must follow
    // the reading of the files.
    Switch(Preferences::Get().GetString(LanguageKey));
}

void Localisation::ReadFile(std::string_view path)
{
    for (const auto& [term, translations] : Assets::Document(path).Members())
    {
        if (HasTerm(term))
            Log::Warning("The term \"{}\" is defined again in {}", term, path);
        for (const auto& [language, text] : translations.Members())
        {
            // Files merge language by language: a later text replaces an earlier one for the same
            // term and language, and the other languages stay.
            _terms[term][language] = text.AsString();
            if (std::ranges::find(_languages, language) == _languages.end())
                _languages.push_back(language);
        }
    }
}

bool Localisation::Switch(std::string_view code)
{
    if (std::find(_languages.begin(), _languages.end(), code) == _languages.end())
        return false;
    // The exchange returns the old code and is compared with the new one, so choosing the current
    // language again raises nothing.
    if (std::exchange(_language, std::string(code)) != _language)
        OnChanged.Raise();
    return true;
}

void Localisation::SetLanguage(std::string_view code)
{
    if (Switch(code))
        Preferences::Get().SetString(LanguageKey, _language);
}

void Localisation::SetDeviceLocale(std::string_view locale)
{
    _numbers = NumberFormat::OfLocale(locale);
    // "ru_RU.UTF-8" gives "ru". This is not stored, so that a later run can still follow the
    // device.
    if (!Preferences::Get().HasKey(LanguageKey))
        Switch(locale.substr(0, locale.find_first_of("_-.@")));
}

std::string Localisation::Translate(std::string_view term) const
{
    const auto found = _terms.find(term);
    if (found == _terms.end())
        return std::string(term);
    auto translation = found->second.find(_language);
    if (translation == found->second.end())
        translation = found->second.find(English);
    if (translation == found->second.end())
        return std::string(term);

    // A value is never searched for parameters itself: it may be something that the player typed.
    std::string text = translation->second;
    // In "Hi {NAME}!" with the value "{X}", open is 3 and close is 8; the text becomes "Hi {X}!"
    // and the search resumes at 6, after the value. An unknown name keeps its braces, which lets
    // TranslateWith fill in "{0}" afterwards.
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open))
    {
        const auto close = text.find('}', open);
        if (close == std::string::npos)
            break;
        const auto value = ParameterValue(std::string_view(text).substr(open + 1, close - open - 1));
        if (value)
            text.replace(open, close - open + 1, *value);
        open += value ? value->size() : 1;
    }
    return text;
}

std::optional<std::string> Localisation::ParameterValue(std::string_view name) const
{
    for (const auto& provider : _providers)
    {
        // A provider that has died is passed over here; the next AddProvider removes it.
        if (auto value = provider ? provider->GetParameterValue(name) : std::nullopt)
            return value;
    }
    return {};
}

void Localisation::AddProvider(Ref<IParameterProvider> provider)
{
    std::erase(_providers, nullptr);
    // Dereferenced at once, so the provider must not be null. Adding it twice has no effect.
    if (!HasProvider(*provider))
        _providers.push_back(std::move(provider));
}

bool Localisation::HasProvider(const IParameterProvider& provider) const
{
    return std::ranges::any_of(_providers, [&provider](const auto& one) { return one.Get() == &provider; });
}

} // namespace cafe
