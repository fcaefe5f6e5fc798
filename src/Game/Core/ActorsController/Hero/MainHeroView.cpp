#include "Game/Core/ActorsController/Hero/MainHeroView.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/Products/TrayView.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

REGISTER_TYPE(MainHeroView);

void MainHeroView::Describe(Fields& fields)
{
    DESCRIBE(fields, Trigger, TrayView, Money, Pick, Pull, MovementSpeed, RotationSpeed, JoysticRotateOffset);
}

} // namespace cafe
