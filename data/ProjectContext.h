#pragma once
// What records need to know of the project around them while they read and
// validate: the row counts of the database tables (and, as later records
// need them, palette counts and project defaults). The project loader fills
// one and installs it; tests install their own. Nothing else is global.

#include <cstdint>

enum class eDbTable : int32_t {
    Anime,
    AnimeSet,
    BmpCharaExc,
    SwordType,
    Effect,
    CharaEffect,
    ScrEffect,
    Picture,
    Sound,
    Bgm,
};
constexpr int32_t kDbTableCount = 10;

class cProjectContext {
public:
    // A count not yet known (no database loaded) accepts every row.
    static constexpr int32_t kUnknownCount = -1;

    cProjectContext();

    void SetRowCount(eDbTable table, int32_t count);
    int32_t RowCount(eDbTable table) const;
    // Whether a stored row number names a row of the table. Numbers are
    // taken unsigned, so a negative one is never a row.
    bool IsRow(eDbTable table, uint32_t row) const;

private:
    int32_t m_RowCounts[kDbTableCount];
};

// The installed context; an empty one (every count unknown) when none is.
const cProjectContext& CurrentProjectContext();

// Installs a context for its lifetime and restores the previous one after.
class cProjectContextScope {
public:
    explicit cProjectContextScope(const cProjectContext& context);
    ~cProjectContextScope();
    cProjectContextScope(const cProjectContextScope&) = delete;
    cProjectContextScope& operator=(const cProjectContextScope&) = delete;

private:
    const cProjectContext* m_pPrevious;
};
