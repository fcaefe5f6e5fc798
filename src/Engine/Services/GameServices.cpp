/*
 * Keeps a key-value store in memory and exchanges it with a JSON file in a shared folder. Reads
 * are served from `_values`; a set goes there and to `_unsent`, which an exchange lays over the
 * stored file before it refills `_values` from the result. The exchange runs within the call and
 * only its answer waits a frame, whereas a sign-in does its work in that later frame. A
 * `std::runtime_error` on either path becomes a failed answer.
 */
#include "Engine/Services/GameServices.h"

#include "Engine/Engine.h"
#include "Engine/Services/Network.h"
#include "Engine/Storage/Files.h"

namespace cafe
{
namespace
{

constexpr auto PlayerName = "Player";
constexpr auto StoreFile = "store.json";

std::filesystem::path AccountFile()
{
    return Files::DataFolder() / "account";
}

/// A store that is there but cannot be read must not pass for an empty one, or an upload would wipe it.
Json ReadStore(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return Json::Object();
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    try
    {
        Json store = Json::Parse(*text);
        // The result is dropped. The call is made for its check, so that a member that is not a
        // string is refused here and not halfway through refilling `_values`.
        for (const Json::Member& member : std::as_const(store).Members())
            member.value.AsString();
        return store;
    }
    catch (const DataError& error)
    {
        Files::SetAside(file);
        throw error.Within(file.string());
    }
}

} // namespace

GameServices& GameServices::Get()
{
    return Engine::System<GameServices>();
}

GameServices::GameServices(std::optional<std::filesystem::path> cloudFolder)
    : _cloudFolder(std::move(cloudFolder)), _signedIn(Files::Read(AccountFile()).has_value())
{
}

void GameServices::SignIn()
{
    NextFrame().Subscribe(*this, [this] { OnAuthStatusChange.Raise(Authenticate()); });
}

std::string GameServices::GetString(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? "" : found->second;
}

void GameServices::SetString(std::string_view key, std::string value)
{
    _values[std::string(key)] = value;
    _unsent[std::string(key)] = std::move(value);
}

Stream<SynchronizeResult> GameServices::Synchronize()
{
    const SynchronizeResult result{Exchange()};
    // Shared with the callback, because the event has to outlive this call and still be there in
    // the next frame.
    const auto answer = std::make_shared<Event<SynchronizeResult>>();
    NextFrame().Subscribe(*this, [this, answer, result] {
        OnSynchronizeComplete.Raise(result);
        answer->Raise(result);
    });
    return answer->First();
}

void GameServices::RequireConnection() const
{
    if (!IsAvailable())
        throw std::runtime_error("The game services are not available");
    if (!Network::IsReachable())
        throw std::runtime_error("There is no connection");
}

AuthResult GameServices::Authenticate()
{
    try
    {
        RequireConnection();
        std::filesystem::create_directories(*_cloudFolder);
        Files::Replace(AccountFile(), PlayerName);
    }
    catch (const std::runtime_error& error)
    {
        return {.error = error.what()};
    }
    // What was set before belongs to no account, and must not replace the copy that this one has in the cloud.
    if (!std::exchange(_signedIn, true))
        _unsent.clear();
    return {.status = AuthStatus::Authenticated, .player = PlayerName};
}

bool GameServices::Exchange()
{
    if (!_signedIn)
        return false;
    try
    {
        RequireConnection();
        Json store = ReadStore(*_cloudFolder / StoreFile);
        // Values set here win: with a=1 in the file and a=2 unsent, a=2 is written and then
        // fetched back.
        for (const auto& [key, value] : _unsent)
            store[key] = value;
        if (!_unsent.empty())
            Files::Replace(*_cloudFolder / StoreFile, store.Dump());
        // Reached only when the write has not thrown. After a failure both maps are as they were,
        // and the same values go up with the next attempt.
        _unsent.clear();
        _values.clear();
        for (const auto& [key, value] : store.Members())
            _values[key] = value.AsString();
        return true;
    }
    catch (const std::runtime_error& error)
    {
        Log::Warning("The cloud store was not synchronised: {}", error.what());
        return false;
    }
}

} // namespace cafe
