#pragma once

#include "Game/Core/SaveManager/ISaveService.h"

namespace cafe
{

/// Saves everything whenever the game may be about to be stopped.
class SaveForcer final : public Component
{
public:
    void Inject(Resolver& resolver) override { resolver.Fill(_saveService); }

private:
    void OnCreate() override;

    Ref<ISaveService> _saveService;
};

} // namespace cafe
