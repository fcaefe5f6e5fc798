/*
 * Round-trips arbitrary bytes as AllSaveData through RoundTrip, with the General encoder.
 */
#include "Fuzz/RoundTrip.h"
#include "Game/Core/SaveManager/SaveService.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    cafe::RoundTrip<cafe::AllSaveData>({data, size}, cafe::JsonEncoder::General);
    return 0;
}
