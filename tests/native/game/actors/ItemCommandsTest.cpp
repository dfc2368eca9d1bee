// Item command lists on the hero: where a list ends, the first-message
// rule, the flow changes, and the item kinds that mirror the flow kinds.

#include <functional>

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

// Item kinds.
enum : int32_t {
    kItemClear = 2, kItemWait = 3, kItemMessage = 4, kItemWarp = 5, kItemTarget = 6, kItemState = 8,
    kItemGive = 9, kItemGraphic = 10, kItemColour = 17, kItemBackground = 18, kItemSe = 19, kItemBgm = 20,
    kItemCode = 21,
};

// Takes its vector by value so tests can write a brace list, and keeps the order, which decides
// what runs before a list ends.
cEdCommandVector List(std::vector<cEdCommand> cmds)
{
    cEdCommandVector list;
    for (cEdCommand& cmd : cmds) {
        list.push_back(cmd);
    }
    return list;
}

// Each of these that runs leaves one entry in the host's m_Waits, so the tests can count messages
// and read their KeyDelay.
cEdCommand PausedMessage()
{
    cEdCommand cmd = MakeCommand(kItemMessage, 0, 0, {0, 0, 0, 0, 0, 1, 0, 30, 1, 0});
    cmd.m_Text = "!";
    return cmd;
}

// The new flows all carry ID 9, which none of the hero's three flows has, so the ID list shows
// where the command put them. op and id are the first two parameters; marks is how many flows the
// command brings.
cEdCommand FlowChange(int32_t op, int32_t id, int32_t marks)
{
    cEdCommand cmd = MakeCommand(kItemCmdFlowChange, 0, 0, {op, id});
    for (int32_t i = 0; i < marks; ++i) {
        cmd.m_FlowList.push_back(MakeFlow(kTrigNone, {MarkCommand(50 + i)}, 9));
    }
    return cmd;
}

// The hero with three flows: IDs 1, 2 and 1.
void GiveThreeFlows(const sStageViews& world, cPlayer& hero)
{
    cEdFlowVector flows;
    // ID 1 stands at both ends so that a change or deletion has to deal with two matches, and
    // their place in the list can be checked.
    for (int32_t id : {1, 2, 1}) {
        flows.push_back(MakeFlow(kTrigNone, {MakeCommand(kCmdWait, 10)}, id));
    }
    hero.InstallFlows(world, flows, 0, 0, -1);
}

std::vector<int32_t> FlowIds(cPlayer& hero)
{
    // Keeps the order of the hero's flow list, because the cases test position as well as content.
    std::vector<int32_t> ids;
    for (cFlowRun& flow : hero.m_Flows) {
        ids.push_back(flow.FlowId());
    }
    return ids;
}

}  // namespace

TEST(ItemCommands, OnlyTheFirstMessageOfAListOpensWithSoundAndDelay)
{
    sPlayFixture play(kCommandRoom);
    EXPECT_EQ(play.Hero().RunItemCommands(play.Scene.m_World, List({PausedMessage(), PausedMessage()})), 0);
    // Two waits show that the second message still ran; it only lost its sound and its delay of
    // 10.
    ASSERT_EQ(play.Host.m_Waits.size(), 2u);
    EXPECT_EQ(play.Host.m_Waits[0].KeyDelay, 10);
    EXPECT_EQ(play.Host.m_Waits[1].KeyDelay, 0);
    EXPECT_EQ(play.Host.m_Sounds, std::vector<int32_t>{kSeMessage});
    play.Hero().RunItemCommands(play.Scene.m_World, List({PausedMessage()}));  // a new list starts afresh
    // The first-message rule is kept per run of a list, not per hero, so the same hero gets the
    // delay again.
    EXPECT_EQ(play.Host.m_Waits.back().KeyDelay, 10);
}

TEST(ItemCommands, AStageClearEndsTheList)
{
    sPlayFixture play(kCommandRoom);
    // The sound after the clear is the probe: it would be recorded if the list went on.
    cEdCommand se = MakeCommand(kItemSe, 0, 0, {4});
    EXPECT_EQ(play.Hero().RunItemCommands(play.Scene.m_World, List({MakeCommand(kItemClear, 0, 0, {0, 0, 0, 0, 0}), se})), 1);
    EXPECT_TRUE(play.Host.m_Sounds.empty());
}

TEST(ItemCommands, AKilledHeroEndsTheListWithTwo)
{
    sPlayFixture play(kCommandRoom);
    // Empties the record first, so that music noted before the list runs cannot fail the check
    // below.
    play.Host.m_Music.clear();
    cEdCommand vanish = MakeCommand(kItemState, 0, 0, {0, 0, 0});  // 消滅 on the hero: HP 0
    // The result tells the caller why the list stopped: 0 when it ran to its end, 1 for a stage
    // clear, 2 when the hero died.
    EXPECT_EQ(play.Hero().RunItemCommands(play.Scene.m_World, List({vanish, MakeCommand(kItemBgm, 0, 0, {2, 1})})), 2);
    EXPECT_TRUE(play.Host.m_Music.empty());
}

TEST(ItemCommands, FlowChanges)
{
    struct sCase {
        int32_t Op, Id, Marks;
        std::vector<int32_t> Ids;
    };
    // Each row starts from IDs 1, 2, 1. For {1, 1, 2} both flows with ID 1 go and the two new ones
    // enter at the first one's place, giving 9, 9, 2. An ID of 0 stands for every flow, and an
    // unknown operation leaves the list as it was.
    const sCase cases[] = {
        {0, 0, 1, {1, 2, 1, 9}},     // 追加
        {1, 5, 1, {1, 2, 1, 9}},     // 変更 of an ID it lacks: appended
        {1, 1, 2, {9, 9, 2}},        // 変更: in place of the first removed
        {1, 0, 1, {9}},              // 変更 with 0: replaces every flow
        {2, 2, 0, {1, 1}},           // 削除
        {2, 0, 0, {}},               // 削除 全て削除
        {3, 1, 1, {1, 2, 1}},        // no such operation
    };
    for (const sCase& c : cases) {
        // A fresh stage for each row, since the command alters the hero's flows for good.
        sPlayFixture play(kCommandRoom);
        GiveThreeFlows(play.Scene.m_World, play.Hero());
        play.Hero().RunItemCommands(play.Scene.m_World, List({FlowChange(c.Op, c.Id, c.Marks)}));
        EXPECT_EQ(FlowIds(play.Hero()), c.Ids) << c.Op << " " << c.Id;
    }
}

TEST(ItemCommands, KindsThatMirrorFlowCommandsActOnTheHero)
{
    struct sCase {
        const char* Name;
        cEdCommand Cmd;
        // Looks for the one visible trace of the command, in the hero, the scene or the recording
        // host.
        std::function<bool(sPlayFixture&)> Done;
    };
    cEdCommand warp = MakeCommand(kItemWarp, 0);
    // CreateMove comes first: it gives the record the movement part that GetMove then returns.
    warp.CreateMove()->m_Dir = 3;  // 右
    warp.GetMove()->m_Distance = 2;
    cEdCommand code = MakeCommand(kItemCode, 0);
    code.m_Text = "S1 = 5";
    std::vector<sCase> cases;
    // The parameter counts tenths of a second: 3 becomes 18 frames, six for each.
    cases.push_back({"wait", MakeCommand(kItemWait, 0, 0, {3}),
                     [](sPlayFixture& p) { return p.Host.m_Waits.size() == 1 && p.Host.m_Waits[0].Frames == 18; }});
    cases.push_back({"warp", warp, [](sPlayFixture& p) { return p.Hero().m_X > p.Hero().m_Saved[0]; }});
    cases.push_back({"target", MakeCommand(kItemTarget, 0, 0, {1, 0, 0, 0, 1, 0, 1, 0, 0, 0}),
                     [](sPlayFixture& p) { return p.Hero().m_pTarget == &p.Hero(); }});
    cases.push_back({"graphic", MakeCommand(kItemGraphic, 0, 0, {1, 40, 0}),
                     [](sPlayFixture& p) { return p.Hero().m_Graphic == 40; }});
    cases.push_back({"colour", MakeCommand(kItemColour, 0, 0, {0, 0, 255, 30, 0, 5, 0, 1}),
                     [](sPlayFixture& p) { return p.Scene.m_Screen.m_Tint.Strength == 30; }});
    // The host records sound 22 for parameter 6, so the parameter is not itself the number that is
    // played.
    cases.push_back({"se", MakeCommand(kItemSe, 0, 0, {6}),
                     [](sPlayFixture& p) { return p.Host.m_Sounds == std::vector<int32_t>{22}; }});
    cases.push_back({"code", code, [](sPlayFixture& p) { return p.Scene.m_Run.StageVar(1) == 5; }});
    for (sCase& c : cases) {
        sPlayFixture play(kCommandRoom);
        play.Hero().m_bOnScreen = 1;
        // A result of 0 also shows that none of these kinds ends the list.
        EXPECT_EQ(play.Hero().RunItemCommands(play.Scene.m_World, List({c.Cmd})), 0) << c.Name;
        EXPECT_TRUE(c.Done(play)) << c.Name;
        EXPECT_EQ(play.Host.m_Closes, 0) << c.Name;
    }
}
