#pragma once
// A running stage for the shot tests: a 40 x 30 stage (field 1920 x 1600
// dots) viewed from scroll position (640, 320), the hero and three computer
// characters: the user of the shots (in the record's faction), one of
// faction 3 and one of faction 5 that is the user's target. Their draw rectangles are set by the
// tests; nothing moves them unless a test runs frames.

#include <string>
#include <vector>

#include "game/actors/Aiming.h"
#include "game/actors/ShotPatterns.h"
#include "native/game/PlayFixture.h"

inline std::vector<std::string> ShotFieldRows()
{
    std::vector<std::string> rows(30, std::string(40, '.'));
    rows[25][2] = 'P';
    rows[5][5] = 'E';
    rows[5][7] = 'E';
    rows[5][9] = 'E';
    return rows;
}

inline void SetDrawn(cActor& actor, int32_t left, int32_t top, int32_t w = 32, int32_t h = 32)
{
    actor.m_DrawRect = {left, top, left + w - 1, top + h - 1};
    actor.m_DrawW = w;
    actor.m_DrawH = h;
}

// A shot record at a speed (tenths of a dot per frame) and movement type.
inline cEdShot ShotRecord(int16_t speed, int32_t moveType = kShotStraight)
{
    cEdShot record;
    record.m_Count = 1;
    record.m_Speed = speed;
    record.m_MoveType = static_cast<uint8_t>(moveType);
    return record;
}

struct sShotField : sPlayFixture {
    explicit sShotField(int32_t level = 11, double gravity = 0.4) : sPlayFixture(ShotFieldRows(), level, gravity)
    {
        Scene.m_Field.m_ScrollX.m_Position = 640;
        Scene.m_Field.m_ScrollY.m_Position = 320;
        Scene.m_Field.m_ScrollX.m_bAtEdge = Scene.m_Field.m_ScrollY.m_bAtEdge = 0;
        MoveToFaction(Chara(1), 3);
        MoveToFaction(Chara(2), 5);
        for (int32_t i = 0; i < 3; ++i) {
            Chara(i).m_bActive = Chara(i).m_bOnScreen = 1;
        }
        User().SetTarget(&Chara(2));
        ShotCommand = MakeCommand(kCmdShot);
        Cmd.m_pCommand = &ShotCommand;
    }
    cChara& Chara(int32_t i) { return *std::next(Scene.m_Cast.m_Charas.begin(), i); }
    cChara& User() { return Chara(0); }
    void MoveToFaction(cChara& chara, int32_t faction)
    {
        Scene.m_Cast.RemoveFromFaction(chara);
        chara.m_Chara.m_Faction = static_cast<uint8_t>(faction);
        Scene.m_Cast.AddToFaction(chara);
    }
    double F() const { return Scene.m_Field.m_Values.F; }

    // A shot of the user at a point with a velocity in dots per frame, as
    // the shot command makes it.
    cShotActor& Fire(cEdShot& record, double x, double y, double vx, double vy)
    {
        sSpawnContext c;
        c.Speed = record.m_Speed * 0.1;
        c.Range = record.m_Range;
        c.Life = record.m_Life;
        c.PointX = static_cast<int32_t>(x);
        c.PointY = static_cast<int32_t>(y);
        c.VX = vx;
        c.VY = vy;
        c.Width = c.Height = 16;
        c.DirCode = vx < 0 ? 2 : 3;
        SpawnOne(Scene.m_World, c, User(), Cmd, record);
        return Scene.m_Cast.m_Shots.back();
    }
    // Sub-steps of a shot as stage play runs them, without the vanish and
    // block tests; false once the shot asks to be removed.
    bool Run(cShotActor& shot, int32_t subSteps)
    {
        for (int32_t i = 0; i < subSteps; ++i) {
            if (shot.Step(Scene.m_World)) {
                return false;
            }
            shot.ApplyGravity(Scene.m_Field);
            shot.MoveY(Scene.m_Field);
            shot.MoveX(Scene.m_Field);
        }
        return true;
    }
    bool RunFrames(cShotActor& shot, int32_t frames) { return Run(shot, frames * Scene.m_Field.m_Values.N); }

    cEdCommand ShotCommand;
    cCmdRun Cmd;
};
