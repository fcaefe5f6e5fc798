#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ISaveService;

/// Keeps the first purchase of the game out of sight until the tutorial has taught picking.
class UnlokerEnabler final : public Component
{
public:
    void Describe(Fields& fields) override;
    void Inject(Resolver& resolver) override;

    Ref<SceneObject> Unloker;

private:
    void OnCreate() override;
    void CompleteStep(std::string_view name) const;

    Ref<ISaveService> _saveService;
};

} // namespace cafe
