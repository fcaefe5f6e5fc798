/*
 * Holds lists of localisation terms for ordinary and VIP clients, filled through Describe and
 * read-only to other code.
 */
#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The terms of what the clients of a level may say.
class LocalizationKeysSO final : public Asset
{
public:
    using Keys = std::vector<std::string>;

    void Describe(Fields& fields) override;

    // The accessors return references into the asset, so it must outlive their use. A list may be
    // empty, and nothing here checks for that.
    const Keys& ClientReplicsKeys() const { return _clientReplicsKeys; }
    const Keys& VipClientReplicsCheckOut() const { return _vipClientReplicsCheckOut; }
    const Keys& VipClientReplicsWhenServised() const { return _vipClientReplicsWhenServised; }
    // The field behind this one is named OutOfTimer, not EndTimer.
    const Keys& VipClientReplicsEndTimer() const { return _vipClientReplicsOutOfTimer; }
    const Keys& VipClientReplicsHalfTimer() const { return _vipClientReplicsHalfTimer; }

private:
    Keys _clientReplicsKeys;
    Keys _vipClientReplicsCheckOut;
    Keys _vipClientReplicsWhenServised;
    Keys _vipClientReplicsOutOfTimer;
    Keys _vipClientReplicsHalfTimer;
};

} // namespace cafe
