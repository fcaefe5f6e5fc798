#pragma once

#include "Engine/Ui/Ui.h"

namespace cafe
{

/// One level's card on the levels screen.
class LevelGridElementView final : public Component
{
public:
    void Describe(Fields& fields) override
    {
        DESCRIBE(fields, button, text, _blocker, procent, _preview, _completedMark);
    }

    Button& GetButton() const { return *button; }
    Label& Text() const { return *text; }
    void SetPreview(Ref<Texture> picture) { _preview->SetSprite(std::move(picture)); }
    /// `value` is the level's progress, from 0 to 1.
    void UpdateSlidervalue(float value, bool isBlocked, bool isCompleted);

private:
    Ref<Button> button;
    Ref<Label> text;
    Ref<SceneObject> _blocker;
    Ref<Label> procent;
    Ref<Image> _preview;
    Ref<SceneObject> _completedMark;
};

} // namespace cafe
