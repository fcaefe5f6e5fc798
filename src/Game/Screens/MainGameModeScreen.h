#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe
{

class ABaseUIPanel;
class Button;
class IAppStateService;
class ILevelController;
class IMoneyService;
class ISaveService;
class ISettingsService;
class ProgressView;
class TutorialBrain;
class UiRect;

/// A side panel, and the button that opens it if there is one.
struct UIPanelsData
{
    void Describe(Fields& fields);

    Ref<Button> Btn;
    std::string Key;
    Ref<ABaseUIPanel> Panel;
};

/// The heads-up layer over the cafe. It is loaded afresh whenever play comes back from another screen.
class MainGameModeScreen final : public ABaseScreen, public virtual IMainGameModeScreen
{
public:
    void Describe(Fields& fields) override;
    void Inject(Resolver& resolver) override;

    Task<> Initialize() override;
    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;
    Stream<> OnBackRequested() const override;

    void OpenPanel(std::string_view key);

    // For its panels.
    ISaveService& GetSaveService() const { return *_saveService; }
    ISettingsService& GetSettingsService() const { return *_settingsController; }
    IMoneyService& GetMoneyService() const { return *_moneyService; }

private:
    void BackToMenu() const;

    Ref<Button> _backToMenuButton;
    std::vector<UIPanelsData> _btnsData;
    Ref<UiRect> _rect;
    Ref<ProgressView> _progress;
    Ref<TutorialBrain> _brain;

    Ref<ISaveService> _saveService;
    Ref<ISettingsService> _settingsController;
    Ref<IMoneyService> _moneyService;
    Ref<ILevelController> _levelController;
    Ref<IAppStateService> _appStateService;
};

} // namespace cafe
