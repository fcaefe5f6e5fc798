#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Image;
class ISaveService;
class Label;
class ThirdPersonFollow;
class UpgradePriceConfig;
class VirtualCamera;

/// What is still to be paid into one level's gate.
struct MoneyCostToLevel
{
    static std::string KeyFor(int level) { return fmt::format("LevelMoneyCount{}", level); }

    void Describe(Fields& fields) { DESCRIBE(fields, Cost); }

    int Cost = 0;
};

/// The gate to the next level, on the object of its trigger. It shows and saves what is left of its price.
class NextLevelTrigger final : public Component
{
public:
    void Describe(Fields& fields) override;

    int CurrentCost() const { return _currentCost; }
    /// A saved remainder wins over the price table. Nothing is asked when the next level `isOpened` already.
    void SetPrice(int level, bool isOpened, ISaveService& saveService);
    void UpdateCost(int cost);
    /// Takes the view from the hero's camera, closes in on the gate and gives the view back.
    void PlayCameraAnim() { Reveal().Detach(); }

private:
    Task<> Reveal();
    void UpdateState(float value);

    Ref<VirtualCamera> _camera;
    Ref<ThirdPersonFollow> _property;
    /// The reveal runs from the MAX values to the MIN ones.
    float VerticalArmLengthMAX = 0;
    float VerticalArmLengthMIN = 0;
    float CameraDistanceMAX = 0;
    float CameraDistanceMIN = 0;
    /// Its fill is the clock of the reveal.
    Ref<Image> _image;
    Ref<Label> _cost;
    Ref<SceneObject> _canv;
    Ref<UpgradePriceConfig> _upgradePriceConfig;

    Ref<ISaveService> _saveService;
    int CurretLevel = 0;
    int _currentCost = 0;
};

struct NextLevelData
{
    /// The gate is shown without its reveal.
    bool justEnable = false;
    /// The level that has been completed.
    int level = 0;
    /// The level after it is open already.
    bool isOpened = false;
};

/// Brings out the gate, which is inactive until then, when everything in the level has been unlocked.
class NextLevelEnabler final : public Component
{
public:
    /// Raised by every update of a completed level's progress.
    static inline Event<NextLevelData, Ref<ISaveService>> OnLevelCompleted;

    void Describe(Fields& fields) override { DESCRIBE(fields, _trigger); }

private:
    void OnCreate() override;
    void EnableNextLevelTrigger(NextLevelData data, ISaveService& saveService);

    Ref<NextLevelTrigger> _trigger;
};

} // namespace cafe
