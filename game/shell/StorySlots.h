#pragma once
// The list of the 99 story save slots the slot menus show: whether each
// slot's file is there and when it was saved. A file that is there but
// cannot be read shows as used without a time; loading it is refused with
// a message.

#include <array>
#include <cstdint>

#include "game/shell/SaveData.h"

struct DDSURFACEDATA;

struct sSlotEntry {
    bool bUsed = false;
    bool bDamaged = false;
    sSaveTime Time;
};

class cStorySlots {
public:
    // Looks at every slot's file.
    void Scan(const sSaveProject& project);
    // A slot just written.
    void MarkSaved(int32_t slot, const sSaveTime& time);
    const sSlotEntry& Entry(int32_t slot) const;
    int32_t Count() const { return kStorySlotCount; }

private:
    std::array<sSlotEntry, kStorySlotCount> m_Entries;
};

// Saves the progress into a story slot and shows the slot as used; a save
// that could not be written is told to the player and the slot keeps what
// it held (its old file, or nothing). True when saved.
bool SaveStoryReported(cSaveData& save, cStorySlots& slots, int32_t slot, const sSaveTime& now);
// The same for the challenge record: the file there before stays as it was
// when the new one cannot be written whole.
bool SaveChallengeReported(cSaveData& save);

// Where the slot list is drawn and what it shows: Rows lines from slot Top
// on, in a box at (X, Y).
struct sSlotListView {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Top = 0;
    int32_t Rows = 0;
};
// The slot list in a 320-dot box, each line its slot's number and, for a
// used slot, its time.
void DrawSlotList(const cStorySlots& slots, Font& font, DDSURFACEDATA* lpTarget, const sSlotListView& view);
