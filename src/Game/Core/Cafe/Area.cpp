/*
 * Names an unlockable area's configuration fields and loads its records. The save key and the buy
 * price both follow the level passed in, not the view's own Level.
 */
#include "Game/Core/Cafe/Area.h"

#include "Game/Core/SaveManager/SaveConfiguration.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{

void AUnlockableAreaView::Describe(Fields& fields)
{
    DESCRIBE(fields, UnlockConfig, SaveConf, priceConfig, Level);
}

std::unique_ptr<SaveUnlockData> AUnlockableAreaView::LoadRecords(IUnlockDataHandler& handler, int level,
                                                                 int count) const
{
    return handler.LoadData(SaveConf->KeyFor(level), count, UnlockConfig.Get(), priceConfig->BuyPriceAt(level));
}

} // namespace cafe
