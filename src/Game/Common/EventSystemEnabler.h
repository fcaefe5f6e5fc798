#pragma once

#include "Engine/Ui/EventSystem.h"

namespace cafe
{

/// Switches its scene's event system on, unless another scene has brought one already.
class EventSystemEnabler final : public Component
{
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<EventSystem> _evenSystem;
};

} // namespace cafe
