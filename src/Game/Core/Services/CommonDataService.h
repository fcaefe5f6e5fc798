/*
 * Keeps the player's age and whether the tutorial was shown, in one saved record. Setters change
 * the record, save it and then copy it into the properties that others read or watch.
 */
#pragma once

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/Initialization.h"

namespace cafe
{

/// A few facts about the player. Every change is saved at once.
class ICommonDataService : public virtual Interface
{
public:
    // The age that is reported until one has been set or loaded.
    static constexpr int NoAge = -1;

    virtual const Property<bool>& TutorialShown() const = 0;
    virtual const Property<int>& PlayerAge() const = 0;

    // Has to run once before either property is read; a second run throws.
    virtual Task<> Initialize() = 0;
    virtual void SetPlayerAge(int age) = 0;
    virtual void SetTutorialShownStatus(bool shown) = 0;
};

class CommonDataService final : public virtual ICommonDataService, public Owner
{
public:
    struct SaveData
    {
        void Describe(Fields& fields) { DESCRIBE(fields, TutorialShown, PlayerAge); }

        bool TutorialShown = false;
        int PlayerAge = NoAge;
    };

    CommonDataService(ISaveService& saveService, std::string savefile)
        : _saveService(saveService), _savefile(std::move(savefile))
    {
    }

    // Both getters throw until Initialize has completed, so no caller can mistake a default for a
    // loaded value.
    const Property<bool>& TutorialShown() const override { return _initialized.Checked(_tutorialShown); }
    const Property<int>& PlayerAge() const override { return _initialized.Checked(_playerAge); }

    Task<> Initialize() override;
    void SetPlayerAge(int age) override;
    void SetTutorialShownStatus(bool shown) override;

private:
    void SaveAndPublish();
    void Publish();

    ISaveService& _saveService;
    std::string _savefile;
    Initialization _initialized;
    // The source of both properties below: Publish copies from it, and nothing is copied back.
    SaveData _saveData;
    Property<bool> _tutorialShown;
    Property<int> _playerAge;
};

} // namespace cafe
