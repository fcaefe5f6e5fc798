/*
 * Keeps the owned and chosen room styles in one save record, and moves between the kitchen and
 * hall lists with an animated highlight. Init loads the record, applies both chosen styles and
 * only then builds the cards. A card's click takes the same route as that first application: find
 * the style, own it or pay for it, apply it, store the choice. The cafe's name goes through a
 * separate record and is stored on each change of the text.
 */
#include "Game/UI/Panels/StyleCustomPanel.h"

#include "Game/Common/Extensions/SceneObjectExtensions.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Style/CustomizationHandler.h"
#include "Game/Screens/MainGameModeScreen.h"
#include "Game/UI/Tabs.h"

namespace cafe
{
namespace
{

/// For stretching over both tabs, and again for shrinking to the new one.
constexpr float HighlightTime = 0.15f;

// Gives a pointer into the list itself, valid only while that vector is not altered, or null for
// an unknown name. Of duplicate names the first wins.
template <class Style> const Style* FindStyle(const std::vector<Style>& styles, std::string_view name)
{
    const auto style = std::ranges::find(styles, name, &Style::Name);
    return style == styles.end() ? nullptr : &*style;
}

// An entry that is present but false counts as not owned. Using find also keeps a mere question
// from inserting an entry.
bool IsOwned(const RoomStyle& style, const StyleSaveData::Ownership& owned)
{
    const auto entry = owned.find(style.Name);
    return entry != owned.end() && entry->second;
}

/// Choosing a style buys it, and a damaged record must not spend the player's money.
std::string OwnedOrDefault(const std::string& name, const StyleSaveData::Ownership& owned)
{
    return owned.contains(name) && owned.at(name) ? name : std::string(CustomizeCafeConfig::DefaultStyle);
}

} // namespace

REGISTER_TYPE(StyleCustomPanel);

void StyleCustomPanel::Describe(Fields& fields)
{
    ABaseUIPanel::Describe(fields);
    DESCRIBE(fields, _kitchenScroll, _hallScroll, _hallButton, _kitchenButton, _pref, _cafeConfig, _bgImage);
    DESCRIBE(fields, _gameMode, _InputField, _color);
}

void StyleCustomPanel::Init(OpenPanel openPanel)
{
    ABaseUIPanel::Init(std::move(openPanel));
    ISaveService& saveService = _gameMode->GetSaveService();
    _nameData.emplace(saveService, _color);

    // The record must be filled before the two calls below, since they check ownership in it and
    // write it back.
    if (!saveService.TryLoad(StyleSaveData::Key, _savedData, true))
        _savedData = StyleSaveData::Initial(*_cafeConfig);
    SetKitchenCustom(OwnedOrDefault(_savedData.KitchenTargetName, _savedData.KitchenData));
    SetHallCustom(OwnedOrDefault(_savedData.HallaTargetName, _savedData.HallData));

    _hallButton->OnClick().Subscribe(*this, [this] { OpenHall(); });
    _kitchenButton->OnClick().Subscribe(*this, [this] { OpenKitchen(); });
    // Measured once, before any animation has resized or moved the highlight, so that an
    // interrupted move cannot change the size and offset that later moves return to.
    _defaultSize = _bgImage->OwnSize();
    _defaultSizeParent = _bgImage->Object().Parent()->Get<UiRect>().OwnSize();
    _defaultOffset = std::abs(_bgImage->AnchoredPosition().x);

    // The cards are built last because each takes its open or locked look from the ownership map
    // at this moment; later purchases reach a card through Unlock.
    FillList(*_kitchenScroll, _cafeConfig->kitchenDatas, _savedData.KitchenData,
             std::bind_front(&StyleCustomPanel::SetKitchenCustom, this));
    FillList(*_hallScroll, _cafeConfig->hallDatas, _savedData.HallData,
             std::bind_front(&StyleCustomPanel::SetHallCustom, this));
}

void StyleCustomPanel::OnEnable()
{
    const NameData saved = _nameData.value().Load();
    _InputField->SetText(saved.name);
    _InputField->GetLabel().SetColor(saved.color);
    _InputField->OnValueChanged.Subscribe(WhileEnabled(), [this](const std::string& text) {
        Log::Error("{}", text);
        SaveCafeName();
    });
}

// Existing children of the list are destroyed before one card is cloned per style, in the order of
// the config.
template <class Style>
void StyleCustomPanel::FillList(ScrollView& list, const std::vector<Style>& styles,
                                const StyleSaveData::Ownership& owned,
                                const CustomizationScrollElement::OnClick& onClick) const
{
    SceneObject& content = list.Content().Object();
    DestroyChildren(content);
    for (const Style& style : styles)
        Clone(*_pref, &content).InitThis(style, onClick, IsOwned(style, owned));
}

void StyleCustomPanel::SetKitchenCustom(std::string_view name, CustomizationScrollElement* card)
{
    const KitchenData* style = FindStyle(_cafeConfig->kitchenDatas, name);
    if (!style || !TryOwn(*style, _savedData.KitchenData, card))
        return;
    _cafeConfig->ApplyToKitchen(*style);
    _savedData.KitchenTargetName = style->Name;
    Save();
}

void StyleCustomPanel::SetHallCustom(std::string_view name, CustomizationScrollElement* card)
{
    const HallData* style = FindStyle(_cafeConfig->hallDatas, name);
    if (!style || !TryOwn(*style, _savedData.HallData, card))
        return;
    // Raised for the hall only, once ownership is settled and before the config applies the style.
    CustomizationHandler::OnChangeStyle.Raise(style->Name);
    _cafeConfig->ApplyToHall(*style);
    _savedData.HallaTargetName = style->Name;
    Save();
}

// Returns true if the style is already owned or has just been paid for. The map must be one of
// those in _savedData: this only marks the entry, and the caller's Save stores it. The card is
// null when the call comes from Init.
bool StyleCustomPanel::TryOwn(const RoomStyle& style, StyleSaveData::Ownership& owned,
                              const CustomizationScrollElement* card) const
{
    if (IsOwned(style, owned))
        return true;
    // Payment precedes the mark, so a refusal leaves the map and the card as they were.
    if (!_gameMode->GetMoneyService().TryMinusMoneyAndForcaSave(style.Price))
        return false;
    owned[style.Name] = true;
    if (card)
        card->Unlock();
    return true;
}

void StyleCustomPanel::OpenTab(bool kitchen)
{
    // The exchange stores the new tab and yields the old one, so pressing the open tab again
    // neither restarts the animation nor rewinds the lists.
    if (std::exchange(_kitchenOpen, kitchen) == kitchen)
        return;
    // The earlier move is ended along with its tweens; otherwise it could resume after its first
    // stretch and shift the highlight during the new one.
    _highlightMove.Restart(*this);
    Tweens::KillAll(*_bgImage);
    MoveHighlight().Detach().Until(_highlightMove);

    Tabs::Rewind(*_kitchenScroll);
    Tabs::Rewind(*_hallScroll);
    _kitchenScroll->Object().SetActive(kitchen);
    _hallScroll->Object().SetActive(!kitchen);
}

// Stretches to the parent's size, then shrinks towards the chosen side, 0.15 s each way and 0.3 s
// together. The pivot changes between the two, so the shrinking keeps the left edge still for the
// kitchen and the right edge for the hall.
Task<> StyleCustomPanel::MoveHighlight()
{
    co_await Tweens::Resize(*_bgImage, _defaultSizeParent, HighlightTime);
    _bgImage->SetPivot(PointOf(_kitchenOpen ? Anchor::Left : Anchor::Right));
    // The offset is stored without its sign: with 120, the kitchen gets x = -120 and the hall x =
    // 120.
    _bgImage->SetAnchoredPosition({_kitchenOpen ? -_defaultOffset : _defaultOffset, 0});
    Tweens::Resize(*_bgImage, _defaultSize, HighlightTime);
}

void StyleCustomPanel::Save() const
{
    _gameMode->GetSaveService().Save(_savedData, StyleSaveData::Key, true);
}

void StyleCustomPanel::SaveCafeName() const
{
    _nameData.value().Change(_InputField->Text(), std::nullopt);
}

} // namespace cafe
