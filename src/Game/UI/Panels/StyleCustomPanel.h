#pragma once

#include "Game/Core/Style/CafeNameRecord.h"
#include "Game/UI/Panels/ABaseUIPanel.h"
#include "Game/UI/Panels/CustomizationScrollElement.h"

namespace cafe
{

class MainGameModeScreen;
class ScrollView;
class TextInput;
class UiRect;

/// Sells and applies the styles of the kitchen and the hall, and renames the cafe as the player types. It is also what
/// gives a level its saved styles, whenever the main screen comes up.
class StyleCustomPanel final : public ABaseUIPanel
{
public:
    void Describe(Fields& fields) override;
    void Init(OpenPanel openPanel) override;

    /// Both buy the style first if it is not owned. An unknown name, or too little money, changes nothing.
    void SetKitchenCustom(std::string_view name, CustomizationScrollElement* card = nullptr);
    void SetHallCustom(std::string_view name, CustomizationScrollElement* card = nullptr);

    void OpenKitchen() { OpenTab(true); }
    void OpenHall() { OpenTab(false); }

    void Save() const;
    void SaveCafeName() const;

private:
    void OnEnable() override;

    template <class Style>
    void FillList(ScrollView& list, const std::vector<Style>& styles, const StyleSaveData::Ownership& owned,
                  const CustomizationScrollElement::OnClick& onClick) const;
    bool TryOwn(const RoomStyle& style, StyleSaveData::Ownership& owned, const CustomizationScrollElement* card) const;
    void OpenTab(bool kitchen);
    Task<> MoveHighlight();

    Ref<ScrollView> _kitchenScroll;
    Ref<ScrollView> _hallScroll;
    Ref<Button> _hallButton;
    Ref<Button> _kitchenButton;
    Ref<CustomizationScrollElement> _pref;
    Ref<CustomizeCafeConfig> _cafeConfig;
    /// The highlight behind the open tab's caption.
    Ref<UiRect> _bgImage;
    Ref<MainGameModeScreen> _gameMode;
    Ref<TextInput> _InputField;
    /// Of a cafe that has no name yet.
    Color _color;

    bool _kitchenOpen = true;
    Vec2 _defaultSize;
    Vec2 _defaultSizeParent;
    float _defaultOffset = 0;
    Lifetime _highlightMove;
    StyleSaveData _savedData;
    std::optional<CafeNameRecord> _nameData;
};

} // namespace cafe
