/*
 * Hires, restores, upgrades and dismisses the level's staff, and sends out troublemakers. Requests
 * arrive as static events of the view; each spawn asks the actors controller for a unit, fills in
 * its view, starts its states and puts it on the list of its kind. A unit leaves through the
 * dispose action it was given, which takes it off that list. Event subscriptions, waits for
 * troublemakers and the restoring of saved staff all hang on _hiring, so ending that one scope
 * stops them together. A new guard and a new troublemaker are matched through the lists, whichever
 * comes first.
 */
#include "Game/Core/ActorsController/Staff/StaffAIController.h"

#include "Game/Core/ActorsController/ActorsController.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/UI/DebugPanel.h"

namespace cafe
{
namespace
{

constexpr float StartDelay = 2;
constexpr float RestoreDelay = 1;
constexpr int FirstLevelWithHaters = 2;
constexpr int ShortestPeace = 240;
constexpr int LongestPeace = 479;
constexpr float HaterSettleTime = 0.2f;

/// The row that the last upgrade up to a saved level applied. Null for the level that hiring gives, which applies none.
template <class Row> const Row* LastUpgrade(const std::vector<Row>& rows, int savedLevel)
{
    const Row* last = nullptr;
    for (const Row& row : rows)
    {
        // Keeps the highest level that does not exceed the saved one, whatever the order of the
        // rows. With rows for 2, 3 and 5 and a saved level of 4, the result is row 3; with a saved
        // level of 1 it is null.
        if (row.Level > (last ? last->Level : 1) && row.Level <= savedLevel)
            last = &row;
    }
    return last;
}

template <class Unit> void Remove(std::vector<Owned<Unit>>& units, Unit& unit, std::string_view disposedAgain)
{
    std::erase_if(units, [&unit](const Owned<Unit>& other) { return other.get() == &unit; });
    if (const Ref<AStaffView> view = unit.StaffView())
        view->Object().Destroy();
    else
        Log::Write(LogLevel::Error, disposedAgain);
}

void ReleaseOrder(const IWaiterStaff& waiter)
{
    // An order outlives its waiter, so its mark is cleared here; otherwise it would still count as
    // taken by someone who has gone.
    if (waiter.TargetOrder())
        waiter.TargetOrder()->SetIsGetted(false);
}

/// Each unit takes itself off the list, so the one after it stays for the next pass.
template <class Unit> void DisposeEveryOther(const std::vector<Owned<Unit>>& units)
{
    // The size is read again on each turn because the list shrinks meanwhile. From A, B, C, D the
    // first pass disposes of A and C, the second of B, and the third of D.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i]->Dispose();
}

} // namespace

StaffAIController::StaffAIController(StaffAIControllerView& view, IActorsController& actorsController, ICafeHall& hall,
                                     IKitchenController& kitchenController, IFarmController& farmController,
                                     ISaveService& saveService, ILevelController& levelController)
    : _view(view), _actorsController(actorsController), _hall(hall), _kitchenController(kitchenController),
      _farmController(farmController), _saveService(saveService), _level(levelController.CurrentLevel().Value())
{
    GetLifetime().EndWith(view);
    // The scope ends with the controller at the latest, but DisposeAll can end it earlier while
    // the controller lives on.
    _hiring.EndWith(*this);
    Listen();
    Init().Detach().Until(_hiring);
}

void StaffAIController::Listen()
{
    using Requests = StaffAIControllerView;
    Requests::OnWaiterHaired.Subscribe(_hiring, [this] { TrySpawnWaiter(); });
    Requests::OnBuySlowWaiter.Subscribe(_hiring, [this] { TrySpawnSlowWaiter(); });
    Requests::OnUpgradeWaiter.Subscribe(_hiring, [this](const LevelWaiterData& row) { ForceUpgradeSlowWaiter(row); });
    Requests::OnUpgradeHelper.Subscribe(_hiring, [this](const HelperToLevel& row) { ForceUpgradeHelper(row); });
    Requests::OnForceDispose.Subscribe(_hiring, [this] { ForseDispose().Detach(); });
    Requests::OnHaterHaired.Subscribe(_hiring, [this] { TrySpawnHater(); });
    Requests::OnSecurityHaired.Subscribe(_hiring, [this] { TrySpawnSequrity(); });
    Requests::OnHelperHaired.Subscribe(_hiring, [this] { TrySpawnHelper(); });
    NextLevelController::OnNextLevel.Subscribe(_hiring, [this] { DisposeAll(); });
}

Task<> StaffAIController::Init()
{
    co_await Delay(StartDelay);
    HaterSpawn();
    // Both checks are detached and run side by side, so a saved waiter and a saved helper each
    // appear about 3 seconds after the start, not one after the other.
    CheckWaiterBuyState().Detach().Until(_hiring);
    CheckHelperBuyState().Detach().Until(_hiring);
}

/// Writes the level's record if it has none yet.
template <class Record> bool StaffAIController::IsHired()
{
    Record record;
    if (!_saveService.TryLoad(Record::Key(_level), record))
        _saveService.Save(record, Record::Key(_level));
    // For a level without a record, the default values of the new record decide.
    return record.CurrentLevel > 0;
}

Task<> StaffAIController::CheckWaiterBuyState()
{
    if (!IsHired<WaitersSaveData>())
        co_return;
    co_await Delay(RestoreDelay);
    TrySpawnSlowWaiter();
    // The record is read again after the wait, so an upgrade saved in the meantime is included.
    // The waiter must already be on the list, since the upgrade goes to those listed.
    const auto record = _saveService.Load<WaitersSaveData>(WaitersSaveData::Key(_level));
    if (const auto* row = LastUpgrade(_view->settings->SlowWaiters->_slowWaitersData, record.CurrentLevel))
        ForceUpgradeSlowWaiter(*row);
}

Task<> StaffAIController::CheckHelperBuyState()
{
    if (!IsHired<HelpersSaveData>())
        co_return;
    co_await Delay(RestoreDelay);
    TrySpawnHelper();
    const auto record = _saveService.Load<HelpersSaveData>(HelpersSaveData::Key(_level));
    if (const auto* row = LastUpgrade(_view->settings->Helpers->_helpersData, record.CurrentLevel))
        ForceUpgradeHelper(*row);
}

/// Every call starts an endless chain of waits, so troublemakers come more often the more have been sent out.
void StaffAIController::HaterSpawn()
{
    if (_level < FirstLevelWithHaters)
        return;
    // A wait lasts roughly 4 to 8 minutes. If a troublemaker is still about when it ends, no other
    // is sent, but the next wait starts all the same.
    Delay(static_cast<float>(Random::Int(ShortestPeace, LongestPeace + 1))).Subscribe(_hiring, [this] {
        if (_createdHaters.empty())
            TrySpawnHater();
        HaterSpawn();
    });
}

// Ordinary and slow waiters share one unit class and differ here in the view type. The dispose
// action must match the list that the caller adds the waiter to, or the waiter would not be found
// there on leaving.
template <class TView> Owned<WaiterStaff> StaffAIController::MakeWaiter(WaiterStaff::DisposeAction disposeAction)
{
    Owned<WaiterStaff> waiter = _actorsController.RequestActor<TView, WaiterStaff>();
    waiter->SetStartPosition(_view->SpawnPoint->Position());
    waiter->Init(std::move(disposeAction), _kitchenController, *_view->SpawnPoint, _hall);
    waiter->InitStates();
    return waiter;
}

void StaffAIController::TrySpawnWaiter()
{
    _createdWaiters.push_back(MakeWaiter<WaiterStaffView>([this](IWaiterStaff& unit) { DisposeWaiter(unit); }));
    DebugPanel::OnUpdateStaffs.Raise(this);
}

void StaffAIController::TrySpawnSlowWaiter()
{
    _createdSlowWaiters.push_back(
        MakeWaiter<SlowWaiterStaffView>([this](IWaiterStaff& unit) { DisposeSlowWaiter(unit); }));
    DebugPanel::OnUpdateStaffs.Raise(this);
}

void StaffAIController::TrySpawnSequrity()
{
    const Vec3 start = _view->SpawnSequrotyPoint->Position();
    Owned<Sequrity> guard = _actorsController.RequestActor<SequrityView, Sequrity>();
    guard->SetStartPosition(start);
    guard->GetView().StartPosition = _view->SpawnSequrotyPoint;
    // EscortToExit walks to this point, so it is set before the guard can be sent on a chase.
    guard->GetView()._doorPosition = _view->ExitDoorPosition->Position();
    guard->Init([this](ISequrity& unit) { DisposeSequrity(unit); }, start);
    guard->InitStates();
    ISequrity& hired = *_createdSequrity.emplace_back(std::move(guard));
    DebugPanel::OnUpdateStaffs.Raise(this);

    // The front of the list is the oldest troublemaker, so several guards hired during its stay
    // all go after the same one.
    if (!_createdHaters.empty())
        hired.Chase(*_createdHaters.front());
}

void StaffAIController::TrySpawnHelper()
{
    Owned<Helper> helper = _actorsController.RequestActor<HelperView, Helper>();
    helper->SetStartPosition(_view->SpawnSequrotyPoint->Position());
    helper->GetView().StartPosition = _view->SpawnSequrotyPoint;
    helper->Init([this](IHelper& unit) { DisposeHelper(unit); }, _kitchenController, *_view->SpawnSequrotyPoint,
                 _farmController);
    // The first state reads both controllers at once, so this has to follow Init.
    helper->InitStates();
    _createdHelper.push_back(std::move(helper));
}

void StaffAIController::TrySpawnHater()
{
    const Vec3 start = _view->SpawnHaterPoint->Position();
    Owned<Hater> made = _actorsController.RequestActor<HaterView, Hater>();
    // Refers to the unit itself and not to its handle, because the handle is moved into the list
    // further down.
    Hater& hater = *made;
    // InitHaterState reads this position on entry, so it must be set before InitStates.
    hater.GetView()._defaultCafePosition = _view->DefaultCafeState;
    hater.GetView().StartPosition = _view->SpawnHaterPoint;
    hater.Init([this](IHater& unit) { DisposeHater(unit); }, start);
    hater.SetStartPosition(start);
    hater.InitStates();
    _createdHaters.push_back(std::move(made));
    DebugPanel::OnUpdateStaffs.Raise(this);

    // Only the longest-serving guard is sent, even if it is already chasing someone else; the
    // other guards carry on as before.
    if (!_createdSequrity.empty())
        _createdSequrity.front()->Chase(hater);
    // Puts the troublemaker back at its start once more after 0.2 seconds, whatever has moved it
    // since. The wait is bound to the unit, so the captured reference is not used after the unit
    // has gone.
    Delay(HaterSettleTime).Subscribe(hater, [&hater, start] { hater.GetView().Object().SetPosition(start); });
}

void StaffAIController::ForceUpgradeSlowWaiter(const LevelWaiterData& data)
{
    // Reaches only the waiters hired so far; one hired later starts without this upgrade.
    for (const auto& waiter : _createdSlowWaiters)
        waiter->UpgradeWaiter(data);
}

void StaffAIController::ForceUpgradeHelper(const HelperToLevel& data)
{
    for (const auto& helper : _createdHelper)
        helper->UpgradeHelper(data);
}

void StaffAIController::DisposeWaiter(IWaiterStaff& waiter)
{
    ReleaseOrder(waiter);
    Remove(_createdWaiters, waiter, "Waiter again dispose");
}

void StaffAIController::DisposeSlowWaiter(IWaiterStaff& waiter)
{
    ReleaseOrder(waiter);
    Remove(_createdSlowWaiters, waiter, "SlowWaiter again dispose");
}

void StaffAIController::DisposeHater(IHater& hater)
{
    // Starts a further wait on top of those already running, so a level that began with one chain
    // has two after the first departure.
    HaterSpawn();
    Remove(_createdHaters, hater, "hater again dispose");
}

void StaffAIController::DisposeSequrity(ISequrity& guard)
{
    Remove(_createdSequrity, guard, "sequrity again dispose");
}

void StaffAIController::DisposeHelper(IHelper& helper)
{
    Remove(_createdHelper, helper, "helper again dispose");
}

Task<> StaffAIController::ForseDispose()
{
    do
    {
        DisposeEveryOther(_createdWaiters);
        DisposeEveryOther(_createdSlowWaiters);
        DisposeEveryOther(_createdHaters);
        DisposeEveryOther(_createdSequrity);
        DisposeEveryOther(_createdHelper);
        // One pass leaves units behind, so the sweep goes on frame by frame until all five lists
        // are empty. Units hired in the meantime are swept up too.
        co_await NextFrame();
    } while (UnitCount() > 0);
}

void StaffAIController::DisposeAll()
{
    // The sweep is not bound to _hiring, unlike the other detached tasks, so it can go on over
    // later frames after the scope has ended. From then on, hiring events and pending waits no
    // longer bring in new units.
    ForseDispose().Detach();
    _hiring.End();
}

} // namespace cafe
