/*
 * Writes a small table of terms and checks how a language is chosen, how placeholders are filled,
 * how labels keep up and how numbers are written. The Localisation singleton holds the language
 * and the providers, and both Translate and the labels draw on it.
 */
#include "Engine/Ui/Ui.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

class LocalisationTest : public EngineTest
{
protected:
    LocalisationTest()
    {
        // The welcome exists in English alone and ends in an unclosed brace, to try both the
        // fallback and the parser.
        WriteAsset("locale/test.json", R"({"test_hello": {"en": "Hello", "ru": "Привет"},
                                           "test_welcome": {"en": "{WHO}, {0} {WHO}{"}})");
    }
};

struct Greeter final : Owner, IParameterProvider
{
    std::optional<std::string> GetParameterValue(std::string_view name) const override
    {
        // The value contains its own placeholder, so filling it a second time would show.
        return name == "WHO" ? std::optional<std::string>("<{WHO}>") : std::nullopt;
    }
};

TEST_F(LocalisationTest, TheDeviceChoosesTheLanguageUntilThePlayerDoes)
{
    Localisation::Get().SetDeviceLocale("ja_JP.UTF-8");
    // There is no Japanese text, so English is used.
    EXPECT_EQ(Translate("test_hello"), "Hello");
    Localisation::Get().SetDeviceLocale("ru_RU.UTF-8");
    EXPECT_EQ(Translate("test_hello"), "Привет");
    // An unknown term comes back as it is.
    EXPECT_EQ(Translate("test_missing"), "test_missing");

    for (const char* language : {"en", "ru"})
    {
        Localisation::Get().SetLanguage(language);
        RunFrames(1);
        Restart();
        Localisation::Get().SetDeviceLocale("ru_RU.UTF-8");
        // The player's choice survives the restart and wins over the device. The English round
        // proves it, since the device asks for Russian.
        EXPECT_EQ(Localisation::Get().Language(), language);
    }
}

TEST_F(LocalisationTest, ParametersAreFilledOnceByALivingProvider)
{
    auto greeter = Own<Greeter>();
    Localisation::Get().SetLanguage("ru");
    Localisation::Get().AddProvider(*greeter);
    // The numbered placeholder has no provider and stays, as does the lone brace.
    EXPECT_EQ(Translate("test_welcome"), "<{WHO}>, {0} <{WHO}>{");
    greeter.reset();
    RunFrames(1);
    EXPECT_EQ(Translate("test_welcome"), "{WHO}, {0} {WHO}{");
}

TEST_F(LocalisationTest, ALabelFollowsItsTermUntilItIsGivenAText)
{
    Label& label = *LoadObjects(R"([{"components": {"Label": {"Term": "test_hello"}}}])").Find<Label>();
    EXPECT_EQ(label.Text(), "Hello");
    Localisation::Get().SetLanguage("ru");
    EXPECT_EQ(label.Text(), "Привет");

    // The language changes while the label is inactive, so it has to catch up when it wakes.
    label.Object().SetActive(false);
    Localisation::Get().SetLanguage("en");
    label.Object().SetActive(true);
    EXPECT_EQ(label.Text(), "Hello");

    // A text set by hand cuts the label loose from its term.
    label.SetText("12");
    Localisation::Get().SetLanguage("ru");
    EXPECT_EQ(label.Text(), "12");
}

TEST(NumberFormatTest, WritesNumbersAsTheLocaleDoes)
{
    const NumberFormat english = NumberFormat::OfLocale("C");
    EXPECT_EQ(english.Trimmed(100, 2), "100");
    // Trimming removes zeros after the decimal point; those of the whole number must stay, or 100
    // would become 1.
    EXPECT_EQ(english.Trimmed(100, 0), "100");
    // Rounds to zero and must lose its minus sign too.
    EXPECT_EQ(english.Fixed(-0.001, 1), "0.0");
    EXPECT_EQ(english.Grouped(-123456), "-123,456");
    EXPECT_EQ(NumberFormat::OfLocale("ru_RU.UTF-8").Trimmed(1.5, 2), "1,5");
    EXPECT_EQ(NumberFormat::OfLocale("de-DE").Grouped(1234567.5, 2), "1.234.567,50");
}

} // namespace
} // namespace cafe
