/*
 * Sets up the level's two cash registers and its tables, and answers which tables are free or in
 * use. Tables are paired with unlock records in the order of the view's list, so LoadRecords has
 * to come before the first NextRecord.
 */
#include "Game/Core/Cafe/Hall/CafeHall.h"

namespace cafe
{

REGISTER_TYPE(CafeHallControllerView);

void CafeHallControllerView::Describe(Fields& fields)
{
    AUnlockableAreaView::Describe(fields);
    DESCRIBE(fields, cashRegisterView, additionalView, cafeTableViews);
}

CafeHallController::CafeHallController(CafeHallControllerView& view, IUnlockDataHandler& unlockDataHandler,
                                       IMoneyService& moneyService, ISaveService& saveService)
{
    Log::Info("CafeHallController Inited");
    _cashRegisterController = Own<CashRegisterController>(*view.cashRegisterView, moneyService);
    _startAdittionalMoney =
        Own<CashRegisterController>(*view.additionalView, moneyService, *view.priceConfig, view.Level, saveService);

    LoadRecords(view, unlockDataHandler, view.Level, view.cafeTableViews.size());
    for (const auto& tableView : view.cafeTableViews)
        AddElement(*tableView, NextRecord(), moneyService);
}

ICafeTable* CafeHallController::TryGetFreeTable() const
{
    // The first match wins, so tables earlier in the list fill up first; null means that no
    // unlocked table is free.
    for (const auto& table : Elements())
    {
        if (table->IsUnlocked() && table->IsFree())
            return table.get();
    }
    return nullptr;
}

std::vector<Ref<ICafeTable>> CafeHallController::GetAllTables() const
{
    std::vector<Ref<ICafeTable>> occupied;
    for (const auto& table : Elements())
    {
        // Locked and free tables are left out, so the result holds just the ones in use.
        if (table->IsUnlocked() && !table->IsFree())
            occupied.emplace_back(*table);
    }
    return occupied;
}

} // namespace cafe
