/*
 * Builds layer masks from numbers and names, one bit for each layer. The container fills its mask
 * from both lists on the first request and keeps it until it is reset.
 */
#include "Game/GeneralKit/LayerMask/LayerMasks.h"

#include "Engine/Scene/Layers.h"

namespace cafe
{

namespace
{

int BitOf(int layer)
{
    // Masking keeps the shift in range: with 32 layers, -1 & 31 is 31.
    return 1 << (layer & (Layers::Count - 1));
}

} // namespace

REGISTER_TYPE(ScriptableLayerMask);

void CombinedLayerMask::AddLayers(std::span<const int> layers)
{
    for (const int layer : layers)
        _mask |= BitOf(layer);
}

void CombinedLayerMask::AddLayers(std::span<const std::string> layers)
{
    for (const std::string& layer : layers)
        _mask |= BitOf(Layers::Find(layer));
}

bool CombinedLayerMask::HasLayer(int layer) const
{
    // Bit 31 makes the result negative, so a test for `> 0` would miss it.
    return (_mask & BitOf(layer)) != 0;
}

bool CombinedLayerMask::HasLayer(std::string_view layer) const
{
    return HasLayer(Layers::Find(layer));
}

void CombinedLayerMaskContainer::Describe(Fields& fields)
{
    DESCRIBE(fields, _layerIds, _layerNames);
}

int CombinedLayerMaskContainer::Mask() const
{
    if (!_combinedLayerMask)
    {
        _combinedLayerMask.emplace();
        _combinedLayerMask->AddLayers(_layerIds);
        _combinedLayerMask->AddLayers(_layerNames);
    }
    return _combinedLayerMask->Mask();
}

} // namespace cafe
