#pragma once

#include "Game/Core/Style/CafeNameRecord.h"
#include "Game/UI/Panels/ABaseUIPanel.h"

namespace cafe
{

class Image;
class MainGameModeScreen;
class TextInput;

/// A colour swatch.
class ColorValidator final : public Component
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Stream<> OnColorPick() const;
    Color GetColor() const { return _color; }

private:
    Ref<Image> _targetColorImg;
    Ref<Button> _btn;
    Color _color;
};

/// The cafe's name and its colour. Nothing changes until the player confirms.
class RenamePanel final : public ABaseUIPanel
{
public:
    void Describe(Fields& fields) override;
    void Init(OpenPanel openPanel) override;

    /// Stores what the player has edited since the panel was opened.
    void Save();

private:
    void OnEnable() override;
    void PickColor(Color color);

    Ref<TextInput> _InputField;
    Ref<Button> _confirmBtn;
    /// Of a cafe that has no name yet.
    Color _color;
    Ref<MainGameModeScreen> _gameModeScreen;
    std::vector<Ref<ColorValidator>> _colors;

    std::optional<CafeNameRecord> _nameData;
    std::optional<std::string> _typedName;
    std::optional<Color> _pickedColor;
};

} // namespace cafe
