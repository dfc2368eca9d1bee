#pragma once
// Meetings of objects of different factions: shots and swords with
// characters, body hits between characters, shots cancelling shots; and the
// hero taking items. Objects of one faction never hurt each other. The
// operations answer kPlayGoOn, kPlayEndStage or kPlayDies (the hero dies).

#include <cstdint>
#include <list>
#include <vector>

class cCharaBase;
class cEdItem;
class cItemActor;
class cPlayer;
class cShotActor;
struct sStageViews;

class cInteractions {
public:
    explicit cInteractions(const sStageViews& world) : m_World(world) {}

    // The sub-steps in which shots meet characters: with a shot-hit
    // precision p of 1 or more, p of the n sub-steps, spread evenly from the
    // first; with none, every one.
    void BuildShotSchedule(int32_t n, int32_t precision);
    int InteractObjects();
    int TakeItems(cPlayer& hero);
    int TakeItem(cItemActor& item, cPlayer& hero);
    // An item of a palette taken at once (a block's or a shot's item).
    int TakeItemRecord(const cEdItem& record, cPlayer& hero);
    int KillActor(cCharaBase& obj);

    std::vector<int32_t> m_ShotSchedule;  // by sub-step: 1 where shots meet characters

private:
    // The passes of the interactions: shots against the characters of the
    // other factions (a shot used up is flagged), body hits, shots against
    // shots.
    int HitCharasWithShots();
    int HitCharasWithShot(cShotActor& shot, std::list<cCharaBase*>& charas, bool& bUsedUp);
    int HitBodies();
    int HitBodyPair(cCharaBase& l, cCharaBase& n);
    void CancelShots();
    // On screen (while off-screen objects take no damage), active, alive.
    bool TakesPart(const cCharaBase& obj) const;

    const sStageViews& m_World;
};
