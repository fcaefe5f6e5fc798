/*
 * Builds a sign out of cloned letter models, with one child object per line of text. A name change
 * sets the text and colour, throws the old letters away, lays out new ones and then gives them the
 * sign's own material. The layout methods share a pen position, _charXLocation and _charYLocation,
 * and work on the last entry of _lines, so a line must be open before a letter is added.
 */
#include "Game/Core/Props/TextGenerator3D.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Outline.h"
#include "Game/Common/Extensions/SceneObjectExtensions.h"

namespace cafe
{

REGISTER_TYPE(TextGenerator3D);

void TextGenerator3D::Describe(Fields& fields)
{
    DESCRIBE(fields, Text, characterSpacing, lineSpacing, yPerLine, maxCharsPerLine, spaceWidth, textColor, outline,
             linePrefab, models, maxWidth);
}

void TextGenerator3D::OnStart()
{
    OnCafeNameChanget.Subscribe(*this, [this](const std::string& name, Color color) { SetSignText(name, color); });
}

void TextGenerator3D::SetSignText(std::string value, Color color)
{
    textColor = color;
    Text = std::move(value);
    Generate();
    ApplyRendererSettings();
}

void TextGenerator3D::Reset()
{
    _lines.clear();
    _charXLocation = 0;
    _charYLocation = 0;
    DestroyChildren(Object());
}

void TextGenerator3D::Generate()
{
    Reset();
    OpenLine();

    int lineLength = 0;
    float widest = 0;
    for (const char character : Text)
    {
        const bool isLetter = character >= 'A' && character <= 'Z';
        if (!isLetter && character != ' ')
            continue;

        // The count includes the space itself, so with a limit of 10, nine letters and a space
        // already break the line, and that space adds no width.
        ++lineLength;
        if (isLetter)
            AddLetter(*models.at(character - 'A'));
        else if (lineLength < maxCharsPerLine)
            _charXLocation += spaceWidth;
        else
        {
            OpenLine();
            lineLength = 0;
        }

        Vec3 linePosition = _lines.back()->LocalPosition();
        // Shifting the line left by half its width centres it. The width includes the spacing
        // after the last letter.
        linePosition.x = -_charXLocation / 2;
        _lines.back()->SetLocalPosition(linePosition);
        widest = std::max(widest, _charXLocation);
    }

    Vec3 position = Object().LocalPosition();
    position.y = yPerLine * static_cast<float>(_lines.size());
    if (maxWidth > 0)
    {
        // It shrinks about the middle of the text, which lies half a line below the place that it would have.
        const float scale = maxWidth / std::max(widest, maxWidth);
        position.y = Lerp(-lineSpacing / 2, position.y, scale);
        // A width of 200 against a limit of 100 gives 0.5. A short name gives 1, which undoes the
        // shrink of an earlier long one.
        Object().SetLocalScale(Vec3(scale));
    }
    Object().SetLocalPosition(position);
}

void TextGenerator3D::OpenLine()
{
    _charXLocation = 0;
    _charYLocation -= lineSpacing;
    _lines.emplace_back(linePrefab->Clone(&Object()));
}

void TextGenerator3D::AddLetter(const SceneObject& model)
{
    const float width = 2 * model.Get<MeshRenderer>().LocalBounds().extents.x;
    // The model is placed by its centre: with a width of 10 and a spacing of 4, the first letter
    // sits at 5 and the next starts at 14.
    model.Clone(_lines.back().Get()).SetLocalPosition({_charXLocation + width / 2, _charYLocation, 0});
    _charXLocation += width + characterSpacing;
}

void TextGenerator3D::ApplyRendererSettings()
{
    const MeshRenderer& own = Object().Get<MeshRenderer>();
    own.Material->Color = textColor;
    for (const auto& line : _lines)
    {
        for (MeshRenderer* letter : line->FindAllInChildren<MeshRenderer>())
        {
            letter->Material = own.Material;
            letter->ReceiveShadows = own.ReceiveShadows;
        }
    }
    if (outline)
        outline->Refresh();
}

} // namespace cafe
