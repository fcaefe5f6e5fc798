#pragma once

#include "Engine/Core/Owner.h"

#include <filesystem>
#include <map>
#include <set>
#include <variant>

namespace cafe
{

/// The key-value store in "preferences.db". Reads come from memory; writes reach the disk together at `Flush`, or at
/// the end of the frame. A failed write is logged and tried again with the next one.
class Preferences final : public Owner
{
public:
    static Preferences& Get();

    Preferences();
    ~Preferences() override;

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    /// The fallback also stands in for a value of the other kind.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void Flush();
    /// Writes all that is unwritten, and moves it from the journal into the database file. It waits for the disk.
    void Consolidate();

private:
    class Database;
    using Value = std::variant<int, std::string>;

    void Open(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);

    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _unwritten;
    bool _changed = false;
};

} // namespace cafe
