#pragma once
// A shot or a sword during play. Its firing patterns, trajectories, steps,
// block test and drawing are built with the shot commands; stage play holds
// the live shots in its shot list (addresses stable) and one pointer per
// shot in the list of its faction, and steps them once per sub-step.

#include <cstdint>
#include <vector>

#include "data/records/EdShot.h"
#include "game/actors/Actor.h"

class cCharaBase;

class cShotActor : public cActor {
public:
    cShotActor() = default;
    cShotActor(const cShotActor& other);
    cShotActor& operator=(const cShotActor& other);
    ~cShotActor() override;

    // Non-zero when the shot must be deleted.
    virtual int HasEnded() { return 0; }
    void ApplyGravity() override {}
    virtual int32_t StepY() { return 0; }
    virtual int32_t StepX() { return 0; }
    // Non-zero when it hit a block.
    virtual int HitBlock() { return 0; }

    void AfterMoveX() override;
    void AfterMoveY() override;

    // The character it aims at (it is then in that character's aimed-by
    // list); null for none.
    void SetTarget(cCharaBase* pTarget);

    cEdShot m_Shot;               // copy of the shot record
    cCharaBase* m_pTarget = nullptr;
    int32_t m_bSword = 0;
    int32_t m_UserId = 0;
    int32_t m_HitX = 0;           // hit rectangle: offsets and size
    int32_t m_HitY = 0;
    int32_t m_HitW = 0;
    int32_t m_HitH = 0;
    double m_HitLeft = 0.0, m_HitTop = 0.0, m_HitRight = 0.0, m_HitBottom = 0.0;
    std::vector<int32_t> m_HitIds;  // characters already hit
};
