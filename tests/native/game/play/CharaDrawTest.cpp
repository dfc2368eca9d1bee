// Characters as drawn: their graphic's sheet and cell, enlargement, marks,
// character effects, gauges and the death display.

#include <gtest/gtest.h>

#include <vector>

#include "game/actors/ImageSrc.h"
#include "native/game/play/DrawFixture.h"

namespace {

// The enemy of a one-row stage, on screen.
cChara& Enemy(sDrawFixture& f)
{
    // The hero is kept outside m_Charas, so the row's only other character is at the front. The
    // reference is good only until the scene removes that character.
    cChara& c = f.Scene.m_Cast.m_Charas.front();
    c.m_bOnScreen = 1;
    return c;
}

std::vector<std::string> Row()
{
    return {"P.E"};
}

// Copies of the enemy's pictures (any character sheet) in one drawn frame.
size_t PicturesDrawn(sDrawFixture& f, int32_t bFrozen = 0)
{
    // Recording starts anew on each call, so the count covers just the one frame drawn here. That
    // frame also moves the running effects on by one.
    f.Record();
    f.Frame(bFrozen);
    size_t n = 0;
    for (int32_t row = kSurfaceChara; row < kSurfaceChara + 36; ++row) {
        for (const sDrawCall& c : f.CopiesFrom(f.Row(row))) {
            n += c.X > 16 ? 1 : 0;  // the hero stands at the left
        }
    }
    return n;
}

// Character effect rows of a kind with their parameters, numbered from 1,
// prepared for the running stage.
void SetCharaEffects(sDrawFixture& f, cEffectRunTables& runs, const std::vector<std::vector<int32_t>>& rows)
{
    // Effects are numbered from 1, so one row more is made and row 0 stays empty.
    f.Db.m_cgCharaEffect.resize(rows.size() + 1);
    for (size_t n = 0; n < rows.size(); ++n) {
        cDbCharaEffect& row = f.Db.m_cgCharaEffect[n + 1];
        row.m_nKind = rows[n][0];
        // Entry 0 of a row is its kind, so entry p goes to parameter p - 1; entries left out keep
        // the row's defaults.
        for (size_t p = 1; p < rows[n].size(); ++p) {
            row.m_nnParam[p - 1] = rows[n][p];
        }
    }
    // The runs are built from the rows, so these must be filled first. The scene keeps only a
    // pointer: the caller's tables must outlive the frames drawn with them.
    runs.Build(f.Db);
    f.Scene.m_Data.m_Project.pEffectRuns = &runs;
}

}  // namespace

TEST(ImageSource, SheetsAndCellsOfTheGraphicKinds)
{
    sDrawFixture f(Row());
    cChara& c = Enemy(f);
    cImageSrc src;
    // A sheet holds 15 graphics, one to a row: 17 = 15 + 2 is row 2 of the second sheet, Y = 64.
    // The column 1 and the last argument 2 add up to column 3, X = 96.
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolveObject, {kGraphicChara, 17, 1}, &c, 2);
    EXPECT_EQ(src.m_pPicture, f.Row(6));  // Character2.bmp
    EXPECT_EQ(src.m_pCopy, f.Row(24));
    EXPECT_EQ(src.m_pOther, f.Row(7));
    EXPECT_EQ(src.m_X, 96);
    EXPECT_EQ(src.m_Y, 64);
    // Facing the other way swaps the picture with its mirrored partner, and the copy sheet moves
    // from m_pCopy to m_pOtherCopy.
    c.m_bFacing = 1;
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolveObject, {kGraphicChara, 17, 1}, &c, 2);
    EXPECT_EQ(src.m_pPicture, f.Row(7));
    EXPECT_EQ(src.m_pOtherCopy, f.Row(24));
    // A column beyond the sheet: Character1.bmp's first cell.
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolveObject, {kGraphicChara, 17, 19}, &c, 2);
    // 19 + 2 = 21 passes the 20 columns of a sheet. The fallback is the unmirrored sheet, although
    // the character still faces the mirrored way.
    EXPECT_EQ(src.m_pPicture, f.Row(4));
    EXPECT_EQ(src.m_X, 0);
    EXPECT_EQ(src.m_Y, 0);
    // A plain lookup of column 22: the mirrored sheet's column 2.
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolvePlain, {kGraphicChara, 17, 22}, nullptr, 0);
    EXPECT_EQ(src.m_pPicture, f.Row(7));
    EXPECT_EQ(src.m_X, 64);
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolveItem, {kGraphicItem, 16, 0}, nullptr, 1);
    EXPECT_EQ(src.m_pPicture, f.Row(kSurfaceItem));
    // Item 16 = 15 + 1 lies in row 1 of the second 64-dot column; frame 1 adds 32 within it.
    EXPECT_EQ((std::vector<int32_t>{src.m_X, src.m_Y}), (std::vector<int32_t>{64 + 32, 32}));
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolveObject, {kGraphicShot, 31, 0}, &c, 0);
    // The character still has m_bFacing set, hence the mirrored shot sheet; 31 = 2 * 15 + 1 gives
    // column 2, row 1.
    EXPECT_EQ(src.m_pPicture, f.Row(kSurfaceShotSheetMirrored));
    EXPECT_EQ((std::vector<int32_t>{src.m_X, src.m_Y}), (std::vector<int32_t>{64, 32}));
}

TEST(ImageSource, DedicatedBitmapsByTheirSizeMultiple)
{
    sDrawFixture f(Row());
    f.Db.m_cgBmpCharaExc.resize(3);
    f.Db.m_cgBmpCharaExc[2].m_bGiant = 1;
    f.Db.m_cgBmpCharaExc[2].m_nGiantSize = 2;
    f.CharaBmp.resize(8);
    cChara& c = Enemy(f);
    c.m_bFacing = 1;
    cImageSrc src;
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolveObject, {kGraphicBitmap, 2, 7}, &c, 2);
    // Each bitmap row owns four surfaces, so row 2 has 4 to 7. Facing 1 takes the mirrored one, 5,
    // with its copy, 7, and leaves the plain one, 4, as the other.
    EXPECT_EQ(src.m_pPicture, &f.CharaBmp[5]);
    EXPECT_EQ(src.m_pCopy, &f.CharaBmp[7]);
    EXPECT_EQ(src.m_pOther, &f.CharaBmp[4]);
    EXPECT_EQ(src.m_bSized, 1);
    EXPECT_EQ(src.m_Scale, 2);
    // Frame 7 + 2 = 9 is column 1, row 1 of 8 a row, and cells of size 2 are 64 dots apart.
    EXPECT_EQ((std::vector<int32_t>{src.m_X, src.m_Y}), (std::vector<int32_t>{64, 64}));  // frame 9 of 8 a row
    // A size of 0 counts as 1: no division by zero.
    f.Db.m_cgBmpCharaExc[2].m_nGiantSize = 0;
    src.Resolve(f.Scene.m_World.Surfaces, f.Scene.m_Data.Database(), kResolvePlain, {kGraphicBitmap, 2, 17}, nullptr, 0);
    // At size 1 a row holds 16 cells of 32 dots, so frame 17 is column 1, row 1.
    EXPECT_EQ((std::vector<int32_t>{src.m_X, src.m_Y}), (std::vector<int32_t>{32, 32}));
}

TEST(CharaDraw, AGiantIsStretchedFromItsSheetCellButNotFromItsOwnGiantBitmap)
{
    sDrawFixture f(Row());
    cChara& c = Enemy(f);
    c.m_Chara.m_Giant = 2;
    c.SetScale(f.Scene.m_World, 2, 1);
    f.Record();
    f.Frame();
    // The enlarged picture is taken from the copy sheet, not from the sheet an unscaled character
    // uses, so the search must name that surface.
    const auto stretched = f.CopiesFrom(f.Row(kSurfaceCharaCopy));
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_EQ(stretched[0].Op, eDrawOp::BltStretch);
    EXPECT_EQ((std::vector<int32_t>{stretched[0].W, stretched[0].H, stretched[0].SrcW, stretched[0].SrcH}),
              (std::vector<int32_t>{64, 64, 32, 32}));

    f.Db.m_cgBmpCharaExc.resize(2);
    f.Db.m_cgBmpCharaExc[1].m_bGiant = 1;
    f.Db.m_cgBmpCharaExc[1].m_nGiantSize = 2;
    f.CharaBmp.resize(4);
    // The scale set above stays in force. The bitmap's own size of 2 already gives 64-dot frames,
    // so the same giant now needs a plain copy with no stretching.
    c.m_Chara.m_GraphicKind = kGraphicBitmap;
    f.Record();
    f.Frame();
    const auto plain = f.CopiesFrom(&f.CharaBmp[0]);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Op, eDrawOp::Blt);
    EXPECT_EQ(plain[0].W, 64);
}

TEST(CharaDraw, TheMarkCell)
{
    sDrawFixture f(Row());
    cChara& c = Enemy(f);
    c.m_Chara.m_MarkMode = 1;
    c.m_Chara.m_MarkNo = 20;
    f.Record();
    f.Frame();
    const auto marks = f.CopiesFrom(f.Row(kSurfaceMark));
    ASSERT_EQ(marks.size(), 1u);
    // Marks run 15 to a column: 20 = 15 + 5 is column 1, row 5, so 32 and 160. The mark starts at
    // the character's own left edge.
    EXPECT_EQ((std::vector<int32_t>{marks[0].SrcX, marks[0].SrcY, marks[0].X}),
              (std::vector<int32_t>{32, 160, c.m_DrawRect.Left}));
}

TEST(CharaDraw, BlinkStartsHiddenAndTranslucentStartsShown)
{
    sDrawFixture f(Row());
    cEffectRunTables runs;
    SetCharaEffects(f, runs, {{kCharaEffBlink, 100, 10}, {kCharaEffTranslucent, 100, 10}});
    cChara& c = Enemy(f);
    c.m_Effect.Start(runs, 1, kRunNormal, 0);
    std::vector<size_t> shown;
    for (int32_t frame = 0; frame < 22; ++frame) {
        // Each call draws one frame and so advances the effect. With a parameter of 10 the picture
        // is hidden for frames 1 to 10, shown for 11 to 20 and hidden again from 21.
        shown.push_back(PicturesDrawn(f));
    }
    EXPECT_EQ(shown, (std::vector<size_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    c.m_Effect.Start(runs, 2, kRunNormal, 0);
    f.Frame();
    EXPECT_EQ(c.m_Effect.m_Phase, 0);  // drawn half transparent from the first frame
    // With the frame already drawn these make eleven, and the eleventh is the first of the second
    // phase.
    for (int32_t frame = 0; frame < 10; ++frame) {
        f.Frame();
    }
    EXPECT_EQ(c.m_Effect.m_Phase, 1);
}

TEST(CharaDraw, TheWavePhaseWrapsAndFrozenFramesKeepIt)
{
    sDrawFixture f(Row());
    cEffectRunTables runs;
    // A roughness of 0 draws strips of one row.
    SetCharaEffects(f, runs, {{kCharaEffWaveH, 1000, 0, 0, 2, 0}});
    cChara& c = Enemy(f);
    c.m_Effect.Start(runs, 1, kRunNormal, 0);
    // One copy for each row of the 32-dot picture.
    EXPECT_EQ(PicturesDrawn(f), 32u);
    // PicturesDrawn drew the first frame, so the loop's 359 complete 360, where the counter comes
    // round to 0.
    for (int32_t frame = 1; frame < 360; ++frame) {
        f.Frame();
    }
    EXPECT_EQ(c.m_Effect.m_Counter, 0);
    f.Frame(1);
    EXPECT_EQ(c.m_Effect.m_Counter, 0);
    // An unfrozen frame moves the counter on by one, so it was the freeze that held it at 0
    // before.
    f.Frame();
    EXPECT_EQ(c.m_Effect.m_Counter, 1);
}

TEST(CharaDraw, GaugeRowsAndTheChangeShown)
{
    sDrawFixture f(Row());
    cChara& c = Enemy(f);
    c.m_Chara.m_HP = 50;
    c.m_HP = 26;
    c.ChangeHP(-10, false, true);  // 16 of 50 dots left, 10 lost
    f.Stage.m_bStatusWindow = 0;
    f.Record();
    f.Frame();
    const auto strips = f.CopiesFrom(f.Row(kSurfaceAccessory));
    // The strips are read by index below: the whole bar first, then the HP left, then the part
    // lost, which begins where the HP left ends.
    ASSERT_EQ(strips.size(), 3u);
    // Accessory.bmp taller than 208: the small strips at 208, two rows apart.
    const int32_t x0 = c.m_DrawRect.Left + 16 - 25;
    EXPECT_EQ((std::vector<int32_t>{strips[0].X, strips[0].Y, strips[0].W, strips[0].SrcY}),
              (std::vector<int32_t>{x0, c.m_DrawRect.Top - 3, 50, 208}));
    EXPECT_EQ((std::vector<int32_t>{strips[1].W, strips[1].SrcY}), (std::vector<int32_t>{16, 208 + 4}));
    EXPECT_EQ((std::vector<int32_t>{strips[2].X, strips[2].W, strips[2].SrcY}),
              (std::vector<int32_t>{x0 + 16, 10, 208 + 6}));
    // The lost part shrinks to nothing while the bar's last 60 frames come.
    for (int32_t frame = 1; frame < 60; ++frame) {
        f.Frame();
    }
    // The recorded frame and these 59 make 60. Taking the loss away in steps leaves a rounding
    // remainder, hence the tolerance; the next frame sets it to exactly 0.
    EXPECT_EQ(c.m_HpGauge.m_FramesLeft, 60);
    EXPECT_NEAR(c.m_HpGauge.m_Change, 0.0, 1e-9);
    f.Frame();
    EXPECT_EQ(c.m_HpGauge.m_Change, 0.0);
    // Together with the frame before, these use up the 60 frames left, so the frame recorded next
    // is the 121st and draws no gauge.
    for (int32_t frame = 0; frame < 59; ++frame) {
        f.Frame();
    }
    f.Record();
    f.Frame();
    EXPECT_TRUE(f.CopiesFrom(f.Row(kSurfaceAccessory)).empty());
}

TEST(CharaDraw, DeathDisplays)
{
    sDrawFixture f(Row());
    Enemy(f).m_bDead = 1;
    f.Frame();
    EXPECT_TRUE(f.Scene.m_Cast.m_Charas.empty());  // no death effect: gone in that frame
    f.Host.m_Fps = 30;
    cPlayer& hero = f.Scene.m_Cast.Hero();
    hero.m_bDead = 1;
    // The call that reports the end does not run the loop's body, so counting starts at 1. At 30
    // frames a second the display ends on call 30 + 1; the limit of 100 stops a display that never
    // ends.
    int32_t frames = 1;
    while (!hero.DrawDeath(f.Scene.m_World, DDBackBuffer(f.Display), 0) && frames < 100) {
        ++frames;
    }
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(hero.DrawDeath(f.Scene.m_World, DDBackBuffer(f.Display), 1), 1);
}
