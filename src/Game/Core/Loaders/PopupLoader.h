/*
 * Hands out popups through a scene cache keyed by popup interface. InitializeAsync builds the
 * cache and has to complete before a popup is requested or released.
 */
#pragma once

#include "Game/Common/SceneManager/SceneCache.h"
#include "Game/Core/Services/Initialization.h"
#include "Game/Popups/IPopup.h"

namespace cafe
{

using PopupKey = SceneKey<IPopup>;

/// The scene of every popup.
class PopupConfiguration final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, TutorialPopup); }

    // A further popup needs a field here, an entry in Describe and a registration in
    // PopupLoader::InitializeAsync.
    SceneReference TutorialPopup;
};

/// Loads and initialises a popup when it is first asked for.
class IPopupLoader : public virtual Interface
{
public:
    virtual Task<Ref<IPopup>> GetPopup(PopupKey popup) = 0;
    virtual Task<> ReleasePopup(PopupKey popup) = 0;
    virtual Task<> InitializeAsync() = 0;
};

class PopupLoader final : public virtual IPopupLoader, public Owner
{
public:
    explicit PopupLoader(PopupConfiguration& popupConfiguration) : _popupConfiguration(popupConfiguration) {}

    Task<Ref<IPopup>> GetPopup(PopupKey popup) override { return Cache().GetSceneController(popup); }
    Task<> ReleasePopup(PopupKey popup) override { return Cache().ReleaseScene(popup); }
    Task<> InitializeAsync() override;

private:
    // GetPopup and ReleasePopup both go through this, so neither reaches the cache without the
    // initialisation check.
    SceneCache<IPopup>& Cache() const { return *_initialized.Checked(_sceneCache); }

    // Held by reference, so the configuration must outlive the loader.
    PopupConfiguration& _popupConfiguration;
    Owned<SceneCache<IPopup>> _sceneCache;
    Initialization _initialized;
};

} // namespace cafe
