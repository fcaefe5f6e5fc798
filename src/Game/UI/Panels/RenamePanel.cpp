/*
 * Holds edits to the cafe's name and colour as a draft until the player confirms them. Opening the
 * panel loads the stored pair and empties the draft; typing and swatch clicks fill it, and the
 * confirm button passes it to the name record. An edit that was never made travels as an empty
 * optional.
 */
#include "Game/UI/Panels/RenamePanel.h"

#include "Engine/Ui/Ui.h"
#include "Game/Screens/MainGameModeScreen.h"

namespace cafe
{

REGISTER_TYPE(ColorValidator);
REGISTER_TYPE(RenamePanel);

void ColorValidator::Describe(Fields& fields)
{
    DESCRIBE(fields, _targetColorImg, _btn, _color);
}

void ColorValidator::OnLoaded()
{
    _targetColorImg->SetColor(_color);
}

Stream<> ColorValidator::OnColorPick() const
{
    return _btn->OnClick();
}

void RenamePanel::Describe(Fields& fields)
{
    ABaseUIPanel::Describe(fields);
    DESCRIBE(fields, _InputField, _confirmBtn, _color, _gameModeScreen, _colors);
}

void RenamePanel::Init(OpenPanel openPanel)
{
    ABaseUIPanel::Init(std::move(openPanel));
    _nameData.emplace(_gameModeScreen->GetSaveService(), _color);
    for (const auto& swatch : _colors)
        swatch->OnColorPick().Subscribe(*this, [this, swatch] { PickColor(swatch->GetColor()); });
    // Saving comes first, while the draft still belongs to this opening; the next OnEnable
    // discards whatever is left.
    _confirmBtn->OnClick().Subscribe(*this, [this] {
        Save();
        Hide();
    });
}

void RenamePanel::OnEnable()
{
    const NameData saved = _nameData.value().Load();
    _InputField->SetText(saved.name);
    _InputField->GetLabel().SetColor(saved.color);
    _typedName.reset();
    _pickedColor.reset();
    _InputField->OnValueChanged.Subscribe(WhileEnabled(), [this](const std::string& text) { _typedName = text; });
}

void RenamePanel::PickColor(Color color)
{
    _pickedColor = color;
    _InputField->GetLabel().SetColor(color);
}

// Each exchange hands over an edit and leaves its field empty, so a second call without new edits
// passes two empty optionals.
void RenamePanel::Save()
{
    _nameData.value().Change(std::exchange(_typedName, {}), std::exchange(_pickedColor, {}));
}

} // namespace cafe
