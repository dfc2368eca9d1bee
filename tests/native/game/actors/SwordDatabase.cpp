/*
 * Copies position specs field by field into one sword type of a fresh database and hands out a
 * pointer to it.
 */
#include "native/game/actors/SwordDatabase.h"

#include <list>

#include "data/database/Database.h"

const cDatabase* SwordDatabase(const std::vector<sSwordPosSpec>& positions)
{
    // A list never moves its elements, so pointers from earlier calls stay valid as later calls
    // add databases.
    static std::list<cDatabase> s_Databases;
    cDatabase& db = s_Databases.emplace_back();
    cDbSwordType type;
    type.m_cgPos.clear();
    for (const sSwordPosSpec& p : positions) {
        cDbSwordPos pos;
        pos.m_nDirection = p.Direction;
        pos.m_nShiftX = p.ShiftX;
        pos.m_nShiftY = p.ShiftY;
        pos.m_bMirrorX = p.bMirrorX;
        pos.m_bMirrorY = p.bMirrorY;
        pos.m_nWidth = p.Width;
        pos.m_nHeight = p.Height;
        pos.m_nSrcX = p.SrcX;
        pos.m_nSrcY = p.SrcY;
        pos.m_nTime = p.Time;
        type.m_cgPos.push_back(pos);
    }
    // Exactly one row must precede the push, so that the new type lands at index 1.
    db.m_cgSwordType.resize(1);
    db.m_cgSwordType.push_back(type);
    return &db;
}
