/*
 * Keeps settings in a map in memory and copies changes to an SQLite file in batches. `Open` fills
 * the map at construction; after that reads use the map alone, while `Set` also notes the key in
 * `_unwritten` and raises `_changed`. `Flush` writes the noted keys in one transaction and forgets
 * them once it has committed, so a failed write leaves them for a later try. A damaged file is set
 * aside, and what could be read from it goes into a new one.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Engine.h"
#include "Engine/Storage/Files.h"

#include <sqlite3.h>

namespace cafe
{
namespace
{

struct DatabaseError : std::runtime_error
{
    DatabaseError(int code, const char* message) : runtime_error(message), code(code) {}

    /// A plain error here means that the table is not ours. A full or locked disk says nothing about the file.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

std::string ColumnText(sqlite3_stmt* row, int column)
{
    // The text is fetched before its length, because fetching may convert the column and the
    // length is that of the converted text. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

} // namespace

class Preferences::Database
{
public:
    /// Sharing the file with other processes takes room on the disk for an index of the journal.
    enum class Access
    {
        Shared,
        Exclusive
    };

    /// Opens it even on a full disk: the saves must not pass for lost there, to be overwritten once there is room.
    static std::unique_ptr<Database> Open(const std::filesystem::path& file)
    {
        try
        {
            return std::make_unique<Database>(file, Access::Shared);
        }
        catch (const DatabaseError& error)
        {
            if (error.MeansDamage())
                throw;
            return std::make_unique<Database>(file, Access::Exclusive);
        }
    }

    Database(const std::filesystem::path& file, Access access)
    {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(file.c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check gets it closed, and lets `Check` read its message.
        _connection.reset(connection);
        Check(code);
        // Has to precede the switch to WAL: a connection that is exclusive by its first WAL access
        // keeps the index in its own memory instead of a "-shm" file.
        if (access == Access::Exclusive)
            Execute("PRAGMA locking_mode=EXCLUSIVE");
        // `value` has no declared type, so integers and texts are stored as what they are and
        // `ReadInto` can tell them apart.
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
        _write = Prepare("INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2");
    }

    /// What was read before a failure stays in `values`.
    void ReadInto(std::map<std::string, Value, std::less<>>& values)
    {
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
        {
            const bool isInteger = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            values[ColumnText(rows.get(), 0)] =
                isInteger ? Value(sqlite3_column_int(rows.get(), 1)) : Value(ColumnText(rows.get(), 1));
        }
        // Comes after the rows, so that they are already in `values` if the check fails.
        const Statement verdict = Prepare("PRAGMA integrity_check(1)");
        if (Check(sqlite3_step(verdict.get())) != SQLITE_ROW || ColumnText(verdict.get(), 0) != "ok")
            throw DatabaseError(SQLITE_CORRUPT, "the integrity check failed");
    }

    void Write(const std::set<std::string>& keys, const std::map<std::string, Value, std::less<>>& values)
    {
        // After a successful COMMIT autocommit is on again and there is nothing to roll back.
        // After a throw, the reset makes the statement usable for the next `Write`.
        const Finally rollBackIfOpen([this] {
            sqlite3_reset(_write.get());
            if (!sqlite3_get_autocommit(_connection.get()))
                sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        });
        Execute("BEGIN");
        for (const std::string& key : keys)
        {
            BindText(1, key);
            const Value& value = values.at(key);
            if (const int* number = std::get_if<int>(&value))
                sqlite3_bind_int(_write.get(), 2, *number);
            else
                BindText(2, std::get<std::string>(value));
            Check(sqlite3_step(_write.get()));
            sqlite3_reset(_write.get());
        }
        Execute("COMMIT");
    }

    /// A failure loses nothing: the journal stays as it is.
    void EmptyJournal()
    {
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    int Check(int code) const
    {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            throw DatabaseError(code, sqlite3_errmsg(_connection.get()));
        return code;
    }

    void Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    void BindText(int parameter, const std::string& text)
    {
        // SQLITE_STATIC makes no copy, so the text must stay put until the step is done; `Write`
        // binds strings that live in its caller's set and map.
        sqlite3_bind_text(_write.get(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    // Declared before `_write` to be destroyed after it: `sqlite3_close` refuses while a statement
    // is not finalized.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, &sqlite3_close};
    Statement _write{nullptr, &sqlite3_finalize};
};

Preferences& Preferences::Get()
{
    return Engine::System<Preferences>();
}

Preferences::Preferences()
{
    const auto file = Files::DataFolder() / "preferences.db";
    try
    {
        Open(file);
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Cannot open {}: {}", file.string(), error.what());
        if (error.MeansDamage())
        {
            Files::SetAside(file);
            std::error_code ignored;
            for (const char* journal : {"-wal", "-shm"})
                std::filesystem::remove(file.string() + journal, ignored);
            // Whatever could still be read goes into the new file.
            for (const auto& [key, value] : _values)
                _unwritten.insert(key);
            _changed = true;
            Flush();
        }
    }
    Engine::Current().On(Phase::Destruction).Subscribe(*this, [this] { Flush(); });
}

Preferences::~Preferences()
{
    Consolidate();
}

void Preferences::Open(const std::filesystem::path& file)
{
    auto database = Database::Open(file);
    database->ReadInto(_values);
    // Handed over only after a complete read. If reading throws, the connection closes on the way
    // out, before the constructor sets the file aside, and the rows read so far stay in `_values`.
    _database = std::move(database);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = _values.find(key);
    const auto* text = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto found = _values.find(key);
    const int* number = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

void Preferences::Set(std::string_view key, Value value)
{
    // `emplace` gives the key's place whether or not it was there already. Both containers get the
    // key, which `Write` relies on when it looks the value up with `at`.
    _values.insert_or_assign(*_unwritten.emplace(key).first, std::move(value));
    _changed = true;
}

void Preferences::Flush()
{
    // Cleared before the attempt, so a failing disk is tried once per change and not at the end of
    // each frame.
    if (!std::exchange(_changed, false))
        return;
    try
    {
        if (!_database)
            _database = Database::Open(Files::DataFolder() / "preferences.db");
        _database->Write(_unwritten, _values);
        _unwritten.clear();
    }
    catch (const DatabaseError& error)
    {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
}

void Preferences::Consolidate()
{
    // Keys left over from a failed write have no flag raised, so it is derived anew from the set.
    _changed = !_unwritten.empty();
    Flush();
    if (_database)
        _database->EmptyJournal();
}

} // namespace cafe
