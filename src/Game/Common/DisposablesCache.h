#pragma once

#include "Engine/Core/Owner.h"

#include <span>
#include <variant>
#include <vector>

namespace cafe
{

/// Subscriptions, and other disposables, that `DisposeAll` ends together: `stream.Subscribe(...).AddTo(_cache)`.
class DisposablesCache final : public virtual IDisposable
{
public:
    using Item = std::variant<Subscription, Ref<IDisposable>>;

    void Add(Item item) { _disposables.push_back(std::move(item)); }
    /// Takes out the first equal item, and answers whether there was one.
    bool Remove(const Item& item);
    bool Contains(const Item& item) const;
    void CopyTo(std::span<Item> array, std::size_t arrayIndex) const;
    int Count() const { return static_cast<int>(_disposables.size()); }
    bool IsReadOnly() const { return false; }
    /// Forgets the items without disposing them.
    void Clear() { _disposables.clear(); }

    auto begin() const { return _disposables.begin(); }
    auto end() const { return _disposables.end(); }

    /// Disposes the items in the order in which they were added. The cache can be filled again.
    void DisposeAll();

    /// Only marks the cache: its items are left alone and it goes on working.
    void Dispose() override { _disposed = true; }
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Item> _disposables;
    bool _disposed = false;
};

} // namespace cafe
