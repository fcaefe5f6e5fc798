#pragma once

#include "Game/Core/SaveManager/ISaveService.h"

#include <map>
#include <optional>

namespace cafe
{

/// Every saved text by its key: the content of the mirror file and of the cloud copy.
struct AllSaveData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Filename, Data); }

    /// Comes from outside with the rest, and so is never used as a path.
    std::string Filename;
    std::map<std::string, std::string, std::less<>> Data;
};

/// Records live in the preference store. A mirror of them goes to a file and to the cloud once a minute and on demand;
/// the file fills in what the store has lost, and the cloud copy brings the progress to another device.
class SaveService final : public virtual ISaveService, public Owner
{
public:
    static constexpr std::string_view FileName = "SavedAllData.json";
    static constexpr float SaveDelay = 60;

    SaveService();

    bool IsConnected() const override { return _isConnected; }
    void SetIsConnected(bool connected) override { _isConnected = connected; }
    void ForceReloadCloudData() override { LoadCloudSave().Detach(); }
    void ForceSaveData() override;
    const Event<>& OnDataUpdated() const override { return _onDataUpdated; }
    const Event<>& OnForcingSave() const override { return _onForcingSave; }

private:
    bool TryLoadText(std::string_view filename, const std::function<void(std::string_view)>& decode) override;
    void SaveText(std::string_view filename, std::string text) override;

    Task<> SaveIterator();
    void OnSynchronizeComplete(bool success);
    void LoadLocalSave();
    Task<> LoadCloudSave();
    void AdoptCloudCopy(std::string_view text);
    void CopyToFile(std::string_view key, std::string value);
    void ForceLocalSave();
    void ForceCloudSave();

    std::optional<AllSaveData> _mirror;
    bool _isConnected = false;
    Event<> _onDataUpdated;
    Event<> _onForcingSave;
};

} // namespace cafe
