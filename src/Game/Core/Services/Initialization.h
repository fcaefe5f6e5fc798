#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Guards an object that is initialised once and must not be used before.
class Initialization
{
public:
    void Require() const
    {
        if (!_done)
            throw std::logic_error("Not initialized");
    }

    void RequireNotYet() const
    {
        if (_done)
            throw std::logic_error("Already initialized");
    }

    /// For getters: answers `value` once initialised.
    template <class T> T& Checked(T& value) const
    {
        Require();
        return value;
    }

    void Complete() { _done = true; }

private:
    bool _done = false;
};

} // namespace cafe
