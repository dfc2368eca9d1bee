/*
 * Draws ranking tables and the results of a played stage, and decides which genres those results
 * show. A canvas carries the target surface, font, system data and play mode through the drawing
 * functions, which measure their texts first and then place them on a grid of 16 dots.
 * ChooseShownGenres fills the bShown flags that DrawStageResults goes by, so it has to come first.
 */
#include "game/shell/RankingDraw.h"

#include <algorithm>
#include <string>

#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "game/engine/Font.h"
#include "game/shell/GameFonts.h"
#include "game/shell/NumberText.h"

namespace {

constexpr int32_t kRow = 16;
constexpr int32_t kBoxW = 270;
constexpr int32_t kBoxH = 350;
constexpr int32_t kRankingValueX = 144;
constexpr int32_t kViewHeight = 480;
constexpr int32_t kTermHeading = 5;  // genre g's heading is term 5 + g
constexpr int32_t kTermGenreHint = 24;
constexpr int32_t kIconX = 16;
constexpr int32_t kIconY = 48;
constexpr int32_t kClearTimeDigits = 8;

// Gives an empty text without system data or for an index outside the list, so headings and hints
// can be drawn without a check.
std::string Term(const cSystemData* pSystem, int32_t index)
{
    if (!pSystem || !pSystem->m_strlTerms.IsValidIndex(index)) {
        return std::string();
    }
    return pSystem->m_strlTerms[index];
}

// No system data or an unknown mode counts as 0 genres, which also leaves out the hint of
// DrawRankingTable.
int32_t EnabledGenres(const cSystemData* pSystem, int32_t mode)
{
    return pSystem && pSystem->m_cgModes.IsValidIndex(mode) ? pSystem->CountEnabled(mode) : 0;
}

void DrawNewEntryIcon(const sRankingCanvas& canvas, int32_t x, int32_t y)
{
    DDBlt(canvas.pDest, x, y, kRow, kRow, canvas.pAccessory, kIconX, kIconY, kBltKeyed);
}

}  // namespace

// The canvas holds plain pointers to the surfaces and the font, so it must not be used after they
// are gone.
sRankingCanvas GameRankingCanvas(DDSURFACEDATA* pDest, DDSURFACEDATA* pAccessory, Font& font, int32_t gameMode)
{
    sRankingCanvas canvas;
    canvas.pDest = pDest;
    canvas.pFont = &font;
    canvas.pSystem = &SystemData;
    canvas.pAccessory = pAccessory;
    canvas.GameMode = gameMode;
    return canvas;
}

void DrawRankingTable(const sRankingCanvas& canvas, const cRankingTable& table, int32_t x, int32_t y,
                      int32_t genre, int32_t newPlace)
{
    Font& font = *canvas.pFont;
    font.DrawBox(canvas.pDest, x + 1, y + 1, kBoxW, kBoxH);
    font.Printf(canvas.pDest, x, y, "ランキング    %s", Term(canvas.pSystem, genre + kTermHeading).c_str());
    // The value column is as wide as the top value (a table without places
    // has none: one digit).
    const int32_t width = genre == kGenreClearTime ? kClearTimeDigits
                          : table.m_Entries.empty() ? 1
                                                    : DigitCount(table.m_Entries[0].m_nValue);
    const int32_t rows = static_cast<int32_t>(table.m_Entries.size());
    // Row 0 is the heading, so place i stands on row i + 1. Rows stop above the bottom of the
    // screen: at y 64 the 25th place, at 464, is the last one drawn, however many places a file
    // brought.
    for (int32_t i = 0; i < rows && y + kRow * (i + 1) < kViewHeight; ++i) {
        const cRankingEntry& entry = table.m_Entries[static_cast<size_t>(i)];
        const int32_t rowY = y + kRow * (i + 1);
        // An unused place keeps its row empty; the places below it do not move up.
        if (!entry.m_bUsed) {
            continue;
        }
        font.Printf(canvas.pDest, x + 16, rowY, "%d", i + 1);
        font.Printf(canvas.pDest, x + 64, rowY, "%s", entry.m_strName.c_str());
        if (genre == kGenreClearTime) {
            font.Printf(canvas.pDest, x + kRankingValueX, rowY, "%s", FormatTime(entry.m_nValue).c_str());
        } else if (genre >= 0 && genre < kRankingGenres) {
            const int32_t digits = DigitCount(entry.m_nValue);
            // Aligns the values on the right in cells of 16 dots. With a top value of 5 digits, a
            // 5-digit value starts at x + 144 and a 3-digit one two cells further, at x + 176.
            font.Printf(canvas.pDest, x + (width - (digits - 1) + 8) * kRow, rowY, "%d", entry.m_nValue);
        }
    }
    // The hint is about changing genre, which needs at least two of them.
    if (EnabledGenres(canvas.pSystem, canvas.GameMode) >= 2) {
        const std::string hint = Term(canvas.pSystem, kTermGenreHint);
        // Centred in the box at 8 dots per character: four characters start at x + 104. It stands
        // below the last place, used or not, so with 20 places at y + 336.
        font.Draw(canvas.pDest, x + 136 - 8 * CountMbChars(hint), y + kRow * (rows + 1), hint.c_str(), 0);
    }
    // Places count from 0, so the best one has its icon at y + 16, beside the first row under the
    // heading.
    if (newPlace != -1) {
        DrawNewEntryIcon(canvas, x, y + kRow * (newPlace + 1));
    }
}

void DrawRankingGenre(const sRankingCanvas& canvas, const cRankingSet& set, int32_t x, int32_t y, int32_t genre,
                      int32_t newPlace)
{
    // A set read from a file may lack this genre's table; then nothing is drawn.
    if (const cRankingTable* table = set.Table(genre)) {
        DrawRankingTable(canvas, *table, x, y, genre, newPlace);
    }
}

void ChooseShownGenres(sStageResults& results, const cSystemData& system, const int32_t* stageSwitches,
                       int32_t gameMode, bool bStageTestPlay)
{
    const bool bMode = system.m_cgModes.IsValidIndex(gameMode);
    for (int32_t i = 0; i < kRankingGenres; ++i) {
        // The mode's index is tested before its genre list is touched, and the genre's before its
        // switch is read.
        const bool bModeRanks =
            bMode && system.m_cgModes[gameMode].m_bbGenres.IsValidIndex(i) && system.m_cgModes[gameMode].m_bbGenres[i];
        // The stage's own switch counts in both cases; a test play only sets aside the mode's
        // switches. stageSwitches must hold an entry for each of the kRankingGenres genres.
        results.bShown[i] = stageSwitches[i] != 0 && (bStageTestPlay || bModeRanks);
    }
}

void DrawStageResults(const sRankingCanvas& canvas, int32_t x, int32_t y, const sStageResults& results)
{
    int32_t shown = 0;
    int32_t labelWidth = 1;
    int32_t valueWidth = 1;
    // A first pass finds the widest label and value among the shown genres, because the box is
    // drawn before the texts and the value column starts at the same x on every row.
    for (int32_t i = 0; i < kRankingGenres; ++i) {
        if (!results.bShown[i]) {
            continue;
        }
        ++shown;
        labelWidth = std::max(labelWidth, CountMbChars(Term(canvas.pSystem, kTermHeading + i)));
        valueWidth = std::max(valueWidth, i == kGenreClearTime ? kClearTimeDigits : DigitCount(results.Values[i]));
    }
    if (shown == 0) {
        return;
    }
    Font& font = *canvas.pFont;
    // The 3 extra cells are the margins and the gap: with labels of 4 characters and values of 6
    // digits the box is 208 dots wide, labels start at x + 16 and values run from x + 96 to x +
    // 192.
    font.DrawBox(canvas.pDest, x, y, (valueWidth + labelWidth + 3) * kRow, kRow * shown);
    int32_t rowY = y;
    for (int32_t i = 0; i < kRankingGenres; ++i) {
        if (!results.bShown[i]) {
            continue;
        }
        font.Printf(canvas.pDest, x + 16, rowY, "%s", Term(canvas.pSystem, kTermHeading + i).c_str());
        const int32_t valueX = x + 32 + kRow * labelWidth;
        if (i == kGenreClearTime) {
            font.Printf(canvas.pDest, valueX, rowY, "%s", FormatTime(results.Values[i]).c_str());
        } else {
            font.Printf(canvas.pDest, valueX, rowY, "%d", results.Values[i]);
        }
        // Moves down only after a shown genre, so hidden ones leave no empty row and the rows fill
        // the box height exactly.
        rowY += kRow;
    }
    int32_t icon = 0;
    for (int32_t place : results.Places) {
        if (place != -1) {
            DrawNewEntryIcon(canvas, x, y + kRow * icon++);
        }
    }
}
