/*
 * Answers reads of the stage and project data, preferring what m_Project points to and falling
 * back to defaults. The fallback effect tables are built from Database() on the first request and
 * then kept, so a database set after that does not change them.
 */
#include "game/field/StageData.h"

#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "game/data/AnimeTables.h"
#include "game/data/DatabaseTables.h"
#include "game/field/EffectRun.h"

cStageData::cStageData() : m_pOwnStage(std::make_unique<cStage>())
{
    // Set here and not in the initialiser list, because m_pStage is declared, and so initialised,
    // before m_pOwnStage.
    m_pStage = m_pOwnStage.get();
}

// Defined here, where the types held by the unique_ptr members are complete.
cStageData::~cStageData() = default;

const cSystemData& cStageData::System() const
{
    if (!m_Project.pSystem) {
        static const cSystemData s_Default;
        return s_Default;
    }
    return *m_Project.pSystem;
}

const cDatabase& cStageData::Database() const
{
    if (!m_Project.pDatabase) {
        return EmptyDatabase();
    }
    return *m_Project.pDatabase;
}

const cEffectRunTables& cStageData::EffectRuns()
{
    if (m_Project.pEffectRuns) {
        return *m_Project.pEffectRuns;
    }
    if (!m_pOwnEffectRuns) {
        m_pOwnEffectRuns = std::make_unique<cEffectRunTables>();
        m_pOwnEffectRuns->Build(Database());
    }
    return *m_pOwnEffectRuns;
}

const AnimeList& cStageData::EffectAnimes()
{
    if (m_Project.pEffectAnimes) {
        return *m_Project.pEffectAnimes;
    }
    if (!m_pOwnEffectAnimes) {
        m_pOwnEffectAnimes = std::make_unique<AnimeList>();
        BuildEffectAnimeTable(Database().m_cgEffect, *m_pOwnEffectAnimes);
    }
    return *m_pOwnEffectAnimes;
}

const cEdItem* cStageData::ItemData(int32_t palette, int32_t index) const
{
    const cEdItemVector* pList = nullptr;
    if (palette == 1 && m_Project.pCommonPalette) {
        pList = &m_Project.pCommonPalette->m_ItemList;
    } else if (palette == 2 && m_pStage) {
        pList = &m_pStage->m_PaletteItems;
    }
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!pList || index < 0 || static_cast<size_t>(index) >= pList->size()) {
        return nullptr;
    }
    return &(*pList)[static_cast<size_t>(index)];
}
