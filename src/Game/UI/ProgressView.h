#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ILevelController;
class Image;
class IMoneyService;
class ISaveService;
class SaveNameConfig;
class ToNextLevelMoneyConfig;
struct LevelProgress;

/// The level's progress bar on the main screen. It is also what notices that a level has been completed.
class ProgressView final : public Component
{
public:
    /// Asks for the progress to be worked out anew, which also detects a completed level.
    static inline Event<> OnCallUpdateProgress;
    /// Asks for the current level's progress; there is no answer while the main screen is not loaded.
    static inline Event<std::function<void(float)>> OnCallToGetProgress;

    void Describe(Fields& fields) override;

    void Configure(ISaveService& saveService, IMoneyService& moneyService, ILevelController& levelController);

private:
    int CurrentLevel() const;
    LevelProgress LoadProgress() const;
    float ShareOf(const LevelProgress& progress) const;
    void UpdateProgress();
    void CompleteLevel(int level);

    /// One for each area of the cafe that has things to unlock.
    std::vector<Ref<SaveNameConfig>> _saveConfigs;
    Ref<ToNextLevelMoneyConfig> _toNextLevelMoneyConfig;
    Ref<Image> _filledImage;

    Ref<ISaveService> _saveService;
    Ref<IMoneyService> _moneyService;
    Ref<ILevelController> _levelController;
};

} // namespace cafe
