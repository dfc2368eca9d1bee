#include "game/play/PlayContext.h"

#include <algorithm>

#include "game/data/AnimeTables.h"
#include "game/data/DatabaseTables.h"
#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "data/project/SystemData.h"

cPlayContext::cPlayContext(cPlayHost* pHost)
    : iStageWorld(sFieldRefs{m_Values, m_ScrollX, m_ScrollY, m_Blocks}),
      m_FactionCharas(kFactionCount),
      m_FactionShots(kFactionCount),
      m_StageVars(kStageVarCount, 0),
      m_GroupBits(kGroupCount, 0),
      m_pHost(pHost),
      m_pStage(nullptr)
{
    if (!m_pHost) {
        m_pOwnHost = std::make_unique<cPlayHost>();
        m_pHost = m_pOwnHost.get();
    }
    m_pOwnStage = std::make_unique<cStage>();
    m_pStage = m_pOwnStage.get();
}

cPlayContext::~cPlayContext()
{
    ClearObjects();
    m_Players.clear();
}

void cPlayContext::SetHost(cPlayHost* pHost)
{
    if (pHost) {
        m_pHost = pHost;
    }
}

const cSystemData& cPlayContext::System() const
{
    if (!m_Project.pSystem) {
        static const cSystemData s_Default;
        return s_Default;
    }
    return *m_Project.pSystem;
}

const cDatabase& cPlayContext::Database() const
{
    if (!m_Project.pDatabase) {
        return EmptyDatabase();
    }
    return *m_Project.pDatabase;
}

const cEffectRunTables& cPlayContext::EffectRuns()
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

const AnimeList& cPlayContext::EffectAnimes()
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

cChara& cPlayContext::AddChara(const cChara& chara)
{
    m_Charas.push_back(chara);
    m_bBlockCharasPresent = 1;
    return m_Charas.back();
}

void cPlayContext::AddToFaction(cCharaBase& chara)
{
    m_FactionCharas.At(chara.m_Chara.m_Faction).push_back(&chara);
}

void cPlayContext::RemoveFromFaction(cCharaBase& chara)
{
    if (!m_FactionCharas.IsValidIndex(chara.m_Chara.m_Faction)) {
        return;
    }
    auto& list = m_FactionCharas[chara.m_Chara.m_Faction];
    auto it = std::find(list.begin(), list.end(), &chara);
    if (it != list.end()) {
        list.erase(it);
    }
}

cCharaList::iterator cPlayContext::RemoveChara(cCharaList::iterator it)
{
    it->ClearLinks();
    RemoveFromFaction(*it);
    if (m_Current.pChara == &*it) {
        m_Current.pChara = nullptr;
    }
    return m_Charas.erase(it);
}

cShotActor& cPlayContext::AddShot(const cShotActor& shot)
{
    m_Shots.push_back(shot);
    cShotActor& added = m_Shots.back();
    m_FactionShots.At(added.m_Shot.m_Faction).push_back(&added);
    return added;
}

cShotList::iterator cPlayContext::RemoveShot(cShotList::iterator it)
{
    for (auto& list : m_FactionShots) {
        list.remove(&*it);
    }
    return m_Shots.erase(it);
}

void cPlayContext::ClearObjects()
{
    m_FactionShots.assign(kFactionCount, {});
    m_Shots.clear();
    m_FactionCharas.assign(kFactionCount, {});
    m_Charas.clear();
    m_Items.clear();
    m_Current.pChara = nullptr;
    m_Current.pFlow = nullptr;
    m_Current.pCmd = nullptr;
}

cCharaBase* cPlayContext::FindCharaById(int32_t id)
{
    for (cPlayer& player : m_Players) {
        if (player.m_Id == id) {
            return &player;
        }
    }
    for (cChara& chara : m_Charas) {
        if (chara.m_Id == id) {
            return &chara;
        }
    }
    return nullptr;
}

int32_t cPlayContext::StageVar(int32_t number) const
{
    return (number >= 1 && number <= kStageVarCount) ? m_StageVars[number - 1] : 0;
}

void cPlayContext::SetStageVar(int32_t number, int32_t value)
{
    if (number >= 1 && number <= kStageVarCount) {
        m_StageVars[number - 1] = value;
    }
}

int32_t cPlayContext::CommonVar(int32_t number) const
{
    const int32_t* pVars = m_pHost->CommonVariables();
    return (pVars && number >= 1 && number < kCommonVarCount) ? pVars[number] : 0;
}

void cPlayContext::SetCommonVar(int32_t number, int32_t value)
{
    int32_t* pVars = m_pHost->CommonVariables();
    if (pVars && number >= 1 && number < kCommonVarCount) {
        pVars[number] = value;
    }
}

const cEdItem* cPlayContext::ItemData(int32_t palette, int32_t index) const
{
    const cEdItemVector* pList = nullptr;
    if (palette == 1 && m_Project.pCommonPalette) {
        pList = &m_Project.pCommonPalette->m_ItemList;
    } else if (palette == 2 && m_pStage) {
        pList = &m_pStage->m_PaletteItems;
    }
    if (!pList || index < 0 || static_cast<size_t>(index) >= pList->size()) {
        return nullptr;
    }
    return &(*pList)[static_cast<size_t>(index)];
}

void cPlayContext::PlayDbSe(int32_t n)
{
    if (n != 0) {
        PlaySe(n + 16);
    }
}
