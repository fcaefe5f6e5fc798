/*
 * Switches a button's face between price and word; each call sets both coin and caption, so no
 * earlier state shows through.
 */
#include "Game/UI/PriceTag.h"

#include "Engine/Ui/Ui.h"

namespace cafe
{

REGISTER_TYPE(PriceTag);

void PriceTag::Describe(Fields& fields)
{
    DESCRIBE(fields, _coin, _caption);
}

void PriceTag::ShowPrice(int price) const
{
    _coin->SetActive(true);
    _caption->SetText(std::to_string(price));
}

void PriceTag::ShowTerm(std::string_view term) const
{
    _coin->SetActive(false);
    _caption->SetTerm(term);
}

} // namespace cafe
