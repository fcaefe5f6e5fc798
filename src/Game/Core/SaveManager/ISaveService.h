#pragma once

#include "Engine/Engine.h"
#include "Engine/Storage/Records.h"

namespace cafe
{

/// Keeps the player's progress: small records, each a JSON text under a key. A record that holds dictionaries is saved
/// and loaded with `isDictionary`.
class ISaveService : public virtual Interface
{
public:
    /// False, and a default `result`, when there is no such record or it cannot be decoded.
    template <Described T> bool TryLoad(std::string_view filename, T& result, bool isDictionary = false)
    {
        result = T{};
        return TryLoadText(filename,
                           [&](std::string_view text) { result = DecodeRecord<T>(text, Encoder(isDictionary)); });
    }

    /// The record, or a default one.
    template <Described T> T Load(std::string_view filename, bool isDictionary = false)
    {
        T result;
        TryLoad(filename, result, isDictionary);
        return result;
    }

    /// On the disk when the call returns.
    template <Described T> void Save(const T& data, std::string_view filename, bool isDictionary = false)
    {
        SaveText(filename, EncodeRecord(data, Encoder(isDictionary)));
    }

    /// Whether the last cloud synchronise succeeded.
    virtual bool IsConnected() const = 0;
    virtual void SetIsConnected(bool connected) = 0;

    /// Replaces the local records by the cloud copy, and lowers the loading blocker whatever the outcome.
    virtual void ForceReloadCloudData() = 0;
    /// Writes the mirror file now, then the cloud copy.
    virtual void ForceSaveData() = 0;

    /// The cloud copy has replaced the local records.
    virtual const Event<>& OnDataUpdated() const = 0;
    /// A forced save is about to be written: whoever holds a change back saves it now.
    virtual const Event<>& OnForcingSave() const = 0;

protected:
    /// `decode` throws a `DataError` for a text that it cannot read.
    virtual bool TryLoadText(std::string_view filename, const std::function<void(std::string_view)>& decode) = 0;
    virtual void SaveText(std::string_view filename, std::string text) = 0;

private:
    static JsonEncoder Encoder(bool isDictionary) { return isDictionary ? JsonEncoder::General : JsonEncoder::Engine; }
};

} // namespace cafe
