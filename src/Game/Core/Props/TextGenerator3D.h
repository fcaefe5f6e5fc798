#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Outline;

/// Spells the cafe's name in solid letters, which take their material from the renderer on the sign's own object.
/// Characters other than A to Z and the space are passed over. Lengths are in the sign's local units.
class TextGenerator3D final : public Component
{
public:
    /// Raised with the upper-cased name and its colour.
    static inline Event<std::string, Color> OnCafeNameChanget;

    void Describe(Fields& fields) override;

    void SetSignText(std::string value, Color color);
    Color GetColor() const { return textColor; }
    /// Takes the letters down.
    void Reset();

    std::string Text = "TAMKO CAFE";
    float characterSpacing = 4;
    float lineSpacing = 22;
    /// How far the whole sign rises for each line.
    float yPerLine = 0.5f;
    /// A line breaks at the first space once it is this long.
    int maxCharsPerLine = 10;
    float spaceWidth = 8;
    /// A sign whose longest line is wider shrinks to fit. 0 for no limit.
    float maxWidth = 0;
    Color textColor;
    Ref<Outline> outline;
    Ref<SceneObject> linePrefab;
    /// A to Z.
    std::vector<Ref<SceneObject>> models;

private:
    void OnStart() override;
    void Generate();
    void OpenLine();
    void AddLetter(const SceneObject& model);
    void ApplyRendererSettings();

    float _charXLocation = 0;
    float _charYLocation = 0;
    std::vector<Ref<SceneObject>> _lines;
};

} // namespace cafe
