/*
 * Searches, copies out and ends a list of disposables, which may hold equal items more than once.
 */
#include "Game/Common/DisposablesCache.h"

#include <algorithm>
#include <stdexcept>

namespace cafe
{

bool DisposablesCache::Remove(const Item& item)
{
    const auto found = std::find(begin(), end(), item);
    if (found == end())
        return false;
    _disposables.erase(found);
    return true;
}

bool DisposablesCache::Contains(const Item& item) const
{
    return std::find(begin(), end(), item) != end();
}

void DisposablesCache::CopyTo(std::span<Item> array, std::size_t arrayIndex) const
{
    // Tested in two steps because the sizes are unsigned: for a size of 3 and an index of 5, the
    // subtraction alone would wrap to a huge number and pass.
    if (arrayIndex > array.size() || array.size() - arrayIndex < _disposables.size())
        throw std::out_of_range("The array is too short");
    std::copy(begin(), end(), array.subspan(arrayIndex).begin());
}

void DisposablesCache::DisposeAll()
{
    // By index and by copy: ending a task runs its clean-up, which may reach this cache.
    for (int i = 0; i < Count(); ++i)
    {
        // `Count` is read again on each pass, so an item added by a clean-up is disposed in this
        // run too.
        const Item item = _disposables[i];
        if (const auto* subscription = std::get_if<Subscription>(&item))
            subscription->Dispose();
        else if (IDisposable* disposable = std::get<Ref<IDisposable>>(item).Get())
            disposable->Dispose();
    }
    Clear();
}

} // namespace cafe
