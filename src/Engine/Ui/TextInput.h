#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Label.h"

namespace cafe
{

/// One line that the player types, shown by its "Label". A tap starts the editing; Enter or a touch elsewhere ends it.
class TextInput final : public Control
{
public:
    TextInput() { PressedScale = 1; }

    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    /// Taken as it is: the limits below are for typing.
    void SetText(std::string_view text);

    Label& GetLabel() const { return *_label; }

    bool IsEditing() const { return _editing.IsActive(); }
    void BeginEditing();
    void EndEditing();

    /// In characters; 0 for no limit.
    int CharacterLimit = 0;
    /// Takes only digits, after an optional minus.
    bool WholeNumber = false;

    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

protected:
    void OnEnable() override { Show(); }
    void Operate(const PointerEvent& event) override;

private:
    void Type(std::string_view typed);
    void Erase();
    void Show();

    std::string _text;
    Ref<Label> _label;
    /// Active while there is no text.
    Ref<SceneObject> _placeholder;
    /// A child of the label.
    Ref<SceneObject> _caret;
    Lifetime _edit;
    Subscription _editing;
};

} // namespace cafe
