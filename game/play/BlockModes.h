#pragma once
// How an object meets blocks and block characters, from its flying setting:
// a walker hits them; a flier passes through them, hits them, or dies on
// touching them.

#include "game/actors/CharaBase.h"

inline bool Flies(const cCharaBase& obj)
{
    return obj.m_Chara.m_Fly != 0;
}

inline bool PassesBlocks(const cCharaBase& obj)
{
    return Flies(obj) && obj.m_GroundMode == kGroundPass;
}

inline bool DiesOnBlocks(const cCharaBase& obj)
{
    return Flies(obj) && obj.m_GroundMode == kGroundDie;
}
