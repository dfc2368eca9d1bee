#pragma once
// The stage being played and the project data it is read against: the
// database, the system settings, the common palette, and the effect runs
// and effect animations made from the database. The game gives its own
// (read-only during play; commands change only the stage's background
// layers); a test gives what it needs, and what is not given reads as new
// (the effect tables are then made from the database on first use).

#include <cstdint>
#include <memory>

#include "framework/AnimeCounter.h"

class cDatabase;
class cEdItem;
class cEffectRunTables;
class cPalette;
class cStage;
class cSystemData;

// The project data a running stage reads (owned by the game).
struct sPlayProject {
    const cDatabase* pDatabase = nullptr;
    const cSystemData* pSystem = nullptr;
    const cPalette* pCommonPalette = nullptr;
    // Built from the database at start-up; made from it on first use when
    // none is given.
    const cEffectRunTables* pEffectRuns = nullptr;
    const AnimeList* pEffectAnimes = nullptr;  // one animation per Effect row
};

class cStageData {
public:
    cStageData();
    ~cStageData();
    cStageData(const cStageData&) = delete;
    cStageData& operator=(const cStageData&) = delete;

    // The stage being played: one of its own until the game gives one.
    cStage& Stage() { return *m_pStage; }
    const cStage& Stage() const { return *m_pStage; }
    void UseStage(cStage* pStage) { m_pStage = pStage; }

    const cDatabase& Database() const;
    const cSystemData& System() const;
    const cPalette* CommonPalette() const { return m_Project.pCommonPalette; }  // null when none is loaded
    const cEffectRunTables& EffectRuns();
    const AnimeList& EffectAnimes();
    // The item of a palette (1 common, 2 the stage's) by number; null for
    // any other palette or a number outside the list.
    const cEdItem* ItemData(int32_t palette, int32_t index) const;

    sPlayProject m_Project;

private:
    cStage* m_pStage;
    std::unique_ptr<cStage> m_pOwnStage;
    std::unique_ptr<cEffectRunTables> m_pOwnEffectRuns;
    std::unique_ptr<AnimeList> m_pOwnEffectAnimes;
};
