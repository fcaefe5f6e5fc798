#pragma once

#include "Engine/Core/TypeName.h"
#include "Engine/Reactive/Event.h"

namespace cafe
{

/// A value that tells its listeners of every assignment, whether it changes anything or not.
template <class T> class ObservableValue
{
public:
    explicit ObservableValue(T startValue = {}) : _startValue(std::move(startValue)), _value(_startValue) {}

    Stream<T> OnChanged() const { return *_onChanged; }
    const T& Value() const { return _value; }

    void SetValue(T value)
    {
        if (!_canBeModified)
        {
            throw std::logic_error(
                fmt::format("Value cannot be modified. Current: {}, new: {}", TextOf(_value), TextOf(value)));
        }
        _value = value;
        _onChanged->Raise(value);
    }

    /// From now on, every assignment throws.
    ObservableValue& BlockModifications()
    {
        _canBeModified = false;
        return *this;
    }

    /// Assigns the start value like any other.
    void ResetValue() { SetValue(_startValue); }

    /// Drops all listeners and goes back to the start value, blocked or not.
    void Reset()
    {
        _onChanged = std::make_unique<Event<T>>();
        _value = _startValue;
    }

private:
    static std::string TextOf(const T& value)
    {
        if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", value);
        else
            return std::string(TypeName<T>());
    }

    std::unique_ptr<Event<T>> _onChanged = std::make_unique<Event<T>>();
    T _startValue;
    T _value;
    bool _canBeModified = true;
};

} // namespace cafe
