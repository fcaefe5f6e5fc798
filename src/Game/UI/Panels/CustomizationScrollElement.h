#pragma once

#include "Game/Core/Style/CustomizeCafeConfig.h"

namespace cafe
{

class Button;
class Image;
class PriceTag;

/// The card of a kitchen or hall style: a piece of its wall and floor, and its price until it is owned.
class CustomizationScrollElement final : public Component
{
public:
    using OnClick = std::function<void(std::string_view name, CustomizationScrollElement* card)>;

    void Describe(Fields& fields) override;

    void InitThis(const RoomStyle& style, OnClick onClick, bool isOpen);
    void Unlock() const;

private:
    Ref<Image> _previewImage;
    Ref<Image> _floorImage;
    Ref<Button> _applyBtn;
    Ref<PriceTag> _cost;
};

} // namespace cafe
