// The system prompts: boxes sized by their widest term in 16-dot cells
// (half-width letters as wide as full-width ones), centred, drawn as they
// stand; and the ranking genres a play mode offers.

#include "SceneFixture.h"

#include "game/data/SystemMessages.h"
#include "game/shell/GameFonts.h"
#include "support/IndexErrorGuard.h"

namespace {

class SystemMessagesTest : public cSceneTest {};

TEST_F(SystemMessagesTest, ABoxIsAsWideAsItsWidestTermAndCentred)
{
    SystemData.m_strlTerms[10] = "しゅうりょう";
    SystemData.m_strlTerms[11] = "つづける";
    EXPECT_EQ(264, CenterTextX(SystemData, 320, {10, 2, eMessageCursor::Column}));
    EXPECT_EQ(272, CenterTextX(SystemData, 320, {10, 2, eMessageCursor::None}));
    SystemData.m_strlTerms[12] = "abcdef";
    EXPECT_EQ(CenterTextX(SystemData, 320, {10, 1, eMessageCursor::None}),
              CenterTextX(SystemData, 320, {12, 1, eMessageCursor::None}));
    EXPECT_EQ(320, CenterTextX(SystemData, 320, {10, 0, eMessageCursor::Column}) + 8);

    m_pRec->Clear();
    DrawSystemMessage(SystemData, m_Manager.Session().m_Fonts.Slots[1], DDBackBuffer(m_Manager.Session().m_Display),
                      264, 200, {10, 2, eMessageCursor::Column});
    EXPECT_TRUE(Drawn("しゅうりょう"));
    EXPECT_TRUE(Drawn("つづける"));
    bool bBox = false;
    for (const sDrawCall& c : m_pRec->Calls()) {
        bBox = bBox || (c.X == 264 && c.Y == 200 && c.W == 112 && c.H == 32);
    }
    EXPECT_TRUE(bBox);
}

// The game's three fonts give every character, full-width or not, a cell
// as wide as a full-width glyph, so Japanese text is never drawn over
// itself and a term of n characters fills the n cells its box counts.
TEST_F(SystemMessagesTest, TheGameFontsGiveEachCharacterAFullWidthCell)
{
    FONTDEF defs[kFontSlotCount];
    InitFontDefs(defs, SystemData);
    for (int32_t slot = 0; slot < kFontSlotCount; ++slot) {
        Font font;
        ASSERT_EQ(1, CreateFonts(m_Manager.Session().m_Display, &font, &defs[slot], 1));
        const int32_t size = defs[slot].nCharHeight;  // a full-width glyph is as wide as it is high
        m_pRec->Clear();
        font.Draw(DDBackBuffer(m_Manager.Session().m_Display), 100, 50, "あい1", 0);
        std::vector<int32_t> xs;
        for (const sDrawCall& c : m_pRec->Calls()) {
            if (c.Op == eDrawOp::Text) {
                xs.push_back(c.X);
            }
        }
        EXPECT_EQ(xs, (std::vector<int32_t>{100, 100 + size, 100 + 2 * size + size / 8})) << slot;
        EXPECT_EQ(3 * size, font.MeasureFixed("あい1").Width) << slot;
    }
}

TEST_F(SystemMessagesTest, APercentSignIsShown)
{
    SystemData.m_strlTerms[13] = "100%d";
    DrawSystemMessage(SystemData, m_Manager.Session().m_Fonts.Slots[1], DDBackBuffer(m_Manager.Session().m_Display), 0,
                      0, {13, 1, eMessageCursor::None});
    EXPECT_TRUE(Drawn("100%d"));
}

TEST_F(SystemMessagesTest, ATermBeyondTheListIsReportedAndShowsTheFirst)
{
    const cExpectedIndexErrors expected;
    SystemData.m_strlTerms[0] = "ワールド";
    DrawSystemMessage(SystemData, m_Manager.Session().m_Fonts.Slots[1], DDBackBuffer(m_Manager.Session().m_Display), 0,
                      0, {40, 1, eMessageCursor::None});
    EXPECT_TRUE(Drawn("ワールド"));
    EXPECT_FALSE(m_Platform.m_Closes.empty());
}

TEST_F(SystemMessagesTest, AModeOffersItsGenresOnlyWithItsRankingOn)
{
    cSysRankingSet& story = SystemData.m_cgModes[kModeStory];
    story.m_bbGenres.assign(5, 0);
    story.m_bbGenres[0] = 1;
    story.m_bbGenres[2] = 1;
    story.m_bRanking = 0;
    EXPECT_EQ(0, SystemData.CountEnabled(kModeStory));
    story.m_bRanking = 1;
    EXPECT_EQ(2, SystemData.CountEnabled(kModeStory));
}

}  // namespace
