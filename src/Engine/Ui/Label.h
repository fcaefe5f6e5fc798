#pragma once

#include "Engine/Ui/Graphic.h"

namespace cafe
{

class TextBlock;

/// Text. It wraps at spaces and shrinks until it fits its rectangle. Rich text knows <color=#rrggbb>, <size=80%> and
/// <br>. With a "Term" it shows that term's translation, in whatever language is chosen.
class Label final : public Graphic
{
public:
    Label();
    ~Label() override;

    void Describe(Fields& fields) override;
    void Paint(UiPainter& painter, const Rect& area) override;
    Vec2 Measure(float widthLimit) override;

    const std::string& Text() const;
    /// Also stops it following a term.
    void SetText(std::string_view text);
    const std::string& Term() const { return _term; }
    void SetTerm(std::string_view term);
    /// The text as it is read, without markup.
    std::string PlainText() const;
    /// False when it sticks out of its rectangle even at its smallest size.
    bool Fits();
    /// Where the last line ends, in the object's space: a caret's place.
    Vec2 EndOfText();

    float FontSize = 48;
    /// The share of the font size down to which it may shrink; 1 forbids shrinking.
    float MinScale = 0.4f;
    Anchor Align = Anchor::Center;
    bool Wrap = true;
    /// False shows markup as it stands: for what the player typed.
    bool RichText = true;
    /// These two are shares of the font size; about 0.1 looks right.
    float Outline = 0;
    float Shadow = 0;
    Color OutlineColor{0.35f, 0.2f, 0.12f, 1};

protected:
    void OnEnable() override;

private:
    void Changed();
    const TextBlock& Shape(std::unique_ptr<TextBlock>& block, Vec2 room);

    mutable std::string _text;
    std::string _term;
    mutable bool _translated = false;
    /// Both are made on first use: the text as it fits the rectangle, and as it would like to be.
    std::unique_ptr<TextBlock> _shaped;
    std::unique_ptr<TextBlock> _natural;
};

} // namespace cafe
