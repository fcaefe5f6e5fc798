/*
 * Brings a level's gate into play once the level is completed, keeps the rest of its price on the
 * label and in the save, and runs the camera move that presents it. The enabler passes the save
 * service to the gate through SetPrice. That has to come before any UpdateCost, which saves
 * through the stored service under the stored level.
 */
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{

namespace
{
/// The hero's camera lies between the two.
constexpr int LivePriority = 11;
constexpr int IdlePriority = -10;
constexpr float RevealTime = 3;
constexpr float RevealLinger = 1;
} // namespace

REGISTER_TYPE(NextLevelTrigger);
REGISTER_TYPE(NextLevelEnabler);

void NextLevelTrigger::Describe(Fields& fields)
{
    DESCRIBE(fields, _camera, VerticalArmLengthMAX, VerticalArmLengthMIN, CameraDistanceMAX, CameraDistanceMIN, _image,
             _cost, _canv, _upgradePriceConfig);
}

void NextLevelTrigger::SetPrice(int level, bool isOpened, ISaveService& saveService)
{
    _saveService = saveService;
    CurretLevel = level;
    if (isOpened)
    {
        _canv->SetActive(false);
        return;
    }
    MoneyCostToLevel saved;
    const bool isSaved = saveService.TryLoad(MoneyCostToLevel::KeyFor(level), saved);
    const int fullPrice = _upgradePriceConfig->NextLevelPriceAt(level);
    // A saved remainder is held between 0 and the table's price: if the table says 300, a saved
    // 450 asks for 300 and a saved -5 for 0.
    UpdateCost(isSaved ? std::clamp(saved.Cost, 0, fullPrice) : fullPrice);
}

void NextLevelTrigger::UpdateCost(int cost)
{
    // A first cost of 0 equals the initial value and so counts as no change; the tests for 0 below
    // still hide the canvas and save it.
    const bool hasChanged = std::exchange(_currentCost, cost) != cost;
    if (hasChanged)
        _cost->SetText(std::to_string(cost));
    if (cost == 0)
        _canv->SetActive(false);
    if (hasChanged || cost == 0)
        _saveService->Save(MoneyCostToLevel{cost}, MoneyCostToLevel::KeyFor(CurretLevel));
}

Task<> NextLevelTrigger::Reveal()
{
    _camera->Priority = LivePriority;
    _property = _camera->Object().Get<ThirdPersonFollow>();
    _image->FillAmount = 0;
    co_await Tweens::Fill(*_image, 1, RevealTime).OnUpdate(*this, [this] {
        UpdateState(_image->FillAmount);
        Log::Info("{}", _image->FillAmount);
    });
    co_await Delay(RevealLinger);
    _camera->Priority = IdlePriority;
}

void NextLevelTrigger::UpdateState(float value)
{
    // At a fill of 0.25, an arm going from 4 to 2 stands at 3.5.
    _property->VerticalArmLength = Lerp(VerticalArmLengthMAX, VerticalArmLengthMIN, Clamp01(value));
    _property->CameraDistance = Lerp(CameraDistanceMAX, CameraDistanceMIN, Clamp01(value));
}

void NextLevelEnabler::OnCreate()
{
    // The event can be raised repeatedly for a completed level, but the gate is enabled and priced
    // for the first raise only.
    OnLevelCompleted.First().Subscribe(*this, [this](NextLevelData data, const Ref<ISaveService>& saveService) {
        EnableNextLevelTrigger(data, *saveService);
    });
}

void NextLevelEnabler::EnableNextLevelTrigger(NextLevelData data, ISaveService& saveService)
{
    saveService.ForceSaveData();
    _trigger->Object().SetActive(true);
    _trigger->SetPrice(data.level, data.isOpened, saveService);
    if (!data.justEnable)
        _trigger->PlayCameraAnim();
}

} // namespace cafe
