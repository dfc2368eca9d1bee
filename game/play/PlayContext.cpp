/*
 * Ties the running stage to its host, the caller's or one of its own, and reaches the common
 * variables through it.
 */
#include "game/play/PlayContext.h"

cPlayContext::cPlayContext(cPlayHost* pHost)
    : m_Field(*this),
      m_Cast(m_Run.m_Current),
      m_GroupBits(kGroupCount, 0),
      m_pOwnHost(pHost ? nullptr : std::make_unique<cPlayHost>()),
      m_pHost(pHost ? pHost : m_pOwnHost.get()),
      m_World{m_Field, m_Data, m_Cast, m_Run, *this, *this, *this, *this, *this, m_pHost->Surfaces()}
{
}

cPlayContext::~cPlayContext() = default;

void cPlayContext::SetHost(cPlayHost* pHost)
{
    // Null is ignored, so the current host stays in use.
    if (pHost) {
        m_pHost = pHost;
    }
}

int32_t cPlayContext::CommonVar(int32_t number)
{
    const int32_t* pVars = m_pHost->CommonVariables();
    // Number 0 is refused too: it reads as 0, and SetCommonVar drops writes to it.
    return (pVars && number >= 1 && number < kCommonVarCount) ? pVars[number] : 0;
}

void cPlayContext::SetCommonVar(int32_t number, int32_t value)
{
    int32_t* pVars = m_pHost->CommonVariables();
    if (pVars && number >= 1 && number < kCommonVarCount) {
        pVars[number] = value;
    }
}
