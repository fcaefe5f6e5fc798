/*
 * Feeds the CSV parsers short sheets built in code and compares the maps they return, or the
 * errors they throw.
 */
#include "Game/Static/CSVParser.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

using namespace CSVParser;
using testing::ElementsAre;
using testing::Key;

TEST(CSVParser, ReadsProductsByMachine)
{
    const decltype(ParseProductsData("")) expected{{"juicer", {{"juice", {5, 0}}, {"soda", {7, 12}}}},
                                                   {"oven", {{"bread", {-9, 0}}}}};
    // Skips the header, joins both juicer rows across the oven, reads "-" and "n-a" as 0, and
    // drops spaces, a plus sign and the last carriage return.
    EXPECT_EQ(ParseProductsData("header\njuicer,juice,5,-\noven,bread,-9,n-a\njuicer,soda, +7 ,12\r"), expected);
    // Refused are a trailing line break, a missing column, a fraction, an empty number, one more
    // than int holds, and a repeated product.
    for (const std::string rows : {"a,b,1,2\n", "a,b,1", "a,b,1.5,2", "a,b,,2", "a,b,2147483648,2", "a,b,1,2\na,b,3,4"})
        EXPECT_THROW(ParseProductsData("header\n" + rows), DataError) << rows;
}

TEST(CSVParser, ReadsTheEconomySheet)
{
    std::string sheet;
    for (int line = 0; line <= 41; ++line)
        sheet += fmt::format("x,x,{},2,3,4,5,6,7,8,9,10,x,3,x,{}\r\n", line,
                             line > 6 && line < 40 ? "" : fmt::format("item{}", line));

    const auto lists = ParsePriceConfig(sheet);
    EXPECT_THAT(lists,
                ElementsAre(Key("Buy price"), Key("NextLevel"), Key("StartMoney"), Key("UP1"), Key("UP2"), Key("UP3")));
    EXPECT_THAT(lists.at("NextLevel"), ElementsAre(4, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    const auto items = ParseDonateConfig(sheet);
    EXPECT_THAT(items, ElementsAre(Key("item40"), Key("item6")));
    EXPECT_EQ(items.at("item40").PricePerLevel.front(), 40);
    EXPECT_EQ(items.at("item40").TypePrice, 3);

    sheet.resize(sheet.find("\nx,x,40"));
    EXPECT_THAT([&] { ParseDonateConfig(sheet); }, FailsWith("line 40"));
}

} // namespace

} // namespace cafe
