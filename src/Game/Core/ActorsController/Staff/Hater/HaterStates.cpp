/*
 * Runs the troublemaker as a loop of walks and searches. It enters the hall, searches for a free
 * spot, walks towards it, grumbles and searches again; the view's NextHatePose carries the spot
 * from the search to the walk. Fleeing from the hero rejoins this loop at the search, while
 * quitting leaves it and disposes of the unit.
 */
#include "Game/Core/ActorsController/Staff/Hater/HaterStates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Ui/Label.h"
#include "Game/Core/ActorsController/Staff/Hater/FlightTarget.h"
#include "Game/Core/Bubble/BubbleViews.h"
#include "Game/Core/Triggers/FreeSpot.h"

namespace cafe
{
namespace
{

constexpr float ArrivalDistance = 1;
/// It speaks and searches again this far before a spot, so it never comes to rest for long.
constexpr float GrumbleDistance = 5;
constexpr float ShortestStroll = 2;

} // namespace

void AHaterState::HeadFor(Vec3 target, float distance, std::function<void()> onArrival)
{
    _hater.GetView().HaterViewHelper->_targetPosition = target;
    WalkTo(_hater.Agent(), target, distance).Subscribe(Visit(), [this, onArrival = std::move(onArrival)] {
        onArrival();
        _hater.GetView().Anim->SetTrigger("TalkingShit");
        GoTo<SearchNewPositionToHate>();
    });
}

void InitHaterState::OnEnter()
{
    _hater.GetView().debugText->SetText("InitHaterState");
    HeadFor(_hater.GetView()._defaultCafePosition->Position(), ArrivalDistance);
}

void SearchNewPositionToHate::OnEnter()
{
    Search().Detach();
    _hater.GetView().debugText->SetText("SearchNewPositionToHate");
}

Task<> SearchNewPositionToHate::Search()
{
    const HaterConfig& config = *_hater.GetView().HaterConfig;
    const FreeSpotSearch search{.range = config._searchRange,
                                .clearance = config._searchSecondRange,
                                .floorRange = config._searchThridRange,
                                .leastDistance = ShortestStroll,
                                .floorTag = "Floor_hall"};
    std::optional<Vec3> spot;
    while (!spot)
    {
        co_await Delay(config._newPositionSearchRate);
        spot = FindFreeSpot(_hater.Position(), search);
    }

    _hater.GetView().NextHatePose = *spot;
    // The search is not tied to the visit, so the troublemaker may have entered another state by
    // now. Without this check a late result would pull it out of that state.
    if (_hater.IsInState<SearchNewPositionToHate>())
        GoTo<NextHatePose>();
}

void NextHatePose::OnEnter()
{
    _hater.GetView().debugText->SetText("NextHatePose");
    // With a distance of 5, a spot 8 m away is given up after about 3 m, and one 4 m away is
    // already near enough on entry.
    HeadFor(_hater.GetView().NextHatePose, GrumbleDistance, [this] { Grumble(); });
}

void NextHatePose::Grumble()
{
    const HaterView& view = _hater.GetView();
    // Without terms no bubble appears, but HeadFor still rants and starts the next search.
    if (view._hateMessages.empty())
        return;
    view.bubbleView->UpdateData(ReplicsContainer(Translate(Random::Pick(view._hateMessages))));
    view.bubbleView->ShowBubble();
}

void RunAway::OnEnter()
{
    const HaterView& view = _hater.GetView();
    view.debugText->SetText("RunAway");
    view.Anim->SetBool("Running", true);
    // The target is worked out once, from where both stand on entry, so _mainHeroTransform must be
    // set before this state is entered.
    HeadFor(FindFlightTarget(_hater.Position(), view._mainHeroTransform->Position()), ArrivalDistance,
            [this] { _hater.GetView().Anim->SetBool("Running", false); });
}

void QuitFromCafe::OnEnter()
{
    const Vec3 start = _hater.GetView().StartPosition->Position();
    // HeadFor would end in another search, so this walk is set up directly.
    WalkTo(_hater.Agent(), start, ArrivalDistance).Subscribe(Visit(), [this] { _hater.Dispose(); });
}

} // namespace cafe
