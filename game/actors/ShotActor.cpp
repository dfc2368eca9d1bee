#include "game/actors/ShotActor.h"

#include "game/actors/CharaBase.h"
#include "game/actors/Links.h"
#include "game/actors/WrapInt.h"

cShotActor::cShotActor(const cShotActor& other) : cActor(other)
{
    *this = other;
}

cShotActor& cShotActor::operator=(const cShotActor& other)
{
    if (this == &other) {
        return *this;
    }
    cActor::operator=(other);
    m_Shot = other.m_Shot;
    SetTarget(other.m_pTarget);
    m_bSword = other.m_bSword;
    m_UserId = other.m_UserId;
    m_HitX = other.m_HitX;
    m_HitY = other.m_HitY;
    m_HitW = other.m_HitW;
    m_HitH = other.m_HitH;
    m_HitLeft = other.m_HitLeft;
    m_HitTop = other.m_HitTop;
    m_HitRight = other.m_HitRight;
    m_HitBottom = other.m_HitBottom;
    m_HitIds = other.m_HitIds;
    return *this;
}

cShotActor::~cShotActor()
{
    SetTarget(nullptr);
}

void cShotActor::SetTarget(cCharaBase* pTarget)
{
    if (m_pTarget) {
        RemovePointer(m_pTarget->m_AimedBy, static_cast<const cShotActor*>(this));
    }
    m_pTarget = pTarget;
    if (pTarget) {
        AddPointerOnce(pTarget->m_AimedBy, this);
    }
}

void cShotActor::AfterMoveX()
{
    m_HitLeft = static_cast<double>(TruncToInt(m_X)) + m_HitX;
    m_HitRight = m_HitLeft + m_HitW - 1;
}

void cShotActor::AfterMoveY()
{
    m_HitTop = static_cast<double>(TruncToInt(m_Y)) + m_HitY;
    m_HitBottom = m_HitTop + m_HitH - 1;
}
