/*
 * Edits one line of text from the input system's typed text and keys. BeginEditing restarts _edit,
 * and the subscriptions, the caret's blinking and the request for text all hang on it, so ending
 * that lifetime undoes them together. Type and Erase build a whole new string and pass it to
 * SetText, which stores it, refreshes the view through Show and raises OnValueChanged.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Input/Input.h"
#include "Engine/Reactive/Timers.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Markup.h"

namespace cafe
{

REGISTER_TYPE(TextInput);

namespace
{

constexpr float BlinkSeconds = 0.5f;

bool IsPrintable(char32_t code)
{
    // Leaves out the control codes, both below the space and from 0x7f to 0x9f.
    return code >= U' ' && (code < U'\x7f' || code >= U'\xa0');
}

} // namespace

void TextInput::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields.Add("Text", _text);
    fields.Add("Label", _label);
    fields.Add("Placeholder", _placeholder);
    fields.Add("Caret", _caret);
    DESCRIBE(fields, CharacterLimit, WholeNumber);
}

void TextInput::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    Show();
    OnValueChanged.Raise(std::string(_text));
}

void TextInput::Operate(const PointerEvent& event)
{
    if (event.action == PointerAction::Click)
        BeginEditing();
}

void TextInput::BeginEditing()
{
    if (IsEditing() || !IsRunning())
        return;
    Input& input = Input::Get();
    _edit.Restart(WhileEnabled());
    input.WantsText.Set(true);
    _editing = OnEnd(_edit, [input = Ref(input)] {
        if (input)
            input->WantsText.Set(false);
    });

    input.OnText.Subscribe(_edit, [this](const std::string& typed) { Type(typed); });
    input.OnKey.Subscribe(_edit, [this](EditKey key) { key == EditKey::Enter ? EndEditing() : Erase(); });
    input.OnFingerDown.Subscribe(_edit, [this](const Touch& touch) {
        if (Ui::ObjectAt(touch.position) != &Object())
            EndEditing();
    });
    if (_caret)
        Every(BlinkSeconds, Clock::Real).Subscribe(_edit, [this] { _caret->SetActive(!_caret->IsActive()); });
    Show();
}

void TextInput::EndEditing()
{
    if (!IsEditing())
        return;
    // Ended before Show, which asks IsEditing whether to hide the caret and bring back the
    // placeholder.
    _edit.End();
    Show();
    OnEndEdit.Raise(std::string(_text));
}

void TextInput::Type(std::string_view typed)
{
    std::string text = _text;
    // Counts characters, not bytes, to match CharacterLimit.
    auto length = std::ssize(ReadMarkup(text, false));
    for (const StyledCharacter& character : ReadMarkup(typed, false))
    {
        const char32_t code = character.code;
        // With WholeNumber, 12-3 typed into an empty field becomes 123, as text is no longer empty
        // at the minus.
        const bool partOfNumber = (code >= U'0' && code <= U'9') || (code == U'-' && text.empty());
        if ((CharacterLimit > 0 && length >= CharacterLimit) || !(WholeNumber ? partOfNumber : IsPrintable(code)))
            continue;
        AppendUtf8(text, code);
        ++length;
    }
    SetText(text);
}

void TextInput::Erase()
{
    const std::vector<StyledCharacter> characters = ReadMarkup(_text, false);
    std::string text;
    // Stopping one short drops the last character whole, however many bytes it has; empty text
    // stays empty.
    for (std::size_t i = 0; i + 1 < characters.size(); ++i)
        AppendUtf8(text, characters[i].code);
    SetText(text);
}

void TextInput::Show()
{
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !IsEditing());
    if (!_label)
        return;
    _label->RichText = false;
    _label->SetText(_text);
    if (!_caret)
        return;
    _caret->SetActive(IsEditing());
    // Comes after the label's SetText, since the caret goes to the end of the new text.
    if (IsEditing())
        _caret->SetLocalPosition(Vec3(_label->EndOfText(), 0));
}

} // namespace cafe
