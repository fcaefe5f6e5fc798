#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

class ILayerMask : public virtual Interface
{
public:
    /// Bit n stands for layer n.
    virtual int Mask() const = 0;
};

/// A mask put together in code. Only a number's low five bits count, and an unknown name is number -1: bit 31.
class CombinedLayerMask final : public ILayerMask
{
public:
    int Mask() const override { return _mask; }

    void AddLayers(std::span<const int> layers);
    void AddLayers(std::span<const std::string> layers);
    bool HasLayer(int layer) const;
    bool HasLayer(std::string_view layer) const;

private:
    int _mask = 0;
};

/// A field that lists layers by number and by name. Changes to the lists after the first `Mask` are not seen.
class CombinedLayerMaskContainer final : public ILayerMask
{
public:
    void Describe(Fields& fields);
    int Mask() const override;

private:
    friend class ScriptableLayerMask;

    std::vector<int> _layerIds;
    std::vector<std::string> _layerNames;
    mutable std::optional<CombinedLayerMask> _combinedLayerMask;
};

/// The same two lists as an asset, whose mask follows them whenever it is loaded.
class ScriptableLayerMask final : public Asset, public ILayerMask
{
public:
    void Describe(Fields& fields) override { _layers.Describe(fields); }
    void OnLoaded() override { UpdateMask(); }
    int Mask() const override { return _layers.Mask(); }

private:
    void UpdateMask() { _layers._combinedLayerMask.reset(); }

    CombinedLayerMaskContainer _layers;
};

} // namespace cafe
