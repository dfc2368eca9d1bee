// Stage objects: their lists keep addresses while others come and go and
// every link to a removed object is cleared; copies of characters; placing
// at screen points; the lookups of play.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/project/Palette.h"
#include "game/actors/Lookups.h"
#include "native/game/PlayFixture.h"

namespace {

// A null pointer counts as contained, so an object without a target passes the same check as one
// with a living target. Addresses are compared and nothing is read through them, so a pointer to a
// removed object can be tested here.
bool Contains(const std::set<const void*>& live, const void* p)
{
    return p == nullptr || live.count(p) != 0;
}

}  // namespace

// After each random step the set of living addresses is built anew from the object lists, and the
// link fields are compared with it. A link that a removal forgot therefore fails in the round that
// caused it.
TEST(StageObjects, LinksStayValidWhileObjectsComeAndGo)
{
    sPlayFixture play(kCommandRoom);
    cPlayScene& scene = play.Scene;
    cLcgRandom random;
    // The fixed seed repeats the same sequence on every run, so a printed round number is enough
    // to reproduce a failure.
    random.Seed(7);
    auto pick = [&random](size_t size) { return static_cast<size_t>(random.Next()) % size; };
    for (int32_t round = 0; round < 2000; ++round) {
        const int32_t action = random.Next() % 4;
        // Fewer than three characters forces an addition. A removal thus starts from at least
        // three and leaves at least two, and pick never gets a size of zero, which would divide by
        // zero.
        if (action == 0 || scene.m_Cast.m_Charas.size() < 3) {
            cChara& chara = scene.m_Cast.AddChara(cChara());
            chara.m_Id = 1000 + round;
            chara.m_Chara.m_Faction = static_cast<uint8_t>(random.Next() % kFactionCount);
            scene.m_Cast.AddToFaction(chara);
        } else if (action == 1) {
            auto it = std::next(scene.m_Cast.m_Charas.begin(), static_cast<long>(pick(scene.m_Cast.m_Charas.size())));
            scene.m_Cast.RemoveChara(it);
        } else if (action == 2) {
            // Both picks are independent and may give the same character, so one that targets
            // itself, and is later removed, is covered too.
            cChara& from = *std::next(scene.m_Cast.m_Charas.begin(), static_cast<long>(pick(scene.m_Cast.m_Charas.size())));
            cChara& to = *std::next(scene.m_Cast.m_Charas.begin(), static_cast<long>(pick(scene.m_Cast.m_Charas.size())));
            from.SetTarget(&to);
        } else {
            cShotActor& shot = scene.m_Cast.AddShot(cShotActor());
            shot.SetTarget(&*std::next(scene.m_Cast.m_Charas.begin(), static_cast<long>(pick(scene.m_Cast.m_Charas.size()))));
            // At most 20 shots remain after a round. Dropping the front one while it may still
            // have a target also exercises the removal of a linked shot.
            if (scene.m_Cast.m_Shots.size() > 20) {
                scene.m_Cast.RemoveShot(scene.m_Cast.m_Shots.begin());
            }
        }
        std::set<const void*> live;
        // The hero is not an element of m_Charas, so his address goes in separately; without it
        // every link to him would look dead.
        live.insert(&play.Hero());
        for (const cChara& c : scene.m_Cast.m_Charas) {
            live.insert(&c);
        }
        for (const cShotActor& s : scene.m_Cast.m_Shots) {
            live.insert(&s);
        }
        for (const cChara& c : scene.m_Cast.m_Charas) {
            ASSERT_TRUE(Contains(live, c.m_pTarget)) << round;
            for (const cCharaBase* p : c.m_TargetedBy) {
                ASSERT_TRUE(Contains(live, p)) << round;
                // The link must agree from both ends: whoever stands in m_TargetedBy still has
                // this character as its target. An entry left over after a change of target fails
                // here. The check before it stops the test before a dead pointer is read.
                ASSERT_EQ(p->m_pTarget, &c) << round;
            }
            for (const cShotActor* p : c.m_AimedBy) {
                ASSERT_TRUE(Contains(live, p)) << round;
            }
        }
        for (const cCharaBase* p : play.Hero().m_TargetedBy) {
            ASSERT_TRUE(Contains(live, p)) << round;
        }
        // The living check alone would miss a character absent from the faction lists or entered
        // twice; comparing the total number of entries catches both.
        size_t listed = 0;
        for (const auto& faction : scene.m_Cast.m_FactionCharas) {
            for (const cCharaBase* p : faction) {
                ASSERT_TRUE(Contains(live, p)) << round;
                ++listed;
            }
        }
        ASSERT_EQ(listed, scene.m_Cast.m_Charas.size() + 1) << round;  // the hero too
        for (const cShotActor& s : scene.m_Cast.m_Shots) {
            ASSERT_TRUE(Contains(live, s.m_pTarget)) << round;
        }
    }
}

TEST(StageObjects, RemovingACharacterWithoutLinks)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.SetTarget(nullptr);
    const size_t before = play.Scene.m_Cast.m_Charas.size();
    play.Scene.m_Cast.RemoveChara(play.Scene.m_Cast.m_Charas.begin());
    EXPECT_EQ(play.Scene.m_Cast.m_Charas.size(), before - 1);
    const auto& faction = play.Scene.m_Cast.m_FactionCharas.At(1);
    // The character no longer exists at this point. Its address serves as a key for the search and
    // must not be read through.
    EXPECT_TRUE(std::find(faction.begin(), faction.end(), &chara) == faction.end());
}

TEST(StageObjects, ACopyOwnsItsFlowsAndSharesTheTarget)
{
    cStage stage = MakeTextStage(kCommandRoom);
    // The flow has to be in the stage before the fixture is built from it, so that the source
    // character already has one to copy.
    CharaAt(stage, 7, 1).m_FlowList.push_back(MakeFlow(kTrigNone, {MarkCommand(1)}));
    sPlayFixture play(stage);
    cChara& source = play.FirstChara();
    cChara& copy = play.Scene.m_Cast.AddChara(source);
    ASSERT_EQ(copy.m_Flows.size(), 1u);
    // A flow points into the record of its own character. Copied member by member, it would still
    // point into the source's record, so the copy needs its pointers set to its own lists.
    EXPECT_EQ(copy.m_Flows[0].m_pDef, &copy.m_Chara.m_FlowList[0]);
    EXPECT_EQ(copy.m_Flows[0].m_Cmds[0].m_pCommand, &copy.m_Chara.m_FlowList[0].m_CmdList[0]);
    // Writing 9 into the copy must leave the source's parameter at 1, which shows that the command
    // lists are separate storage.
    copy.m_Chara.m_FlowList[0].m_CmdList[0].m_Params[1] = 9;
    EXPECT_EQ(source.m_Chara.m_FlowList[0].m_CmdList[0].m_Params[1], 1);
    EXPECT_EQ(copy.m_pTarget, source.m_pTarget);
    // Links are carried over in one direction: the copy aims where the source aims and is entered
    // once among the hero's followers, but nobody who aims at the source starts aiming at the
    // copy.
    EXPECT_TRUE(copy.m_TargetedBy.empty());
    const auto& followers = play.Hero().m_TargetedBy;
    EXPECT_EQ(std::count(followers.begin(), followers.end(), &copy), 1);
}

TEST(StageObjects, PlacingTheDrawnCentreOnAScreenPoint)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    chara.m_DrawW = 31;
    chara.m_DrawRect.Left = 100;
    chara.m_DrawRect.Top = 50;
    chara.m_DrawH = 32;
    const double x = chara.m_X;
    chara.MoveToScreenX(play.Scene.m_Field, 115);  // 100 + (31 >> 1): already there
    EXPECT_EQ(chara.m_X, x);
    cCmdRun run;
    // The speeds start away from zero so that the zeros expected below can only come from the
    // placing.
    run.m_Work.VX = 3.0;
    run.m_Work.VY = -2.0;
    // The drawn centre is still at 115, as the move before changed nothing, so asking for 125
    // shifts the character by exactly 10.
    chara.PlaceAtScreenCmd(play.Scene.m_Field, 125, 70, &run);
    EXPECT_EQ(chara.m_X, x + 10.0);
    EXPECT_EQ(run.m_Work.VX, 0.0);
    EXPECT_EQ(run.m_Work.VY, 0.0);
    cItemActor item;
    EXPECT_EQ(item.PlaceAtScreen(play.Scene.m_Field, 5, 5), 0);  // not a character: ignored
}

TEST(Lookups, FindByIdPrefersThePlayer)
{
    sPlayFixture play(kCommandRoom);
    cChara& chara = play.FirstChara();
    // Two owners of one id make the order of the lookup visible: the hero must be found before the
    // list of characters is considered.
    chara.m_Id = play.Hero().m_Id;
    EXPECT_EQ(play.Scene.m_Cast.FindCharaById(play.Hero().m_Id), &play.Hero());
    chara.m_Id = 77;
    EXPECT_EQ(play.Scene.m_Cast.FindCharaById(77), &chara);
    play.Scene.m_Cast.RemoveChara(play.Scene.m_Cast.m_Charas.begin());
    EXPECT_EQ(play.Scene.m_Cast.FindCharaById(77), nullptr);
}

TEST(Lookups, CopyOffsets)
{
    cEdChara record;
    record.m_OffsetX = 16;
    record.m_OffsetXPerClone = 32;
    record.m_FlipOffsetX = 1;
    // The copy number multiplies the step and the base is added: 16 + 2 * 32 = 80. The sign of the
    // whole sum turns only if the record allows it and the last argument is set.
    EXPECT_EQ(CalcOffsetX(record, 2, 0), 80.0);
    EXPECT_EQ(CalcOffsetX(record, 2, 1), -80.0);
    record.m_FlipOffsetX = 0;
    EXPECT_EQ(CalcOffsetX(record, 2, 1), 80.0);
    record.m_OffsetY = -3;
    record.m_FlipOffsetY = 1;
    EXPECT_EQ(CalcOffsetY(record, 0, 1), 3.0);
}

TEST(Lookups, InputDirections)
{
    // Directions 0 and 1 share a result, 2 gives 3, and from 3 on the result is the direction plus
    // 3. Values outside 0 to 8 are treated like 0, where the second argument decides between 2 and
    // 3.
    const int32_t expected[9] = {2, 2, 3, 6, 7, 8, 9, 10, 11};
    for (int32_t d = 0; d <= 8; ++d) {
        EXPECT_EQ(MapTargetKind(d, 0), expected[d]) << d;
    }
    EXPECT_EQ(MapTargetKind(0, 1), 3);
    EXPECT_EQ(MapTargetKind(9, 1), 3);   // "any direction" counts as none
    EXPECT_EQ(MapTargetKind(-4, 0), 2);
}

TEST(Lookups, ItemsOfThePalettes)
{
    sPlayFixture play(kCommandRoom);
    cPalette common;
    common.m_ItemList.resize(3);
    play.Scene.m_Data.m_Project.pCommonPalette = &common;
    // The first argument chooses the palette: 1 is the common one, 2 the stage's, and others give
    // null. Indices start at 0, so with three items both 3 and -1 lie just outside.
    EXPECT_EQ(play.Scene.m_Data.ItemData(1, 0), &common.m_ItemList[0]);
    EXPECT_EQ(play.Scene.m_Data.ItemData(1, 3), nullptr);
    EXPECT_EQ(play.Scene.m_Data.ItemData(1, -1), nullptr);
    EXPECT_EQ(play.Scene.m_Data.ItemData(0, 1), nullptr);
    EXPECT_EQ(play.Scene.m_Data.ItemData(3, 1), nullptr);
    const int32_t stageItems = static_cast<int32_t>(play.Stage.m_PaletteItems.size());
    // This needs a stage with at least one palette item, since an empty list would make the index
    // -1.
    EXPECT_NE(play.Scene.m_Data.ItemData(2, stageItems - 1), nullptr);
    EXPECT_EQ(play.Scene.m_Data.ItemData(2, stageItems), nullptr);
}
