#pragma once
// The objects of the running stage: the players (element 0 the hero), the
// characters, the items and the shots, each character and shot also listed
// by pointer in the list of its faction (0 to 7), and the object numbers
// they take. Objects live in lists whose elements keep their addresses
// while others are added and removed (targets, faction lists and aim links
// are pointers); the players are sized once per stage set-up, before any
// link to them exists. Stage play owns one and fills it; tests build their
// own.

#include <cstdint>
#include <list>

#include "framework/CheckedVector.h"
#include "game/actors/Chara.h"
#include "game/actors/ItemActor.h"
#include "game/actors/Player.h"
#include "game/actors/ShotActor.h"

struct sFlowContext;

constexpr int32_t kFactionCount = 8;
constexpr int32_t kNoId = -1;

using cCharaList = std::list<cChara>;
using cItemList = std::list<cItemActor>;
using cShotList = std::list<cShotActor>;
using cPlayerVector = cCheckedVector<cPlayer>;
using cCharaPtrList = std::list<cCharaBase*>;
using cShotPtrList = std::list<cShotActor*>;

class cStageCast {
public:
    // A character removed while it is the flow context's current one is
    // forgotten there.
    explicit cStageCast(sFlowContext& current);
    ~cStageCast();
    cStageCast(const cStageCast&) = delete;
    cStageCast& operator=(const cStageCast&) = delete;

    cPlayer& Hero() { return m_Players.At(0); }
    const cPlayer& Hero() const { return m_Players.At(0); }
    bool HasHero() const { return !m_Players.empty(); }
    // The live hero or character with that id: the players first, then the
    // characters in list order; null when it has died or been removed.
    cCharaBase* FindCharaById(int32_t id);

    cChara& AddChara(const cChara& chara);
    // Removal of a character: its links cleared, out of its faction list,
    // erased from the character list; the position of the next one.
    cCharaList::iterator RemoveChara(cCharaList::iterator it);
    void AddToFaction(cCharaBase& chara);
    void RemoveFromFaction(cCharaBase& chara);
    // The living characters of one faction (a bad faction is reported), and
    // of all factions.
    cCharaPtrList& FactionCharas(int32_t faction) { return m_FactionCharas.At(faction); }
    cCheckedVector<cCharaPtrList>& AllFactionCharas() { return m_FactionCharas; }

    // A copy of the shot into the shot list and its faction's list.
    cShotActor& AddShot(const cShotActor& shot);
    cShotList::iterator RemoveShot(cShotList::iterator it);
    // The shot gone from the lists, when it is still there.
    void EraseShot(const cShotActor* pShot);
    // The object number of the next shot (counted on).
    int32_t TakeShotId() { return m_ShotCounter++; }

    // Empties every object list but the players (characters and shots,
    // faction lists, items) and the flow context.
    void ClearObjects();

    cPlayerVector m_Players;
    cCharaList m_Charas;
    // Cleared only while no living active block character is on the stage,
    // so that characters skip looking for one; set by every new character.
    int32_t m_bBlockCharasPresent = 1;
    cItemList m_Items;
    cShotList m_Shots;
    cCheckedVector<cCharaPtrList> m_FactionCharas;
    cCheckedVector<cShotPtrList> m_FactionShots;
    int32_t m_CharaCounter = 0;      // object numbers of characters, items, shots
    int32_t m_ItemCounter = 0;
    int32_t m_ShotCounter = 0;

private:
    sFlowContext& m_Current;
};
