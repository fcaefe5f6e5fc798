#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Reactive/Event.h"

#include <filesystem>
#include <map>
#include <optional>

namespace cafe
{

enum class AuthStatus
{
    NotAvailable,
    Authenticating,
    Authenticated
};

struct AuthResult
{
    AuthStatus status = AuthStatus::NotAvailable;
    /// Empty unless signed in.
    std::string player;
    /// Why the sign-in failed, if it did.
    std::optional<std::string> error;
};

struct SynchronizeResult
{
    bool success = false;
};

/// The player's account and its cloud key-value store, played by a folder that devices share. Every request is
/// answered, in the next frame; without the folder or without a network the answer is a failure.
class GameServices final : public Owner
{
public:
    static GameServices& Get();

    /// A host provides one with a folder; otherwise the services are not available.
    explicit GameServices(std::optional<std::filesystem::path> cloudFolder = {});

    bool IsAvailable() const { return _cloudFolder.has_value(); }
    /// Remembered between runs.
    bool IsSignedIn() const { return _signedIn; }
    /// Answered through `OnAuthStatusChange`.
    void SignIn();

    /// What was last set here or fetched from the cloud; empty when there is none.
    std::string GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);

    /// Uploads what was set and fetches the rest, within the call: a quit has no later frame. It succeeds only on a
    /// device that has signed in. The answer goes to `OnSynchronizeComplete`, and then to the stream that is returned.
    Stream<SynchronizeResult> Synchronize();
    /// For a caller that wants no answer of its own.
    void StartSynchronize() { static_cast<void>(Synchronize()); }

    Event<AuthResult> OnAuthStatusChange;
    Event<SynchronizeResult> OnSynchronizeComplete;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void RequireConnection() const;
    AuthResult Authenticate();
    bool Exchange();

    std::optional<std::filesystem::path> _cloudFolder;
    bool _signedIn;
    Values _values;
    Values _unsent;
};

} // namespace cafe
