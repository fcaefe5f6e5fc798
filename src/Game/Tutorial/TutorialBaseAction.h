#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Base of the components that report something the player has done.
class TutorialBaseAction : public Component
{
public:
    /// The name of what has just happened: "Tray", "Pull", "Order", "Cash", or a zone's key.
    static inline Event<std::string> OnCompleted;

    void Describe(Fields& fields) override { DESCRIBE(fields, _actionName); }

protected:
    std::string _actionName;
};

} // namespace cafe
