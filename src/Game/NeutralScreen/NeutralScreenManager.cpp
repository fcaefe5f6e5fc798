/*
 * Asks for an age and remembers it. Choosing a row decides whether the button can be pressed;
 * pressing it stores the age, announces it and closes the screen. When an age is already stored,
 * the screen leaves as soon as it is created.
 */
#include "Game/NeutralScreen/NeutralScreenManager.h"

#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Controls.h"

namespace cafe
{

REGISTER_TYPE(NeutralScreenManager);

std::optional<int> NeutralScreenManager::TryGetUserAge()
{
    const Preferences& preferences = Preferences::Get();
    // A missing key means that the question has not been answered, which an empty result keeps
    // apart from any number.
    if (!preferences.HasKey(USER_AGE_PROPERTY_NAME))
        return std::nullopt;
    return preferences.GetInt(USER_AGE_PROPERTY_NAME);
}

void NeutralScreenManager::Describe(Fields& fields)
{
    DESCRIBE(fields, _autoDestory, _snapScrollingAge, _applyButton);
}

void NeutralScreenManager::OnCreate()
{
    Object().KeepAcrossScenes();
    _applyButton->OnClick().Subscribe(*this, [this] { ApplyUserAge(); });
    _snapScrollingAge->OnAgeOptionChanged.Subscribe(
        *this, [this](const Ref<AgeOption>& option) { AgeOptionChangeHandler(*option); });
    if (IsAgeReady())
        Leave();
}

void NeutralScreenManager::AgeOptionChangeHandler(const AgeOption& option)
{
    _applyButton->SetInteractable(option.Age() != 0);
}

void NeutralScreenManager::ApplyUserAge()
{
    const int age = _snapScrollingAge->GetCurrentElement().Age();
    if (age == 0)
        return;
    // Stored before it is announced, so that a listener who calls `TryGetUserAge` already finds
    // it.
    Preferences::Get().SetInt(USER_AGE_PROPERTY_NAME, age);
    OnApplyUserAge.Raise(age);
    Leave();
}

void NeutralScreenManager::Leave()
{
    if (!_autoDestory)
        return;
    // Switched off first, so that a later start does not build a list that nobody will see.
    Object().SetActive(false);
    Object().Destroy();
}

} // namespace cafe
