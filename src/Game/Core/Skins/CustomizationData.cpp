/*
 * Describes the stored fields of hats, transports and the whole wardrobe, checks a transport when
 * it loads, finds an item's price for a level, and joins the three lists into one catalogue.
 */
#include "Game/Core/Skins/CustomizationData.h"

#include "Game/Core/Updates/TableLookup.h"
#include "Game/Pets/PetData.h"

namespace cafe
{

REGISTER_TYPE(HatConfig);
REGISTER_TYPE(HatConfigDatabase);
REGISTER_TYPE(ActorTransportConfig);
REGISTER_TYPE(ActorTransportDatabase);
REGISTER_TYPE(AllCustomizationConfig);

void ICustomizationData::Describe(Fields& fields)
{
    DESCRIBE(fields, Name, PricePerLevel, PriceType, Type);
}

int ICustomizationData::PriceAt(int level) const
{
    return RowAt(*this, PricePerLevel, level);
}

void HatConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, HatPfb, Offset, Scale);
    ICustomizationData::Describe(fields);
}

void ActorTransportConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, TransportPfb, Offsets);
    ICustomizationData::Describe(fields);
}

void ActorTransportConfig::OnLoaded()
{
    // `Model()` takes the first template without looking, so an empty list is refused here. The
    // counts must match because each template has its own offset: two skates with a single offset
    // throw.
    if (TransportPfb.empty() || TransportPfb.size() != Offsets.size())
        throw DataError("a transport needs its templates, and an offset for each");
}

void AllCustomizationConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, _hats, _pets, _tran);
}

CustomizationList AllCustomizationConfig::GetData() const
{
    CustomizationList all(_hats.begin(), _hats.end());
    // The order of the three blocks is kept by every search that takes the first match.
    all.insert(all.end(), _pets.begin(), _pets.end());
    all.insert(all.end(), _tran.begin(), _tran.end());
    return all;
}

} // namespace cafe
