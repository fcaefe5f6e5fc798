/*
 * Feeds the same arbitrary bytes to three CSV parsers in turn; a DataError counts as a refusal,
 * while another kind of exception escapes and fails the run.
 */
#include "Engine/Storage/Json.h"
#include "Game/Static/CSVParser.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    using namespace cafe;
    const auto tryParse = [sheet = std::string_view(data, size)](auto parse) {
        try
        {
            parse(sheet);
        }
        catch (const DataError&)
        {
            // The one way in which a sheet may be refused.
        }
    };
    tryParse(CSVParser::ParseProductsData);
    tryParse(CSVParser::ParsePriceConfig);
    tryParse(CSVParser::ParseDonateConfig);
    return 0;
}
