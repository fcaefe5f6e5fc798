#pragma once

#include "Game/Common/View.h"
#include "Game/Core/Cafe/Unlocking/Unlockable.h"

namespace cafe
{

// Every area of the cafe has three pieces: a thin object in the cafe's list, the controller that it forwards to, and
// a scene view that holds the configuration.

class SaveNameConfig;
class UpgradePriceConfig;

class IAreaResponsibilityCafe : public virtual Interface
{
};

class IAreaResponsibilityController : public virtual Interface
{
};

class IAreaResponsibilityBaseViewController : public virtual IView
{
};

class AreaResponsibilityBaseViewController : public View, public virtual IAreaResponsibilityBaseViewController
{
};

/// The view of an area whose elements are bought one by one.
class AUnlockableAreaView : public AreaResponsibilityBaseViewController
{
public:
    void Describe(Fields& fields) override;

    /// The area's records on a level. New ones cost that level's buy price.
    std::unique_ptr<SaveUnlockData> LoadRecords(IUnlockDataHandler& handler, int level, int count) const;

    Ref<cafe::UnlockConfig> UnlockConfig;
    Ref<SaveNameConfig> SaveConf;
    Ref<UpgradePriceConfig> priceConfig;
    /// The number of the level that this scene is, from 1.
    int Level = 1;
};

/// The controller of such an area: it owns the unlock records and one `Element` for each of them.
///
///     LoadRecords(view, unlockDataHandler, view.Level, view.cafeTableViews.size());
///     for (const auto& tableView : view.cafeTableViews)
///         AddElement(*tableView, NextRecord(), moneyService);
template <class Element> class AUnlockableAreaController : public virtual IUnlockableHolder, public Owner
{
public:
    const UnlockableList& Unblockables() const final { return _unlockables; }

protected:
    void LoadRecords(const AUnlockableAreaView& view, IUnlockDataHandler& handler, int level, std::size_t count)
    {
        _records = view.LoadRecords(handler, level, static_cast<int>(count));
    }

    /// The record of the element that is added next.
    IUnlockData& NextRecord() const { return _records->UnlockDatas.at(_elements.size()); }

    template <class... Arguments> Element& AddElement(Arguments&&... arguments)
    {
        Element& element = *_elements.emplace_back(Own<Element>(std::forward<Arguments>(arguments)...));
        _unlockables.emplace_back(element);
        return element;
    }

    const std::vector<Owned<Element>>& Elements() const { return _elements; }

private:
    std::unique_ptr<SaveUnlockData> _records;
    std::vector<Owned<Element>> _elements;
    UnlockableList _unlockables;
};

} // namespace cafe
