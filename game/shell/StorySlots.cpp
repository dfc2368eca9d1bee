/*
 * Keeps a picture of the story slots' files in memory, so that the list can be drawn without
 * reading the disk for each frame. Scan fills it from the files, a successful save updates its own
 * entry, and DrawSlotList shows a window of it. Slots count from 0 in the code and from 1 on the
 * screen.
 */
#include "game/shell/StorySlots.h"

#include "data/files/ProjectPaths.h"
#include "framework/MessageBoxes.h"
#include "game/engine/Draw.h"
#include "game/shell/GameFonts.h"


namespace {

constexpr int32_t kListWidth = 320;
constexpr int32_t kLineHeight = 16;
constexpr uint32_t kLineColour = 240;

}  // namespace

void cStorySlots::Scan(const sSaveProject& project)
{
    for (int32_t i = 0; i < kStorySlotCount; ++i) {
        sSlotEntry& entry = m_Entries[static_cast<size_t>(i)];
        // Clears the entry first, so a slot whose file has gone since the last scan does not keep
        // its old time.
        entry = sSlotEntry();
        // Loading into a scratch save keeps the scan from touching the player's own progress.
        cSaveData scratch(project);
        const eSaveLoad result = scratch.LoadFile(StorySlotPath(i));
        entry.bUsed = result != eSaveLoad::Missing;
        entry.bDamaged = result == eSaveLoad::Damaged;
        if (result == eSaveLoad::Loaded) {
            entry.Time = scratch.m_Time;
        }
    }
}

void cStorySlots::MarkSaved(int32_t slot, const sSaveTime& time)
{
    if (slot >= 0 && slot < kStorySlotCount) {
        m_Entries[static_cast<size_t>(slot)] = {true, false, time};
    }
}

const sSlotEntry& cStorySlots::Entry(int32_t slot) const
{
    // A slot out of range reads as unused; the static entry keeps the returned reference valid.
    static const sSlotEntry s_None;
    return slot >= 0 && slot < kStorySlotCount ? m_Entries[static_cast<size_t>(slot)] : s_None;
}

namespace {

void ReportSaveFailed(const std::string& path, const sFileResult& why)
{
    std::string text;
    FormatString(text, "セーブデータ %s の書き込みに失敗しました！", path.c_str());
    ReportFileFailure(text, why);
}

}  // namespace

bool SaveStoryReported(cSaveData& save, cStorySlots& slots, int32_t slot, const sSaveTime& now)
{
    if (slot < 0 || slot >= kStorySlotCount) {
        return false;
    }
    const sFileResult saved = save.SaveStory(slot, now);
    if (!saved) {
        ReportSaveFailed(StorySlotPath(slot), saved);
        return false;
    }
    slots.MarkSaved(slot, now);
    return true;
}

bool SaveChallengeReported(cSaveData& save)
{
    const sFileResult saved = save.SaveChallenge();
    if (!saved) {
        ReportSaveFailed(ProjectPaths[kPathChallengeSave], saved);
        return false;
    }
    return true;
}

void DrawSlotList(const cStorySlots& slots, Font& font, DDSURFACEDATA* lpTarget, const sSlotListView& view)
{
    const int32_t x = view.X;
    const int32_t y = view.Y;
    const int32_t rows = view.Rows;
    font.DrawBox(lpTarget, x, y, kListWidth, rows * kLineHeight);
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t slot = view.Top + i;
        const int32_t lineY = y + kLineHeight * i;
        // The last row gets no rule, so ten rows have nine lines between them.
        if (i + 1 < rows) {
            DDFillRect(lpTarget, x, lineY + kLineHeight - 1, kListWidth, 1, kLineColour);
        }
        // Rows outside the list stay blank: with Top 95, row 4 would be slot 99, one past the
        // last.
        if (slot < 0 || slot >= slots.Count()) {
            continue;
        }
        font.Printf(lpTarget, x + 16, lineY, "%d", slot + 1);
        const sSlotEntry& entry = slots.Entry(slot);
        if (entry.bUsed && !entry.bDamaged) {
            const sSaveTime& t = entry.Time;
            font.Printf(lpTarget, x + 64, lineY, "%04d/%02d/%02d %02d:%02d\n", t.Year, t.Month, t.Day, t.Hour,
                        t.Minute);
        }
    }
}
