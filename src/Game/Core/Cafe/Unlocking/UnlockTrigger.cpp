/*
 * Shows a pay spot with its price, and replaces it with the bought thing. OnLoaded notes the scale
 * of that thing, to which the reveal later grows it back, so it has to run first. Hide and Show
 * only switch the spot's object, while the reveal also disables its collider, which Show does not
 * enable again.
 */
#include "Game/Core/Cafe/Unlocking/UnlockTrigger.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Label.h"

namespace cafe
{

namespace
{
constexpr float RevealTime = 1;
}

REGISTER_TYPE(UnlockTrigger);

void UnlockTrigger::Describe(Fields& fields)
{
    DESCRIBE(fields, _priceTextField, _unlockObj, _areaPut, _makerView, _puff);
    fields.Add("Trigger", _trigger);
}

void UnlockTrigger::OnLoaded()
{
    if (_unlockObj)
        _startScale = _unlockObj->LocalScale();
}

void UnlockTrigger::PlayUnlockAnim(bool immediately)
{
    if (_makerView)
        _makerView->_isUnlocked = true;
    _trigger->SetEnabled(false);
    if (_puff)
        _puff->Play();
    Hide();

    // Without the tween there is no pop to wait for, so the accept zone opens at once.
    if (immediately)
    {
        _unlockObj->SetActive(true);
        SetAreaPutEnabled(true);
        return;
    }

    Tweens::Scale(Object(), 0.0f, RevealTime);
    // A thing scaled 1.2 grows from 0 to 1.2, while one at exactly 1 keeps its full size
    // throughout.
    if (_unlockObj->LocalScale() != Vec3(1))
        _unlockObj->SetLocalScale(Vec3(0));
    _unlockObj->SetActive(true);
    Tweens::Scale(*_unlockObj, _startScale, RevealTime).Unscaled().OnComplete(*this, [this] {
        SetAreaPutEnabled(true);
    });
}

void UnlockTrigger::UpdatePrice(int price)
{
    _priceTextField->SetText(std::to_string(price));
}

void UnlockTrigger::HideUnclokedObj()
{
    _unlockObj->SetActive(false);
    SetAreaPutEnabled(false);
}

void UnlockTrigger::Hide()
{
    _trigger->Object().SetActive(false);
}

void UnlockTrigger::Show()
{
    _trigger->Object().SetActive(true);
}

void UnlockTrigger::SetAreaPutEnabled(bool enabled)
{
    if (_areaPut)
        _areaPut->SetEnabled(enabled);
}

void BaseUnlockableView::Describe(Fields& fields)
{
    DESCRIBE(fields, _unlockTrigger);
}

} // namespace cafe
