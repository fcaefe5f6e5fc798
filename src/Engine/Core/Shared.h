#pragma once

#include <cstddef>
#include <utility>

namespace cafe
{

/// Recycles the small blocks that waiting uses up (subscriptions, coroutine frames), so that a steady frame never
/// reaches the heap.
namespace BlockPool
{
void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;
} // namespace BlockPool

/// Base of the engine's pooled, reference-counted bookkeeping records. Game code has no use for it.
class Counted
{
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }

    void AddReference() noexcept { ++_references; }
    void Release() noexcept
    {
        if (--_references == 0)
            delete this;
    }

private:
    int _references = 0;
};

/// Keeps a `Counted` record alive.
template <class T> class Shared
{
public:
    Shared() = default;
    explicit Shared(T* record) noexcept : _record(record)
    {
        if (_record)
            _record->AddReference();
    }
    Shared(const Shared& other) noexcept : Shared(other._record) {}
    Shared(Shared&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Shared& operator=(Shared other) noexcept
    {
        std::swap(_record, other._record);
        return *this;
    }
    ~Shared()
    {
        if (_record)
            _record->Release();
    }

    T* Get() const noexcept { return _record; }
    T* operator->() const noexcept { return _record; }
    T& operator*() const noexcept { return *_record; }
    explicit operator bool() const noexcept { return _record != nullptr; }

private:
    T* _record = nullptr;
};

} // namespace cafe
