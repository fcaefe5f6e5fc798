#pragma once

#include "Engine/Ui/Controls.h"
#include "Game/Core/SaveManager/ISaveService.h"

namespace cafe
{

/// A developer's button that opens and completes the first ten levels.
class UnlockLevels final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _unlock); }
    void Inject(Resolver& resolver) override { resolver.Fill(_saveService); }

    void Unlock();

private:
    void OnStart() override;

    Ref<Button> _unlock;
    Ref<ISaveService> _saveService;
};

} // namespace cafe
