#include "Engine/Core/Shared.h"

#include <array>
#include <new>

namespace cafe::BlockPool
{
namespace
{

constexpr std::size_t Granule = 32;
// A recycled block would hide a use after free from the sanitizer, so nothing is pooled under it.
constexpr std::size_t LargestPooled = __has_feature(address_sanitizer) ? 0 : 1024;

struct FreeBlock
{
    FreeBlock* next;
};

std::array<FreeBlock*, LargestPooled / Granule + 1> freeLists{};

std::size_t GranulesOf(std::size_t size)
{
    return (size + Granule - 1) / Granule;
}

} // namespace

void* Take(std::size_t size)
{
    if (size > LargestPooled)
        return ::operator new(size);
    FreeBlock*& list = freeLists[GranulesOf(size)];
    if (!list)
        return ::operator new(GranulesOf(size) * Granule);
    return std::exchange(list, list->next);
}

void Give(void* block, std::size_t size) noexcept
{
    if (size > LargestPooled)
        return ::operator delete(block);
    FreeBlock*& list = freeLists[GranulesOf(size)];
    list = new (block) FreeBlock{list};
}

} // namespace cafe::BlockPool
