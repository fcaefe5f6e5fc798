#pragma once

#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/LevelSettings/ToNextLevelMoneyConfig.h"
#include "Game/Core/LevelsLoader/LevelLoader.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/SaveConfiguration.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/LevelGridElementView.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

/// A card for every level of the current roadmap, with the progress as it was last saved.
class LevelsScreen final : public ABaseScreen, public virtual ILevelsScreen
{
public:
    void Describe(Fields& fields) override;
    void Inject(Resolver& resolver) override { resolver.Fill(_levelLoader, _levelController, _saveService); }

    Stream<> OnBackRequested() const override { return ClicksOf(_backButton); }
    Stream<std::string, int> OnSelectLevel() const override;

    Task<> Show(bool instantly) override;

private:
    void AddCard(int level);
    float ProgressOf(int level) const;

    Ref<ILevelLoader> _levelLoader;
    Ref<ILevelController> _levelController;
    Ref<ISaveService> _saveService;
    Ref<SaveConfiguration> _saveConfiguration;
    Ref<Button> _backButton;
    Ref<SceneObject> _levelGridContainer;
    Ref<LevelGridElementView> _levelGridElementViewPfb;
    std::vector<Ref<SaveNameConfig>> _saveConfigs;
    Ref<UpgradePriceConfig> _upgradePriceConfig;
    Ref<ToNextLevelMoneyConfig> _toNextLevelMoneyConfig;
    /// Paths, the first level's first. A level without a picture keeps the card's own.
    std::vector<std::string> _levelsPreview;
    Event<std::string, int> _onCompleted;
};

} // namespace cafe
