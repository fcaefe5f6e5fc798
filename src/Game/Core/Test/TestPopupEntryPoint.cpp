/*
 * Fills a lone popup with content and then shows it: the popup is initialized first, then each
 * initializer has its turn, and only then does it appear.
 */
#include "Game/Core/Test/TestPopupEntryPoint.h"

#include "Game/Popups/TutorialPopup.h"

namespace cafe
{

Task<> TestTutorialPopupInitializer::Initialize(Ref<IPopup> popup)
{
    const Ref<ITutorialPopup> tutorialPopup = popup.As<ITutorialPopup>();
    if (!tutorialPopup)
        co_return;
    // Reached only for a tutorial popup, so other kinds load nothing.
    co_await _tutorialLoader.Initialize();
    const Ref<Tutorial> tutorial = co_await _tutorialLoader.LoadByTag(TutorialDatabase::FirstLevelTag);
    tutorialPopup->SetTutorial(tutorial);
}

Task<> TestPopupEntryPoint::StartAsync()
{
    co_await _popup->Initialize();
    // The loop goes over a copy, so a change to the member during an await cannot upset it.
    for (const auto& initializer : std::vector(_popupInitializers))
        co_await initializer->Initialize(_popup);
    co_await _popup->Show();
    _popup->OnClosed().Subscribe(*this, [this] { _popup->Hide().Detach(); });
}

} // namespace cafe
