/*
 * Runs the layer over the cafe. `Initialize` wires the progress view, the tutorial, the back
 * button and the side panels, and it dereferences the services that `Inject` fills, so injection
 * has to come first. Buttons and panels both open a panel through `OpenPanel`, which finds it by
 * key. `Show` and `Hide` zoom the whole layer in and out around the work of the base screen.
 */
#include "Game/Screens/MainGameModeScreen.h"

#include "Engine/Ui/Ui.h"
#include "Game/Core/AppStates/AppStateMenu.h"
#include "Game/Core/AppStates/AppStateService.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Services/ISettingsService.h"
#include "Game/Tutorial/TutorialBrain.h"
#include "Game/UI/Panels/ABaseUIPanel.h"
#include "Game/UI/ProgressView.h"

namespace cafe
{
namespace
{

constexpr float ShowTime = 0.5f;
constexpr float HideTime = 0.3f;
/// Grown this much, everything at its edges has left the screen.
constexpr float HiddenScale = 2;

} // namespace

REGISTER_TYPE(MainGameModeScreen);

void UIPanelsData::Describe(Fields& fields)
{
    DESCRIBE(fields, Btn, Key, Panel);
}

void MainGameModeScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _backToMenuButton, _btnsData, _rect, _progress, _brain);
}

void MainGameModeScreen::Inject(Resolver& resolver)
{
    resolver.Fill(_saveService, _settingsController, _moneyService, _levelController, _appStateService);
}

Task<> MainGameModeScreen::Initialize()
{
    co_await ABaseScreen::Initialize();
    _progress->Configure(*_saveService, *_moneyService, *_levelController);
    _brain->Config(*_levelController, *_saveService);
    // Only the first click counts, so a second tap cannot raise the event or ask for the menu
    // state again.
    OnBackRequested().First().Subscribe(*this, [this] { BackToMenu(); });
    for (const UIPanelsData& row : _btnsData)
    {
        // Each panel is handed a way to open another by key, so panels need not know each other.
        row.Panel->Init([this](std::string_view key) { OpenPanel(key); });
        // The key is copied into the handler, which therefore does not depend on the row.
        if (row.Btn)
            row.Btn->OnClick().Subscribe(*this, [this, key = row.Key] { OpenPanel(key); });
    }
}

Task<> MainGameModeScreen::Show(bool instantly)
{
    // Not awaited, so the zoom runs alongside the showing done by the base.
    Tweens::Scale(_rect->Object(), 1, ShowTime).SetEase(Ease::InBack);
    co_await ABaseScreen::Show(instantly);
}

Task<> MainGameModeScreen::Hide(bool instantly)
{
    // Awaited, unlike the zoom in `Show`: the base may hide the screen only once the layer has
    // grown out of view.
    co_await Tweens::Scale(_rect->Object(), HiddenScale, HideTime).SetEase(Ease::InBack);
    co_await ABaseScreen::Hide(instantly);
}

Stream<> MainGameModeScreen::OnBackRequested() const
{
    return ClicksOf(_backToMenuButton);
}

void MainGameModeScreen::OpenPanel(std::string_view key)
{
    // If two rows share a key, the first one wins.
    const auto row = std::find_if(_btnsData.begin(), _btnsData.end(), [key](auto& one) { return one.Key == key; });
    if (row == _btnsData.end() || !row->Panel)
        return Log::Error("Panel {} not exist", key);
    row->Panel->Show();
}

void MainGameModeScreen::BackToMenu() const
{
    NextLevelController::OnNextLevel.Raise();
    // Detached because a click handler has nothing to await the change of state with.
    _appStateService->GoToStateAsync<AppStateMenu>().Detach();
}

} // namespace cafe
