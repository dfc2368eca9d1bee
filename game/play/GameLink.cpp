/*
 * Passes the requests of characters and commands on to the play host, except for holds of the
 * game, which go to the play scene. Only the common variables get any handling here, as their
 * numbers are checked before the host's array is touched.
 */
#include "game/play/GameLink.h"

#include "game/play/PlayHost.h"
#include "game/play/PlayScene.h"

const cInputVector& cGameLink::Inputs()
{
    return m_Host.Inputs();
}

int32_t cGameLink::Lives()
{
    return m_Host.Lives();
}

void cGameLink::SetLives(int32_t lives)
{
    m_Host.SetLives(lives);
}

int32_t cGameLink::AreaNumber()
{
    return m_Host.AreaNumber();
}

void cGameLink::WarpOnWorldMap(int32_t x, int32_t y)
{
    m_Host.WarpOnWorldMap(x, y);
}

int32_t cGameLink::CommonVar(int32_t number)
{
    const int32_t* pVars = m_Host.CommonVariables();
    // Valid numbers run from 1 to kCommonVarCount - 1; any other number, or a host without
    // variables, reads 0.
    return (pVars && number >= 1 && number < kCommonVarCount) ? pVars[number] : 0;
}

void cGameLink::SetCommonVar(int32_t number, int32_t value)
{
    int32_t* pVars = m_Host.CommonVariables();
    // Writes outside the same range are dropped silently.
    if (pVars && number >= 1 && number < kCommonVarCount) {
        pVars[number] = value;
    }
}

int32_t cGameLink::FrameRate()
{
    return m_Host.FrameRate();
}

sBltColorPair cGameLink::ColourPair(int32_t colour)
{
    return m_Host.ColourPair(colour);
}

void cGameLink::PlaySe(int32_t n)
{
    m_Host.PlaySe(n);
}

void cGameLink::RequestMusic(int32_t musicNo, int32_t bLoop)
{
    m_Host.RequestMusic(musicNo, bLoop);
}

void cGameLink::HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay)
{
    m_Scene.HoldGame(kind, bWaitKey, frames, bNoKeyDelay);
}
