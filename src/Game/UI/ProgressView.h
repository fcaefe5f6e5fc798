#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The level's progress bar.
class ProgressView final : public Component
{
public:
    /// Asks for the progress to be worked out anew, which also detects a completed level.
    static inline Event<> OnCallUpdateProgress;
};

} // namespace cafe
