/*
 * Decides whether one object is visible from the saved progress of level 1, then shows it for good
 * once the "Tray" action is reported.
 */
#include "Game/Tutorial/UnlokerEnabler.h"

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Tutorial/TutorialBaseAction.h"
#include "Game/Tutorial/TutorialRecords.h"

namespace cafe
{
namespace
{

/// The number of the first level's step that waits for "Tray".
constexpr char PickingStep = '3';

bool IsPastPicking(const TutorData& progress)
{
    const std::string& key = progress.LastKey;
    // Of keys with three characters, one ending in '3' is still early and one ending in '4' is
    // past; a key of another length counts as past.
    const bool isEarlyStep = key.size() == 3 && key.back() >= '0' && key.back() <= PickingStep;
    return progress.IsCompleted || !isEarlyStep;
}

} // namespace

REGISTER_TYPE(UnlokerEnabler);

void UnlokerEnabler::Describe(Fields& fields)
{
    DESCRIBE(fields, Unloker);
}

void UnlokerEnabler::Inject(Resolver& resolver)
{
    resolver.Fill(_saveService);
}

void UnlokerEnabler::OnCreate()
{
    TutorialBaseAction::OnCompleted.Subscribe(*this, [this](const std::string& name) { CompleteStep(name); });
    TutorData progress;
    // Without saved progress the `&&` stops short and the object starts hidden.
    Unloker->SetActive(_saveService->TryLoad(TutorData::KeyFor(1), progress) && IsPastPicking(progress));
}

void UnlokerEnabler::CompleteStep(std::string_view name) const
{
    if (name == "Tray")
        Unloker->SetActive(true);
}

} // namespace cafe
