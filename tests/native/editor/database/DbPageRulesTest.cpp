// The rules of the database pages, through their panels on the portable
// control models: the animation pages' sample graphic and preview, the
// character bitmaps' giant size, the effect page and its frames, the
// character and screen effects' parameter panel, and the sword type page.

#include <gtest/gtest.h>

#include "FakePanelView.h"
#include "data/database/Database.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbAnimeRules.h"
#include "editor/database/DbEffectRules.h"
#include "editor/database/DbFileRules.h"
#include "editor/database/DbTablePage.h"
#include "native/controls/FakeListBox.h"

namespace {

// The line that closes a list with an end line; it stands for the place after the last record.
const std::string kEnd(64, '-');

// The limits are the highest index of what the chosen kind offers, so they have to be set again
// whenever the kind changes.
TEST(DbAnimeRulesTest, KindSetsTheRangesOfNumberAndStartFrame)
{
    cDbAnime anime;
    anime.m_nSampleNo = 50;
    anime.m_nSampleCell = 30;
    cPanel panel;
    BuildAnimePanel(panel, anime);
    cFakePanelView view(panel);
    const struct {
        int32_t Pos;
        bool bStart, bChooser;
        double NumberMax, StartMax;
    } kCases[] = {
        {kSampleChara, true, true, 119, 19},
        {kSampleCharaExc, true, false, 3, 239},  // four character-bitmap rows
        {kSampleBlock, false, true, 119, 19},
        {kSampleItem, false, true, 119, 19},
        {kSampleShot, false, true, 119, 19},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Pos);
        view.Pick(kIdSampleKind, c.Pos);
        // Picking a kind changes the combo box alone; the limits follow with this call. The 4 is
        // the number of character-bitmap rows, from which the limit of 3 comes.
        UpdateSampleCtrls(view, 4);
        EXPECT_EQ(c.bStart, view.IsEnabled(kIdSampleStart));
        EXPECT_EQ(c.bChooser, view.IsEnabled(kIdSampleChooser));
        EXPECT_EQ(1, view.Min(kIdSampleNumber));
        EXPECT_EQ(c.NumberMax, view.Max(kIdSampleNumber));
        // Kinds other than the two character ones have their start frame disabled, so its limit is
        // not checked for them.
        if (c.bStart) {
            EXPECT_EQ(c.StartMax, view.Max(kIdSampleStart));
        }
    }
    // The range change clamps what is shown: number 50 of four rows is 3.
    view.Pick(kIdSampleKind, kSampleCharaExc);
    UpdateSampleCtrls(view, 4);
    EXPECT_EQ("3", view.Shown(kIdSampleNumber));
    // Store carries what is shown into the record, so the clamped 3 replaces the 50 the record
    // began with.
    view.Store();
    EXPECT_EQ(kSampleCharaExc, anime.m_nSampleKind);
    EXPECT_EQ(3, anime.m_nSampleNo);
}

TEST(DbAnimeRulesTest, NewSetHasItsFourAnimationsAndOffsets)
{
    cDbAnimeSet set;
    EXPECT_EQ(4, set.m_nInvincibleShift);
    EXPECT_EQ(8, set.m_nBlockShift);
    EXPECT_EQ(0, set.m_nFlyingShift);
    cCheckedVector<cDbAnime>& patterns = set.m_cgPattern;
    cCtrlListInit<cDbAnime> init;
    // The list works on the set's own patterns. Equal least and greatest counts fix its length,
    // which is why both adding and deleting are refused below; code that indexes the four patterns
    // relies on it.
    init.Set(kIdSetPatterns, nullptr, &patterns, nullptr, &SetPatternText, {.MinCount = 4, .MaxCount = 4});
    cFakeListBox box(false);
    cRecordListModel<cDbAnime> list;
    list.Attach(&box, init);
    EXPECT_EQ((std::vector<std::string>{"立ち ×1", "立ち移動 ×1", "飛行 ×1", "飛行移動 ×1"}), box.m_Lines);
    EXPECT_FALSE(list.Append());  // exactly four
    EXPECT_FALSE(list.Delete(0, true));
}

TEST(DbAnimeRulesTest, PreviewStepsThroughTheFramesAndLoops)
{
    cDbAnime anime;
    anime.m_cgFrame.resize(2);
    anime.m_cgFrame[0].m_nCell = 2;
    anime.m_cgFrame[0].m_nTime = 3;
    anime.m_cgFrame[1].m_nCell = 5;
    anime.m_cgFrame[1].m_nTime = 1;
    cAnimeCounter counter;
    counter.SetTable(PreviewSequence(anime));
    std::vector<int32_t> shown;
    // 25 ticks are one more than a full round: time 3 lasts 18 ticks and time 1 lasts 6, so a unit
    // of time is 6 ticks and the last tick shows the first frame again.
    for (int32_t tick = 0; tick < 25; ++tick) {
        // Read before stepping, so the first value is that of tick 0.
        shown.push_back(counter.GetValue());
        counter.Step();
    }
    std::vector<int32_t> expected(18, 2);
    expected.insert(expected.end(), 6, 5);
    expected.push_back(2);
    EXPECT_EQ(expected, shown);
    // The flying animations of a set add the flying offset.
    EXPECT_EQ(10 + 8 + 5, PreviewFrame(10, 8, IsFlyingPattern(kPatternFlyMove), 5));
    // The standing move gets no offset: 10 + 5 = 15, against 23 for the flying one above.
    EXPECT_EQ(10 + 5, PreviewFrame(10, 8, IsFlyingPattern(kPatternStandMove), 5));
}

// The set's sample graphic is kept in its first pattern; kind, number and start cell are copied
// from there to the pattern about to be edited.
TEST(DbAnimeRulesTest, EditedPatternTakesTheSetsSampleGraphic)
{
    cDbAnimeSet set;
    set.m_cgPattern[0].m_nSampleKind = kSampleCharaExc;
    set.m_cgPattern[0].m_nSampleNo = 7;
    set.m_cgPattern[0].m_nSampleCell = 12;
    CopySetSample(set, set.m_cgPattern[kPatternFly]);
    EXPECT_EQ(kSampleCharaExc, set.m_cgPattern[kPatternFly].m_nSampleKind);
    EXPECT_EQ(7, set.m_cgPattern[kPatternFly].m_nSampleNo);
    EXPECT_EQ(12, set.m_cgPattern[kPatternFly].m_nSampleCell);
}

TEST(DbAnimeRulesTest, PatternFramesShowTheirTextsAndStayInRange)
{
    cDbAnimeFrame frame;
    std::string text;
    frame.m_nCell = 3;
    frame.m_nTime = 5;
    PatternFrameText(text, 0, frame);
    EXPECT_EQ("3-5", text);
    frame.m_bCommand = 1;
    PatternFrameText(text, 0, frame);
    EXPECT_EQ("実行 3-5", text);

    cPanel panel;
    BuildPatternPanel(panel, frame);
    cFakePanelView view(panel);
    // Cells run up to 299 and a frame lasts at least 1, so 300 and 0 both come back as the nearest
    // allowed value. Frames of effects have other limits.
    view.Type(kIdPatternCell, "300");
    view.Type(kIdPatternTime, "0");
    view.Store();
    EXPECT_EQ(299, frame.m_nCell);
    EXPECT_EQ(1, frame.m_nTime);
}

TEST(DbFileRulesTest, GiantSizeOnlyForGiantCharacters)
{
    cDbBmpCharaExc row;
    cPanel panel;
    BuildCharaBmpPanel(panel, row);
    cFakePanelView view(panel);
    // The controls do not follow the check box by themselves; this has to run after loading and
    // after every click on it.
    UpdateCharaBmpCtrls(view);
    EXPECT_FALSE(view.IsEnabled(kIdBmpGiantSize));
    view.Click(kIdBmpGiant);
    UpdateCharaBmpCtrls(view);
    EXPECT_TRUE(view.IsEnabled(kIdBmpGiantSize));
    EXPECT_EQ(0, view.ComboPos(kIdBmpGiantSize));
    EXPECT_EQ("×4", view.ComboItems(kIdBmpGiantSize)[0]);
    view.Pick(kIdBmpGiantSize, 1);  // ×9
    view.Store();
    // The position in the combo box is not what is stored: position 1, shown as ×9, is stored as
    // 3, and 3 x 3 is 9.
    EXPECT_EQ(3, row.m_nGiantSize);
    view.Click(kIdBmpGiant);
    UpdateCharaBmpCtrls(view);
    EXPECT_FALSE(view.IsEnabled(kIdBmpGiantSize));
    view.Store();
    // Switching the giant flag off disables the size but keeps it, so it is there again when the
    // flag is set once more. Code that uses the size has to look at the flag first.
    EXPECT_EQ(3, row.m_nGiantSize);
    EXPECT_EQ(0, row.m_bGiant);
}

// Apply keeps back character-bitmap rows that bring a picture that could
// not be loaded: a failed row that is new or names another file. A row
// that failed as the table already holds it brings nothing new.
TEST(DbFileRulesTest, RowsThatBringAPictureThatDidNotLoadAreKeptBack)
{
    cCheckedVector<cDbBmpCharaExc> table(3);
    table[1].m_strPath = "bmp\\chara_sp\\a.bmp";
    table[2].m_strPath = "bmp\\chara_sp\\gone.bmp";
    // Copied before the edits, so that table stays as it was before Apply and rows holds what the
    // user changed.
    cCheckedVector<cDbBmpCharaExc> rows = table;
    rows[1].m_bGiant = 1;
    rows.push_back(cDbBmpCharaExc());
    rows[3].m_strPath = "bmp\\chara_sp\\huge.bmp";
    struct sCase {
        const char* Name;
        std::vector<sCharaBitmapFailure> Failures;
        bool bKeptBack;
    };
    // A failure names its row by index. Row 2 failed but has the same path in the table; row 1
    // differs in the giant flag alone; row 3 has no counterpart in the table, so its failure holds
    // the edits back, whatever else failed beside it.
    const sCase cases[] = {
        {"every picture loaded", {}, false},
        {"a row the table holds as it is", {{2, "gone"}}, false},
        {"a row whose other settings changed", {{1, "a"}}, false},
        {"a new row", {{3, "huge"}}, true},
        {"among others", {{2, "gone"}, {3, "huge"}}, true},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(c.bKeptBack, EditsBringUnloadedBitmap(rows, table, c.Failures)) << c.Name;
    }
    // Changed after the loop, because the cases there need row 2 to match the table. With another
    // path, the same index now counts as a new picture.
    rows[2].m_strPath = "bmp\\chara_sp\\other.bmp";
    EXPECT_TRUE(EditsBringUnloadedBitmap(rows, table, {{2, "other"}})) << "a row that names another file";
}

TEST(DbEffectRulesTest, NewEffectAndItsFrames)
{
    cDbEffect effect;
    EXPECT_EQ(32, effect.m_nWidth);
    EXPECT_EQ(32, effect.m_nHeight);
    EXPECT_EQ(0, effect.m_bEnlarge);
    cCtrlListInit<cDbEffectFrame> init;
    init.Set(kIdEffectFrames, nullptr, &effect.m_cgFrame, nullptr, &EffectFrameText,
             {.bExtended = true, .MinCount = 1, .MaxCount = kEffectMaxFrames, .bEndLine = true});
    cFakeListBox box(true);
    cRecordListModel<cDbEffectFrame> frames;
    frames.Attach(&box, init);
    // An effect starts without frames although the list asks for at least one, so the end line
    // stands alone.
    EXPECT_EQ(std::vector<std::string>{kEnd}, box.m_Lines);
    // 挿入 then ｷｬﾝｾﾙ leaves the list as it was; 挿入 then OK keeps "3-5".
    EXPECT_EQ(0, frames.InsertWith([] { return 0; }));
    EXPECT_EQ(std::vector<std::string>{kEnd}, box.m_Lines);
    // The new frame is already in the list while the callback runs, which is how CurrentRecord can
    // hand it to the panel. The callback's result decides: 1 keeps the frame, 0 takes it out
    // again.
    EXPECT_EQ(1, frames.InsertWith([&] {
        cDbEffectFrame* pFrame = frames.CurrentRecord();
        cPanel panel;
        BuildEffectFramePanel(panel, *pFrame);
        cFakePanelView view(panel);
        view.Type(kIdFrameCell, "3");
        view.Type(kIdFrameTime, "5");
        view.Store();
        return 1;
    }));
    EXPECT_EQ((std::vector<std::string>{"3-5", kEnd}), box.m_Lines);
}

TEST(DbEffectRulesTest, SizesAndFrameValuesStayInTheirRanges)
{
    cDbEffect effect;
    cPanel panel;
    BuildEffectPanel(panel, effect);
    cFakePanelView view(panel);
    view.Type(kIdEffectWidth, "0");
    view.Type(kIdEffectHeight, "700");
    view.Store();
    EXPECT_EQ(1, effect.m_nWidth);
    EXPECT_EQ(480, effect.m_nHeight);

    cDbEffectFrame frame;
    cPanel framePanel;
    BuildEffectFramePanel(framePanel, frame);
    cFakePanelView frameView(framePanel);
    // Unlike the frames of a pattern, an effect's frame may have cell 640 and time 0, so the two
    // panels cannot share their limits.
    frameView.Type(kIdFrameCell, "640");
    frameView.Type(kIdFrameTime, "0");
    frameView.Store();
    EXPECT_EQ(640, frame.m_nCell);
    EXPECT_EQ(0, frame.m_nTime);
}

// Drives the panel that the character effects and the screen effects share, given the table of
// kinds and whether there is a colour sample.
class KindEffectTest : public ::testing::Test {
protected:
    void Open(cDbKindEffect& effect, const cEffectKindTable& kinds, bool bColour)
    {
        m_Panel.Clear();
        BuildKindEffectPanel(m_Panel, effect, kinds, bColour);
        m_pView = std::make_unique<cFakePanelView>(m_Panel);
        m_pType = std::make_unique<cKindEffectPanel>(kinds, bColour);
        // The last argument allows defaults to be loaded, which happens when the type differs from
        // the one applied before.
        m_pType->Apply(*m_pView, true, true);  // initialisation
    }
    // Selecting a record: widened, loaded, then the panel without defaults.
    void Reload()
    {
        // The limits still belong to the type shown before and would clamp the stored values while
        // they load, so they are widened first and narrowed to the record's own type afterwards.
        m_pType->Widen(*m_pView);
        m_pView->Load();
        m_pType->Apply(*m_pView, true, false);
    }
    // Puts the parameters into one string, an x marking a disabled one: "1 0 0 0x 0x " means 1, 0,
    // 0 and two disabled zeros, not hexadecimal numbers.
    std::string Params()
    {
        std::string s;
        for (uint16_t id : kKindParamIds) {
            s += m_pView->Shown(id) + (m_pView->IsEnabled(id) ? "" : "x") + " ";
        }
        return s;
    }

    // Declared before the view that is built on it, so it is destroyed after the view.
    cPanel m_Panel;
    std::unique_ptr<cFakePanelView> m_pView;
    std::unique_ptr<cKindEffectPanel> m_pType;
};

TEST_F(KindEffectTest, NewCharacterEffectShowsBurstWithClampedDuration)
{
    cDbCharaEffect effect;
    Open(effect, CharaEffectKinds, true);
    EXPECT_EQ("実行時間(1/10s)", m_pView->Label(kKindParamLabels[0]));
    EXPECT_EQ("開始位置(dot)", m_pView->Label(kKindParamLabels[1]));
    EXPECT_EQ("終了位置(dot)", m_pView->Label(kKindParamLabels[2]));
    EXPECT_EQ("", m_pView->Label(kKindParamLabels[3]));
    // This type uses three parameters; the other two have no label and are disabled.
    EXPECT_EQ("1 0 0 0x 0x ", Params());
    EXPECT_FALSE(m_pView->IsShown(kIdKindColour));
    m_pView->Store();
    EXPECT_EQ(1, effect.m_nnParam[0]);
}

TEST_F(KindEffectTest, AnotherTypeLoadsItsDefaultsButTheSameTypeDoesNot)
{
    cDbCharaEffect effect;
    Open(effect, CharaEffectKinds, true);
    m_pView->Pick(kIdKindType, 9);  // 円
    m_pType->Apply(*m_pView, true, true);
    EXPECT_EQ("5 32 0 2 0x ", Params());
    EXPECT_EQ("Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い", m_pView->Label(kIdKindNote));
    m_pView->Type(kKindParamIds[1], "20");
    // Applied again with defaults allowed, but the type is the same as last time, so the typed 20
    // survives. Without that check, each refresh would undo the user's input.
    m_pType->Apply(*m_pView, true, true);
    EXPECT_EQ("5 20 0 2 0x ", Params());
}

TEST_F(KindEffectTest, SelectingARecordKeepsItsStoredValues)
{
    cDbScrEffect effect;
    Open(effect, ScrEffectKinds, false);
    // Written straight into the record behind the view's back, as when another record is selected;
    // Reload then has to bring the panel into line.
    effect.m_nKind = 12;  // レンズ
    effect.m_nnParam[3] = -10;
    effect.m_nnParam[0] = 10;
    Reload();
    EXPECT_EQ("-10", m_pView->Shown(kKindParamIds[3]));
    EXPECT_EQ("10", m_pView->Shown(kKindParamIds[0]));
}

TEST_F(KindEffectTest, ColourSampleOnlyForColourChangeOfCharacterEffects)
{
    cDbCharaEffect effect;
    Open(effect, CharaEffectKinds, true);
    // Types are numbered from 1 and combo positions from 0, hence the - 1.
    m_pView->Pick(kIdKindType, kColourChangeType - 1);
    m_pType->Apply(*m_pView, true, true);
    EXPECT_TRUE(m_pView->IsShown(kIdKindColour));
    EXPECT_EQ("色", m_pView->Label(kKindParamLabels[3]));
    EXPECT_EQ("16", m_pView->Shown(kKindParamIds[3]));
    m_pView->Pick(kIdKindType, 0);
    m_pType->Apply(*m_pView, true, true);
    EXPECT_FALSE(m_pView->IsShown(kIdKindColour));

    cPanel panel;
    cDbScrEffect screen;
    BuildKindEffectPanel(panel, screen, ScrEffectKinds, false);
    // Without a colour sample the control is not built at all, whereas the character effects have
    // it and hide it. Code for both has to ask the panel before touching it.
    EXPECT_FALSE(panel.Has(kIdKindColour));
}

TEST(DbSwordRulesTest, DefaultTypeAndPositionRanges)
{
    cCheckedVector<cDbSwordType> swords;
    // Attaching the page's data to an empty table adds a first sword type, which comes with one
    // position.
    cDbTableData<cDbSwordType> data(swords, DbPageSpec(kPageSwordType));
    ASSERT_EQ(1u, swords.size());
    ASSERT_EQ(1u, swords[0].m_cgPos.size());
    std::string text;
    SwordPosText(text, 0, swords[0].m_cgPos[0]);
    EXPECT_EQ("前(0,0) 横0 縦0 時間1", text);
    EXPECT_EQ(1, swords[0].m_cgPos[0].m_bMirrorX);

    cDbSwordPos pos;
    cPanel panel;
    BuildSwordPosPanel(panel, pos);
    cFakePanelView view(panel);
    // Width, time and x each go just or well past a limit: 641 becomes 640, 1000 becomes 999 and
    // -400 becomes -320.
    view.Type(kIdSwordPosWidth, "641");
    view.Type(kIdSwordPosTime, "1000");
    view.Type(kIdSwordPosX, "-400");
    view.Pick(kIdSwordPosDir, 2);
    view.Store();
    EXPECT_EQ(640, pos.m_nWidth);
    EXPECT_EQ(999, pos.m_nTime);
    EXPECT_EQ(-320, pos.m_nShiftX);
    EXPECT_EQ(2, pos.m_nDirection);
    // The text is made from the stored record, so it shows the clamped values; direction 2 is the
    // word at its start.
    SwordPosText(text, 0, pos);
    EXPECT_EQ("上(-320,0) 横640 縦0 時間999", text);
}

TEST(DbSwordRulesTest, NameFollowsTheLeftBitmapOnly)
{
    cDbSwordType sword;
    cPanel panel;
    BuildSwordTypePanel(panel, sword);
    cFakePanelView view(panel);
    view.Click(kIdDbNameFromFile);
    // The right bitmap is given a different name, so that taking the wrong path would show.
    view.Type(kIdSwordRight, "bmp\\sword\\Right.bmp");
    view.Type(kIdSwordLeft, "bmp\\sword\\Blade.bmp");
    // The name is the file name of the left bitmap without folder and extension. While the box is
    // ticked the name field is disabled, since typed text would be replaced.
    ApplyNameFromFile(view, kIdDbNameFromFile, kIdSwordLeft);
    EXPECT_EQ("Blade", view.Text(kIdDbName));
    EXPECT_FALSE(view.IsEnabled(kIdDbName));
}

}  // namespace
