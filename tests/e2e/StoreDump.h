/*
 * Turns a profile's player.db into one string, so that stores can be compared as text. The
 * database is opened read-only, the table names are gathered in name order, and each table then
 * becomes a bracketed heading followed by its rows, with cells joined by a bar.
 */
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Keldo::E2e {

// Every row of every table of a quit game's player.db, in key order: two dumps are equal exactly
// when the stores hold the same values.
inline std::string dumpStores(const std::filesystem::path& profile) {
    std::string out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((profile / "player.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // a null handle does nothing.
        sqlite3_close(db);
        return "cannot open " + (profile / "player.db").string();
    }
    auto each = [&](const std::string& sql, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return;
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
    };
    std::vector<std::string> tables;
    each("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
         [&](sqlite3_stmt* st) { tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
    for (const std::string& table : tables) {
        out += "[" + table + "]\n";
        each("SELECT * FROM \"" + table + "\" ORDER BY 1", [&](sqlite3_stmt* st) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* v = sqlite3_column_text(st, c);
                // A null text pointer is how SQLite reports an SQL NULL.
                out += v ? reinterpret_cast<const char*>(v) : "NULL";
                out += c + 1 < sqlite3_column_count(st) ? "|" : "\n";
            }
        });
    }
    sqlite3_close(db);
    return out;
}

} // namespace Keldo::E2e
