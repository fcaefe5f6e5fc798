#include "Support/SampleRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    using namespace cafe;
    samples::Pantry pantry;
    try
    {
        pantry = DecodeBinary<samples::Pantry>({data, size});
    }
    catch (const DataError&)
    {
        return 0;
    }
    // Whatever is accepted must survive being saved and loaded again.
    const std::string saved = EncodeBinary(pantry);
    if (EncodeBinary(DecodeBinary<samples::Pantry>(saved)) != saved)
        std::abort();
    return 0;
}
