#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Something that a bubble can show: an order, a machine's recipes, a speech line.
class IBubbleData : public virtual Interface
{
};

using BubbleDataPtr = std::shared_ptr<IBubbleData>;

/// One spoken line.
class ReplicsContainer final : public virtual IBubbleData
{
public:
    explicit ReplicsContainer(std::string replica) : _replica(std::move(replica)) {}

    const std::string& Replica() const { return _replica; }
    void SetReplica(std::string replica) { _replica = std::move(replica); }

private:
    std::string _replica;
};

} // namespace cafe
