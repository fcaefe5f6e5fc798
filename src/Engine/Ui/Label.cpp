/*
 * Shows fixed text or a term's translation, shaped to its rectangle and painted in overlapping
 * layers. Measuring, painting and reading go through Text(), which translates only when needed. A
 * change of text, term or language drops the cached translation and, if the label has been
 * measured, asks for a new layout. Two shaped blocks are kept apart so that measuring does not
 * disturb what is painted.
 */
#include "Engine/Ui/Label.h"

#include "Engine/Localisation/Localisation.h"
#include "Engine/Ui/TextBlock.h"
#include "Engine/Ui/UiPainter.h"

#include <limits>

namespace cafe
{

REGISTER_TYPE(Label);

namespace
{

/// The typeface is thin for a small screen, so every glyph is fattened by this share of an em.
constexpr float Weight = 0.016f;
/// A dark outline eats into the letters, so they take back this share of it.
constexpr float OutlineGivenBack = 0.16f;

} // namespace

// Defined here because the header only declares TextBlock, and deleting the blocks needs its full
// type.
Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Add("Text", _text);
    fields.Add("Term", _term);
    DESCRIBE(fields, FontSize, MinScale, Align, Wrap, RichText, Outline, Shadow, OutlineColor);
}

void Label::OnEnable()
{
    if (_term.empty())
        return;
    // The language may have changed while the label was disabled and not subscribed.
    _translated = false;
    Localisation::Get().OnChanged.Subscribe(WhileEnabled(), [this] { Changed(); });
}

const std::string& Label::Text() const
{
    // While the label is not running, nothing reports a change of language, so the term is
    // translated again on each call.
    if (!_term.empty() && !(_translated && IsRunning()))
    {
        _text = Translate(_term);
        _translated = true;
    }
    return _text;
}

void Label::SetText(std::string_view text)
{
    // With a term set, even equal text must go through, since the term has to be dropped.
    if (_term.empty() && text == _text)
        return;
    _text = text;
    _term.clear();
    Changed();
}

void Label::SetTerm(std::string_view term)
{
    _term = term;
    _text.clear();
    Changed();
    if (IsRunning())
    {
        // The lifetime starts afresh before OnEnable subscribes again, so that subscriptions do
        // not pile up with each new term.
        WhileEnabled().Restart(*this);
        OnEnable();
    }
}

void Label::Changed()
{
    _translated = false;
    // The natural block exists only once Measure has run; before that, no layout has depended on
    // this text.
    if (_natural)
        InvalidateLayout();
}

std::string Label::PlainText() const
{
    std::string plain;
    for (const StyledCharacter& character : ReadMarkup(Text(), RichText))
        AppendUtf8(plain, character.code);
    return plain;
}

const TextBlock& Label::Shape(std::unique_ptr<TextBlock>& block, Vec2 room)
{
    if (!block)
        block = std::make_unique<TextBlock>();
    // The settings are public fields that can change without notice, so they are handed over on
    // every use.
    block->Set(Text(), {room, FontSize, MinScale, Wrap, RichText});
    return *block;
}

Vec2 Label::Measure(float widthLimit)
{
    // Unlimited height leaves only the width to make the text wrap or shrink.
    return Shape(_natural, {widthLimit, std::numeric_limits<float>::max()}).Size();
}

bool Label::Fits()
{
    return Shape(_shaped, LocalArea().Size()).Fits();
}

Vec2 Label::EndOfText()
{
    const Rect area = LocalArea();
    // Nothing is drawn; the walk is made for the pen position that it returns.
    return Shape(_shaped, area.Size()).ForEachGlyph(area, PointOf(Align), [](auto&&...) {});
}

void Label::Paint(UiPainter& painter, const Rect& area)
{
    const TextBlock& block = Shape(_shaped, area.Size());
    const float alpha = painter.Tinted(GetColor()).a;
    if (alpha <= 0)
        return;

    // Fattening and drop are shares of an em. With a font size of 48 and a character at 50%, an em
    // is 24, so a drop of 0.1 moves the glyph down by 2.4.
    const auto paintLayer = [&](float fattening, float drop, auto colorOf) {
        block.ForEachGlyph(area, PointOf(Align), [&](Font::Glyph& glyph, const StyledCharacter& character, Vec2 pen) {
            Font::Get().Render(glyph);
            if (!glyph.picture)
                return;
            const float em = block.FontSize() * character.size;
            pen.y -= drop * em;
            painter.Batch().AddRect({glyph.picture.get(), colorOf(character), Font::Threshold(Weight + fattening)},
                                    {pen + glyph.box.min * em, pen + glyph.box.max * em});
        });
    };
    // The layers overlap, so those behind fade sooner: a fading label does not turn dark.
    const auto behind = [&](const StyledCharacter&) { return OutlineColor.WithAlpha(OutlineColor.a * alpha * alpha); };
    // Painted from back to front: shadow, outline, letters. The shadow is as fat as the outline,
    // so it matches the outlined shape.
    if (Shadow > 0)
        paintLayer(Outline, Shadow, behind);
    if (Outline > 0)
        paintLayer(Outline, 0, behind);
    paintLayer(Outline * OutlineGivenBack, 0, [&](const StyledCharacter& character) {
        // A colour from markup replaces the label's but is still multiplied by its alpha, so
        // coloured words fade along with the rest.
        const auto& own = character.color;
        return painter.Tinted(own ? own->WithAlpha(own->a * GetColor().a) : GetColor());
    });
}

} // namespace cafe
