#pragma once
// The rankings of a stage in one play mode: one table per genre (score,
// time left, clear time, HP left, SP left), 20 places each, best first;
// saved per mode and stage in user_data\story\, user_data\challenge\ or
// user_data\free\ as the stage name with the extension "rkg".
//
// Ranking files are passed between players: counts are bounded by the file
// and by the limits below, and a file that does not read whole or goes
// beyond a limit is not taken (the report log says why). A table a file
// lacks is a genre without places: it takes no result and shows nothing, so
// no file can stop the game.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/RecordBase.h"

constexpr int32_t kRankingGenres = 5;
constexpr int32_t kRankingPlaces = 20;
enum : int32_t { kGenreScore = 0, kGenreTimeLeft = 1, kGenreClearTime = 2, kGenreHpLeft = 3, kGenreSpLeft = 4 };

// What a ranking file may hold, far beyond what the game writes (five tables
// of 20 places, names of a few characters), and so the largest file read.
constexpr uint32_t kMaxRankingTables = 64;
constexpr uint32_t kMaxRankingEntries = 1000;
constexpr size_t kMaxRankingName = 255;  // bytes
// Each place: its record's field count, used flag, value, string count and
// string length, the longest name and its NUL; each table: its record and
// place count; the set: the data version, its record and table count.
constexpr size_t kMaxRankingFile =
    16 + kMaxRankingTables * (16 + kMaxRankingEntries * (20 + kMaxRankingName + 1));

// One place of a table.
class cRankingEntry : public cRecordBase {
public:
    cRankingEntry() { Clear(); }
    cRankingEntry(const std::string& name, int32_t value) : m_bUsed(1), m_strName(name), m_nValue(value) {}
    const cFieldTable& Fields() const override;
    // Refuses a name longer than kMaxRankingName.
    void Read(cDataFile& file) override;

    int32_t m_bUsed;        // 1 when the place holds a result
    std::string m_strName;  // CP932
    int32_t m_nValue;       // points, 1/100 s, HP or SP
};

// The ranking of one genre.
class cRankingTable : public cRecordBase {
public:
    // Lower values first, 20 empty places.
    cRankingTable();
    const cFieldTable& Fields() const override;
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    // The place (from 0) a value would take; -1 when it takes none. An equal
    // value ranks below the one entered before it.
    int32_t FindRank(int32_t value) const;
    // Enters a result at its place; the table keeps its length.
    void Insert(const std::string& name, int32_t value);
    // Lower values first and exactly 20 places (the results kept).
    void Reset();

    std::vector<cRankingEntry> m_Entries;
    int32_t m_bHigherFirst;  // 1: a higher value ranks first
};

// Every genre's table of one stage and mode.
class cRankingSet : public cRecordBase {
public:
    // Five empty tables.
    cRankingSet() { Reset(); }
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    // Five tables of 20 empty places; the clear time ranks lower first.
    void Reset();
    // The table of a genre, or null when the set has none.
    cRankingTable* Table(int32_t genre);
    const cRankingTable* Table(int32_t genre) const;
    // The place a value would take in a genre; -1 without a table.
    int32_t FindRank(int32_t genre, int32_t value) const;

    std::vector<cRankingTable> m_Tables;
};

// The ranking file of a play mode (0 story, 1 challenge, 2 free) and a stage
// stem ("data\stg4\c01." gives "user_data\challenge\c01.rkg"): false for
// other modes and for paths of 260 bytes or more.
bool RankingPath(std::string& out, int32_t gameMode, const std::string& stageStem);

// What became of loading a stage's rankings.
enum class eRankingLoad {
    Loaded,
    NoFile,   // no path for the mode, or no file yet: empty rankings
    Damaged,  // not read whole or beyond a limit (noted in the report log): empty rankings
};
eRankingLoad LoadRanking(cRankingSet& set, int32_t gameMode, const std::string& stageStem);
// What became of saving them.
enum class eRankingSave {
    Saved,
    NoPath,  // the mode keeps no rankings: nothing written
    Failed,  // the file could not be written whole: the player is told, the
             // file there before stays as it was
};
eRankingSave SaveRanking(cRankingSet& set, int32_t gameMode, const std::string& stageStem);
