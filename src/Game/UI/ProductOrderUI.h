#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class AspectFitter;
class Image;
class Label;
class Texture;

/// One entry of a bubble: a product's picture, with or without a count.
class ProductOrderUI final : public Component
{
public:
    void Describe(Fields& fields) override;

    void Build(int count, Texture& sprite);
    void Build(Texture& sprite);

private:
    Ref<Label> _countText;
    Ref<Image> _targeetPreview;
    Ref<AspectFitter> _aspectRatioFitter;
};

} // namespace cafe
