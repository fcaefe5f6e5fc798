/*
 * Declares two installers, one for screens and one for popups, that get their assets through
 * `Describe` and dereference them in `Install`.
 */
#pragma once

#include "Game/Core/Loaders/PopupLoader.h"
#include "Game/Core/Loaders/TutorialLoader.h"
#include "Game/Core/Loaders/UiLoader.h"
#include "Game/Installers/AScriptableInstaller.h"

namespace cafe
{

class UiInstaller final : public AScriptableInstaller
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _uiConfiguration); }
    void Install(ContainerBuilder& builder) override;

private:
    Ref<UiConfiguration> _uiConfiguration;
};

// Both assets are registered as instances, so the tutorial database must be assigned even where no
// tutorial is shown.
class PopupInstaller final : public AScriptableInstaller
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _popupConfiguration, _tutorialDatabase); }
    void Install(ContainerBuilder& builder) override;

private:
    Ref<PopupConfiguration> _popupConfiguration;
    Ref<TutorialDatabase> _tutorialDatabase;
};

} // namespace cafe
