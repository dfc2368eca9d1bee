/*
 * Keeps the owning object lists of a stage and the pointer lists of the factions in step. A shot
 * enters both in one call, while a character needs AddToFaction besides AddChara. Removal takes
 * the pointer out before the object is erased, since the faction lists own nothing.
 */
#include "game/actors/StageCast.h"

#include <algorithm>

#include "game/actors/StageRun.h"

cStageCast::cStageCast(sFlowContext& current)
    : m_FactionCharas(kFactionCount), m_FactionShots(kFactionCount), m_Current(current)
{
}

cStageCast::~cStageCast()
{
    // This also resets the flow context, which therefore has to outlive the cast.
    ClearObjects();
    m_Players.clear();
}

cCharaBase* cStageCast::FindCharaById(int32_t id)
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

cChara& cStageCast::AddChara(const cChara& chara)
{
    m_Charas.push_back(chara);
    m_bBlockCharasPresent = 1;
    return m_Charas.back();
}

void cStageCast::AddToFaction(cCharaBase& chara)
{
    m_FactionCharas.At(chara.m_Chara.m_Faction).push_back(&chara);
}

void cStageCast::RemoveFromFaction(cCharaBase& chara)
{
    if (!m_FactionCharas.IsValidIndex(chara.m_Chara.m_Faction)) {
        return;
    }
    // Only the list of the present m_Faction is searched, so that value must still be the one the
    // character was added under.
    auto& list = m_FactionCharas[chara.m_Chara.m_Faction];
    auto it = std::find(list.begin(), list.end(), &chara);
    if (it != list.end()) {
        list.erase(it);
    }
}

cCharaList::iterator cStageCast::RemoveChara(cCharaList::iterator it)
{
    it->ClearLinks();
    RemoveFromFaction(*it);
    if (m_Current.pChara == &*it) {
        m_Current.pChara = nullptr;
    }
    return m_Charas.erase(it);
}

cShotActor& cStageCast::AddShot(const cShotActor& shot)
{
    m_Shots.push_back(shot);
    cShotActor& added = m_Shots.back();
    m_FactionShots.At(added.m_Shot.m_Faction).push_back(&added);
    return added;
}

cShotList::iterator cStageCast::RemoveShot(cShotList::iterator it)
{
    // Looks through every faction's list, so the shot is found whatever its m_Faction says by now.
    for (auto& list : m_FactionShots) {
        list.remove(&*it);
    }
    return m_Shots.erase(it);
}

void cStageCast::EraseShot(const cShotActor* pShot)
{
    auto it = std::find_if(m_Shots.begin(), m_Shots.end(), [pShot](const cShotActor& s) { return &s == pShot; });
    if (it != m_Shots.end()) {
        RemoveShot(it);
    }
}

void cStageCast::ClearObjects()
{
    // Pointer lists go before the objects they point to.
    m_FactionShots.assign(kFactionCount, {});
    m_Shots.clear();
    m_FactionCharas.assign(kFactionCount, {});
    m_Charas.clear();
    m_Items.clear();
    m_Current = sFlowContext();
}
