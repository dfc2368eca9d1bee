/*
 * Prepares player 1's input for the frame, and sets the hero and the scroll at the start of a
 * stage. ReadFrameInput edits the host's input record in place, from the replay or from live
 * input, and derives m_InputDir from the result. PlaceHero must run before CentreScrollOnHero,
 * which reads the hero's position and size.
 */
#include "game/play/HeroControl.h"

#include "data/stage/Stage.h"
#include "framework/Log.h"
#include "game/actors/Lookups.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageScreen.h"
#include "game/actors/StageViews.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/PlayHost.h"

eFrameInput cHeroControl::ReadFrameInput()
{
    cPlayHost& host = m_Host;
    cStageCast& cast = m_World.Cast;
    cInput& input = host.Inputs().At(0);
    // The locks and the button wait are not applied to a replay, because its words were recorded
    // after both had taken effect.
    if (host.Flags().TitleItem == kTitleReplay) {
        input.ClearDirection();
        input.ClearButtons();
        uint16_t dir = 0;
        uint16_t buttons = 0;
        if (!host.FetchReplayWords(dir, buttons)) {
            return eFrameInput::ReplayEnded;
        }
        input.m_Dir = dir;
        input.m_Buttons = buttons;
        input.m_DirNo = DirectionNumber(dir);
    } else {
        if (cast.HasHero() && cast.Hero().m_bDirLock) {
            input.ClearDirection();
        }
        if (cast.HasHero() && cast.Hero().m_bButtonLock) {
            input.ClearButtons();
        }
        // Tested before the buttons are masked below; the other way round, the masked 0 would end
        // the wait at once.
        if (input.m_Buttons == 0) {
            m_bButtonWait = 0;
        }
        if (m_bButtonWait) {
            input.m_Buttons = 0;
        }
    }
    // Runs after the locks and the wait, so the rings and histories see the filtered input.
    input.UpdateRings();
    input.UpdateHistories();
    if (host.Flags().TitleItem != kTitleReplay && host.ReplayKeys()) {
        host.AppendReplayWords(input.m_Dir, input.m_Buttons);
    }
    const int32_t dir = cCharaBase::FirstPressedDirection(input);
    // Anything above 8 is stored as 0, no direction.
    m_InputDir = dir <= 8 ? dir : 0;
    return eFrameInput::Read;
}

void cHeroControl::PlaceHero()
{
    cStage& stage = m_World.Data.Stage();
    cStageCast& cast = m_World.Cast;
    m_PlayerCount = 1;
    cast.m_Players.clear();
    cast.m_Players.resize(static_cast<size_t>(m_PlayerCount));
    ErrorLog("A");
    int32_t column = 0, row = 0;
    // Taken only after the resize, since rebuilding the players invalidates earlier references to
    // the hero.
    cPlayer& hero = cast.Hero();
    if (stage.FindPlayer(column, row)) {
        cEdChara& record = stage.m_CharaLayer.At(stage.CellIndex(column, row));
        // The position passed is the middle of a 32-dot cell, counted with the field's margin:
        // without the margin, column 3 would give 32 * 3 + 16 = 112.
        hero.Setup(m_World, cast.m_CharaCounter++, record, 32.0 * (column + kFieldMarginCells) + 16,
                   32.0 * (row + kFieldMarginCells) + 16);
        hero.PlaceOnCell(m_World, column, row);
        const double dx = CalcOffsetX(record, 0, record.m_FaceRight);
        const double dy = CalcOffsetY(record, 0, record.m_FaceRight);
        // The near and far edges move by the same offset, so the hero keeps its size.
        hero.m_X += dx;
        hero.m_Right += dx;
        hero.m_Y += dy;
        hero.m_Bottom += dy;
        if (stage.m_bTakeStatus) {
            m_Host.ApplyStockHpSp(hero);
        }
        hero.m_Anime.RestartAnime(hero.m_Chara.m_Fly ? 2 : 0, true);
    } else {
        // The loader refuses stages without a hero; none here plays nothing.
        hero.m_bDead = 1;
        hero.m_bFinished = 1;
    }
    ErrorLog("B");
}

void cHeroControl::CentreScrollOnHero()
{
    cStageField& field = m_World.Field;
    cPlayer& hero = m_World.Cast.Hero();
    // Puts the hero's middle at 320, 240 of the view: with X 1000 and width 32 the scroll becomes
    // 696. Near the field's edge the clamp wins.
    field.m_ScrollX.m_Position = hero.m_X - 320 + (hero.m_Width >> 1);
    field.m_ScrollX.Clamp();
    field.m_ScrollY.m_Position = hero.m_Y - 240 + (hero.m_Height >> 1);
    field.m_ScrollY.Clamp();
    // Needs the clamped scroll, so it must follow both clamps.
    hero.UpdateScreenRect(field);
    if (hero.m_Chara.m_ViewMode != 0) {
        m_World.Screen.MakeSightSurface();
    }
}
