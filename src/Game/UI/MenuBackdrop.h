#pragma once

#include "Game/Core/LevelController/ILevelController.h"

namespace cafe
{

/// The picture behind the menu's screens. It is there whenever no level is, so one screen fading into the next never
/// leaves the window empty.
class MenuBackdrop final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _picture); }
    void Inject(Resolver& resolver) override { resolver.Fill(_levelController); }

private:
    void OnEnable() override;

    Ref<SceneObject> _picture;
    Ref<ILevelController> _levelController;
};

} // namespace cafe
