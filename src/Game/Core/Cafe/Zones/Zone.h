/*
 * Declares the parts of the floor that open for money. ZoneControllerView lists a level's
 * barriers, ZoneController makes one BlockedArea for each, and Zone presents them to the cafe as
 * an area. Price, payment and saved state are handled by AUnlockable, to which BlockedArea adds
 * the barrier. Zone passes on the controller's list, so code that looks for an IUnlockableHolder
 * among the areas finds the zones too.
 */
#pragma once

#include "Game/Core/Cafe/Area.h"

namespace cafe
{

class IZoneView : public virtual IUnlockableView
{
};

/// A part of the floor that is shut off until it is paid for.
class ABaseZoneView final : public BaseUnlockableView, public virtual IZoneView
{
public:
    void Describe(Fields& fields) override;

    bool IsVisibleWhileLocked() const override { return true; }
    /// Reports the tutorial action, if there is one, and shrinks the barrier away.
    void Unlock();

private:
    Ref<SceneObject> _blockObject;
    std::string _actionKey;
};

class IBlockedArea : public virtual IUnlockable
{
public:
    virtual ABaseZoneView& View() const = 0;
};

class BlockedArea final : public AUnlockable, public virtual IBlockedArea
{
public:
    BlockedArea(ABaseZoneView& view, IUnlockData& unlockData, IMoneyService& moneyService);

    ABaseZoneView& View() const override { return *_view; }
    void Unlock() override;

private:
    // The base holds the same view only as an IUnlockableView, through which the barrier cannot be
    // reached.
    Ref<ABaseZoneView> _view;
};

class ZoneControllerView final : public AUnlockableAreaView
{
public:
    void Describe(Fields& fields) override;

    // Their order pairs them with the saved records, so rearranging the list would give a zone the
    // state of another.
    std::vector<Ref<ABaseZoneView>> ZoneViews;
};

class IZoneController : public virtual IAreaResponsibilityController, public virtual IUnlockableHolder
{
public:
    virtual const std::vector<Ref<IBlockedArea>>& Zones() const = 0;
};

class ZoneController final : public AUnlockableAreaController<BlockedArea>, public virtual IZoneController
{
public:
    ZoneController(ZoneControllerView& view, IUnlockDataHandler& unlockDataHandler, IMoneyService& moneyService);

    const std::vector<Ref<IBlockedArea>>& Zones() const override { return _zones; }
    void AddNewZone(BlockedArea& zone) { _zones.emplace_back(zone); }

private:
    std::vector<Ref<IBlockedArea>> _zones;
};

class IZone : public virtual IAreaResponsibilityCafe, public virtual IUnlockableHolder
{
public:
    virtual IZoneController& Controller() const = 0;
};

/// The area that holds the level's blocked zones.
class Zone final : public virtual IZone, public Owner
{
public:
    // Keeps a plain reference, so the controller has to outlive the zone.
    explicit Zone(IZoneController& controller) : _controller(controller) {}

    IZoneController& Controller() const override { return _controller; }
    const UnlockableList& Unblockables() const override { return _controller.Unblockables(); }

private:
    IZoneController& _controller;
};

} // namespace cafe
