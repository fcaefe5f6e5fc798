#pragma once

#include "Game/Core/Skins/CustomizationData.h"

namespace cafe
{

class Button;
class Image;
class PriceTag;

/// The card of one wardrobe item: its picture, and the one button that fits its state.
class HatScrollElement final : public Component
{
public:
    using Action = std::function<void(HatScrollElement& card)>;

    void Describe(Fields& fields) override;

    void Init(const ICustomizationData& data, Action buyAction, Action equipAction, Action unEquipAction, bool isUnlock,
              int currentLevel);
    const ICustomizationData& Item() const { return *_item; }

    void UpdateView();
    void Unlock();
    void Equip();
    void UnEquip();

private:
    void Bind(Button& button, Action action);

    Ref<Button> _buyBtn;
    Ref<Button> _equipBtn;
    Ref<Button> _unEquipBtn;
    Ref<PriceTag> _price;
    Ref<Image> _preview;
    Ref<SceneObject> _wornMark;

    Ref<const ICustomizationData> _item;
    bool _isUnlock = false;
    bool _isEquip = false;
};

} // namespace cafe
