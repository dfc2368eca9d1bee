/*
 * Holds the rules behind the animation editing panels: which fields the controls edit, their
 * ranges, the list texts and the frames of the preview. The build functions bind controls to
 * record fields, and UpdateSampleCtrls then adjusts the sample controls to the kind currently
 * chosen. An animation carries its own sample graphic, whereas a set is edited through a separate
 * sSampleGraphic.
 */
#include "editor/database/DbAnimeRules.h"

#include "editor/database/DbTablePage.h"
#include "framework/FormatString.h"

// The position is the sample kind the combo stores, so the order has to agree with the constants
// tested in UpdateSampleCtrls.
const char* const SampleKindNames[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};

namespace {

constexpr int32_t kTicksPerTenth = 6;
constexpr int32_t kGraphicMax = 119;

}  // namespace

void sSampleGraphic::LoadFrom(const cDbAnime& anime)
{
    Kind = anime.m_nSampleKind;
    Number = anime.m_nSampleNo;
    Start = anime.m_nSampleCell;
}

void sSampleGraphic::StoreTo(cDbAnime& anime) const
{
    anime.m_nSampleKind = Kind;
    anime.m_nSampleNo = Number;
    anime.m_nSampleCell = Start;
}

void AddSampleCtrls(cPanel& panel, uint8_t* pKind, int16_t* pNumber, int16_t* pStart)
{
    panel.AddCombo(kIdSampleKind, pKind, SampleKindNames);
    panel.AddEdit(kIdSampleNumber, kIdSampleNumberSpin, pNumber, 1, kGraphicMax);
    panel.AddEdit(kIdSampleStart, kIdSampleStartSpin, pStart, 0, 19);
    panel.AddButton(kIdSampleChooser);
    panel.AddPicture(kIdAnimePreview, 32, 32);
}

// Reads the kind from the view, not from a record, so it follows what the combo shows.
void UpdateSampleCtrls(iPanelView& view, int32_t charaBmpRows)
{
    switch (view.ComboValue(kIdSampleKind)) {
    case kSampleChara:
        view.Enable(kIdSampleStart, true);
        view.SetRange(kIdSampleStart, 0, 19);
        view.SetRange(kIdSampleNumber, 1, kGraphicMax);
        view.Enable(kIdSampleChooser, true);
        break;
    case kSampleCharaExc:
        view.Enable(kIdSampleStart, true);
        view.SetRange(kIdSampleStart, 0, 239);
        // Row 0 is not offered: with 5 rows the number runs from 1 to 4.
        view.SetRange(kIdSampleNumber, 1, charaBmpRows - 1);
        view.Enable(kIdSampleChooser, false);
        break;
    default:
        // The start range is left as it was, since the field is disabled until one of the two
        // kinds above sets it again.
        view.Enable(kIdSampleStart, false);
        view.SetRange(kIdSampleNumber, 1, kGraphicMax);
        view.Enable(kIdSampleChooser, true);
        break;
    }
}

// Sample edits go to sample, not to set; building the panel copies nothing into the set's
// patterns.
void BuildAnimeSetPanel(cPanel& panel, cDbAnimeSet& set, sSampleGraphic& sample)
{
    panel.AddText(kIdDbName, &set.m_strName, kDbNameChars, true);
    panel.AddEdit(kIdSetFlying, kIdSetFlyingSpin, &set.m_nFlyingShift, 0, 999);
    panel.AddEdit(kIdSetInvincible, kIdSetInvincibleSpin, &set.m_nInvincibleShift, 0, 999);
    panel.AddEdit(kIdSetBlock, kIdSetBlockSpin, &set.m_nBlockShift, 0, 999);
    AddSampleCtrls(panel, &sample.Kind, &sample.Number, &sample.Start);
    for (uint16_t id : {kIdSetEditPattern, kIdDbCount, kIdDbNew, kIdDbClear}) {
        panel.AddButton(id);
    }
}

void BuildAnimePanel(cPanel& panel, cDbAnime& anime)
{
    panel.AddText(kIdDbName, &anime.m_strName, kDbNameChars, true);
    AddSampleCtrls(panel, &anime.m_nSampleKind, &anime.m_nSampleNo, &anime.m_nSampleCell);
    for (uint16_t id : {kIdAnimeEditPattern, kIdDbCount, kIdDbNew, kIdDbClear}) {
        panel.AddButton(id);
    }
}

void SetPatternText(std::string& text, int32_t, const cDbAnime& anime)
{
    FormatString(text, "%s ×%d", anime.m_strName.c_str(), static_cast<int>(anime.m_cgFrame.size()));
}

void PatternFrameText(std::string& text, int32_t, const cDbAnimeFrame& frame)
{
    FormatString(text, frame.m_bCommand ? "実行 %d-%d" : "%d-%d", static_cast<int>(frame.m_nCell),
                 static_cast<int>(frame.m_nTime));
}

// The first pattern speaks for the whole set. With no patterns, anime keeps the sample it had.
void CopySetSample(const cDbAnimeSet& set, cDbAnime& anime)
{
    if (set.m_cgPattern.empty()) {
        return;
    }
    sSampleGraphic sample;
    sample.LoadFrom(set.m_cgPattern.front());
    sample.StoreTo(anime);
}

// Scales frame times by 6, so a time of 5 lasts 30 ticks. The command flag has no influence on the
// preview.
AnimeList PreviewSequence(const cDbAnime& anime)
{
    AnimeFrameList frames;
    for (const cDbAnimeFrame& frame : anime.m_cgFrame) {
        frames.push_back({frame.m_nCell, frame.m_nTime * kTicksPerTenth, 0});
    }
    // Added even when the animation has no frames, so the sequence is not empty.
    frames.push_back({kAnimeLoop, 0, 0});
    AnimeList list;
    list.push_back(frames);
    return list;
}

bool IsFlyingPattern(int32_t index)
{
    return index == kPatternFly || index == kPatternFlyMove;
}

// With start 10, offset 5 and pattern frame 2 the result is 17 when flying and 12 otherwise. The
// sum is not limited to any range.
int32_t PreviewFrame(int32_t start, int32_t flyingOffset, bool bFlying, int32_t patternFrame)
{
    return start + (bFlying ? flyingOffset : 0) + patternFrame;
}

void BuildPatternPanel(cPanel& panel, cDbAnimeFrame& frame)
{
    panel.AddCheck(kIdPatternCommand, &frame.m_bCommand);
    panel.AddEdit(kIdPatternCell, kIdPatternCellSpin, &frame.m_nCell, 0, 299);
    panel.AddEdit(kIdPatternTime, kIdPatternTimeSpin, &frame.m_nTime, 1, 9999);
    panel.AddPicture(kIdAnimePreview, 32, 32);
}
