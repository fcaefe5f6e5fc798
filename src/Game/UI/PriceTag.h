#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Label;

/// The face of a buy button: a coin and a price, or a word in their place.
class PriceTag final : public Component
{
public:
    void Describe(Fields& fields) override;

    void ShowPrice(int price) const;
    void ShowTerm(std::string_view term) const;

private:
    Ref<SceneObject> _coin;
    Ref<Label> _caption;
};

} // namespace cafe
