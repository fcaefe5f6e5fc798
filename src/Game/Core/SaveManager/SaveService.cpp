/*
 * Stores records as texts in the preference store and keeps a mirror of them in memory for the
 * local file and the cloud. The first read or write loads the mirror; until then ForceLocalSave
 * and ForceCloudSave do nothing. SaveText updates store and mirror at once, while file and cloud
 * follow every SaveDelay seconds or on ForceSaveData. A reload synchronises first, then adopts the
 * cloud copy or, if that is empty, merges the local file again.
 */
#include "Game/Core/SaveManager/SaveService.h"

#include "Engine/Localisation/Localisation.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/SaveManager/SignInRecord.h"
#include "Game/LoaderBlocker.h"
#include "Game/NeutralScreen/NeutralScreenManager.h"

namespace cafe
{

namespace
{

/// Keeps the blocker from merely flashing.
constexpr float BlockerLinger = 0.5f;

/// Plain preferences of this device, which no mirror may bring along.
constexpr std::array DeviceKeys{SignInRecord::Key, NeutralScreenManager::USER_AGE_PROPERTY_NAME,
                                Localisation::LanguageKey};

// Accepts only a JSON object: "{}" passes, while "[1]", "5" and broken text do not.
bool IsRecord(std::string_view text)
{
    try
    {
        return Json::Parse(text).IsObject();
    }
    catch (const DataError&)
    {
        return false;
    }
}

std::filesystem::path MirrorFile()
{
    return Files::DataFolder() / SaveService::FileName;
}

// Both the file and the cloud copy are decoded here, so the device keys are dropped whichever way
// a mirror comes in. Unreadable text gives nullopt, and the caller decides what to keep.
std::optional<AllSaveData> DecodeMirror(std::string_view text)
{
    try
    {
        auto mirror = DecodeRecord<AllSaveData>(text, JsonEncoder::General);
        for (const std::string_view key : DeviceKeys)
            mirror.Data.erase(std::string(key));
        return mirror;
    }
    catch (const DataError& error)
    {
        Log::Error("The saved data cannot be decoded: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

SaveService::SaveService()
{
    SaveIterator().Detach();
    GameServices::Get().OnSynchronizeComplete.Subscribe(
        *this, [this](const SynchronizeResult& result) { OnSynchronizeComplete(result.success); });
    if (SignInRecord::IsSet())
        GameServices::Get().StartSynchronize();
}

bool SaveService::TryLoadText(std::string_view filename, const std::function<void(std::string_view)>& decode)
{
    // The mirror has to be merged before the key is looked up, since a record missing from the
    // store may still be in the file.
    if (!_mirror)
        LoadLocalSave();
    if (!Preferences::Get().HasKey(filename))
        return false;
    try
    {
        decode(Preferences::Get().GetString(filename));
        return true;
    }
    catch (const DataError&)
    {
        Log::Error("something went wrong while deserializing");
        return false;
    }
}

void SaveService::SaveText(std::string_view filename, std::string text)
{
    Preferences::Get().SetString(filename, text);
    CopyToFile(filename, std::move(text));
    Preferences::Get().Flush();
}

void SaveService::CopyToFile(std::string_view key, std::string value)
{
    if (!_mirror)
        LoadLocalSave();
    _mirror->Data.insert_or_assign(std::string(key), std::move(value));
}

void SaveService::ForceSaveData()
{
    // Raised first, so that what the listeners save now still gets into the file and the cloud
    // copy.
    _onForcingSave.Raise();
    ForceLocalSave();
    ForceCloudSave();
}

Task<> SaveService::SaveIterator()
{
    while (true)
    {
        co_await Delay(SaveDelay);
        ForceLocalSave();
        // Once play has stopped, the loop ends after one last local save and leaves the cloud
        // alone.
        if (!Engine::Current().IsPlaying())
            co_return;
        ForceCloudSave();
    }
}

void SaveService::OnSynchronizeComplete(bool success)
{
    Log::Error("Received synchronize finish callback.");
    Log::Error("Status: {}", success ? "True" : "False");
    _isConnected = success;
}

void SaveService::LoadLocalSave()
{
    if (const std::optional<std::string> text = Files::Read(MirrorFile()))
    {
        _mirror = DecodeMirror(*text);
        // An unreadable file is moved out of the way before an empty mirror takes its place, or
        // the next save would overwrite it.
        if (!_mirror)
            Files::SetAside(MirrorFile());
    }
    if (!_mirror)
        _mirror = AllSaveData{.Filename = std::string(FileName), .Data = {}};

    // The store is written more often than the file, so where both know a key the store is right.
    Preferences& store = Preferences::Get();
    // If the store has A and the file has A and B, the store keeps its own A and gains B.
    for (const auto& [key, text] : _mirror->Data)
    {
        if (!store.HasKey(key))
            store.SetString(key, text);
    }
    store.Flush();
    LoaderBlocker::OnSetBlockerState.Raise(false);
}

Task<> SaveService::LoadCloudSave()
{
    const SynchronizeResult result = co_await GameServices::Get().Synchronize();
    const std::string copy = GameServices::Get().GetString(FileName);
    // The cloud holds nothing yet, so the local records stay. LoadLocalSave lowers the blocker on
    // this path.
    if (result.success && copy.empty())
    {
        // Written first, or reading the file back would drop what was saved in the last minute from the mirror.
        ForceLocalSave();
        LoadLocalSave();
        co_return;
    }
    if (result.success)
        AdoptCloudCopy(copy);
    co_await Delay(BlockerLinger);
    LoaderBlocker::OnSetBlockerState.Raise(false);
}

void SaveService::AdoptCloudCopy(std::string_view text)
{
    std::optional<AllSaveData> copy = DecodeMirror(text);
    // The mirror, store and file stay as they were, and no update is announced.
    if (!copy)
        return;
    _mirror = std::move(copy);
    Preferences& store = Preferences::Get();
    // Where the cloud text for a key is broken, the store's own text goes into the mirror instead,
    // so the next cloud save carries it back.
    for (auto& [key, record] : _mirror->Data)
    {
        // What cannot be read does not replace what can.
        if (!IsRecord(record))
            record = store.GetString(key, record);
        store.SetString(key, record);
    }
    store.Flush();
    // Otherwise the file would hold the former mirror until the next periodic save.
    ForceLocalSave();
    _onDataUpdated.Raise();
}

void SaveService::ForceLocalSave()
{
    if (!_mirror)
        return;
    // The store is trusted over the file, so losing its journal must not leave it the older of the two.
    Preferences::Get().Consolidate();
    // A failed write is only logged: the mirror stays in memory, and the next save writes all of
    // it again.
    try
    {
        Files::Replace(MirrorFile(), EncodeRecord(*_mirror, JsonEncoder::General));
    }
    catch (const std::system_error& error)
    {
        Log::Error("{}", error.what());
    }
}

void SaveService::ForceCloudSave()
{
    if (!_mirror)
        return;
    // The text is set before the synchronise that is to carry it; the outcome arrives later in
    // OnSynchronizeComplete.
    GameServices::Get().SetString(FileName, EncodeRecord(*_mirror, JsonEncoder::General));
    Log::Error("ForceCloudSave");
    GameServices::Get().StartSynchronize();
}

} // namespace cafe
