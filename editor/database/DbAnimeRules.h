#pragma once
// The animation pages of the database window (animation sets, animations)
// and their pattern dialog: the sample graphic's controls and their ranges
// by graphic kind, the list texts, the preview's frame sequence and the
// frame each preview shows.

#include <cstdint>
#include <string>

#include "data/database/DbAnime.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/Panel.h"
#include "framework/AnimeCounter.h"

// The pattern dialog.
constexpr int32_t kPatternMaxFrames = 99;

// "ブロック", "キャラ", "アイテム", "ショット", "専用bmp" (values 0 to 4).
extern const char* const SampleKindNames[];

// The sample graphic of an animation as its controls edit it.
struct sSampleGraphic {
    uint8_t Kind = kSampleChara;
    int16_t Number = 0;
    int16_t Start = 0;

    void LoadFrom(const cDbAnime& anime);
    void StoreTo(cDbAnime& anime) const;
};

// The sample controls bound to the graphic's fields.
void AddSampleCtrls(cPanel& panel, uint8_t* pKind, int16_t* pNumber, int16_t* pStart);
// Ranges and enabling by the kind shown: the start frame only for
// characters (0 to 19) and character-specific bitmaps (0 to 239), the
// number 1 to 119 or 1 to the last character-bitmap row, the chooser for
// every kind but character-specific bitmaps.
void UpdateSampleCtrls(iPanelView& view, int32_t charaBmpRows);

// The animation-set page's controls (the sample bound to sample).
void BuildAnimeSetPanel(cPanel& panel, cDbAnimeSet& set, sSampleGraphic& sample);
// The animation page's controls.
void BuildAnimePanel(cPanel& panel, cDbAnime& anime);

// "立ち ×1": a set's animation with its number of frames.
void SetPatternText(std::string& text, int32_t index, const cDbAnime& anime);
// "実行 3-5" / "3-5": a frame and its time.
void PatternFrameText(std::string& text, int32_t index, const cDbAnimeFrame& frame);

// A set's animation whose pattern is edited takes the set's sample graphic.
void CopySetSample(const cDbAnimeSet& set, cDbAnime& anime);

// The preview's frames: each frame's number for its time in ticks (six a
// tenth of a second), then the loop.
AnimeList PreviewSequence(const cDbAnime& anime);

// The flying animations of a set (third and fourth) show the flying offset.
bool IsFlyingPattern(int32_t index);

// The frame a preview draws: the start frame, the set's flying offset for a
// flying animation, and the pattern's current frame.
int32_t PreviewFrame(int32_t start, int32_t flyingOffset, bool bFlying, int32_t patternFrame);

// The pattern dialog's controls bound to the frame being edited; the run
// command box is for free animations only.
void BuildPatternPanel(cPanel& panel, cDbAnimeFrame& frame);
