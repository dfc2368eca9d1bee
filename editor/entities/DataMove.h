#pragma once
// Moving, copying and deleting a range of palette entries (the data move
// dialog's operation), and what follows it: the selection kept on an
// existing entry, the records that inherit from the changed palette brought
// up to date, the palette marked modified.

#include <cstdint>

#include "data/records/ProjectContext.h"
#include "data/records/PaletteEntry.h"
#include "editor/stage/StageDocument.h"

// Operations of the dialog's combo box, by position.
enum : int32_t { kDataMove = 0, kDataCopyInsert = 1, kDataDelete = 2, kDataOpCount = 3 };

struct sDataMoveRequest {
    int32_t First = 1;   // first entry of the range
    int32_t Last = 1;    // last entry of the range
    int32_t Target = 1;  // the entry the range goes before (move, copy)
    int32_t Operation = kDataMove;
};

// The range the request names on a list of count entries: the empty entry
// 0 is never part of it and nothing past the end is; false when it holds
// no entry.
bool ClampDataMoveRange(int32_t count, int32_t& first, int32_t& last);

// The operation on one list. A move whose target lies inside the range or
// right after its last entry leaves the list as it is (the entries are
// there already); the target is kept within 1 to the list's size, so
// nothing ever lands before entry 0. True when the list changed.
template <class V>
bool MoveEntryRange(V& list, const sDataMoveRequest& request)
{
    int32_t first = request.First;
    int32_t last = request.Last;
    const int32_t count = static_cast<int32_t>(list.size());
    if (!ClampDataMoveRange(count, first, last)) {
        return false;
    }
    const int32_t n = last - first + 1;
    int32_t target = request.Target < 1 ? 1 : (request.Target > count ? count : request.Target);
    switch (request.Operation) {
    case kDataMove: {
        if (target >= first && target <= last + 1) {
            return false;
        }
        V moved(list.begin() + first, list.begin() + first + n);
        CheckedErase(list, first, n);
        const int32_t at = target < first ? target : target - n;
        for (int32_t i = 0; i < n; ++i) {
            CheckedInsert(list, at + i, moved[static_cast<size_t>(i)]);
        }
        return true;
    }
    case kDataCopyInsert: {
        V copies(list.begin() + first, list.begin() + first + n);
        for (int32_t i = 0; i < n; ++i) {
            CheckedInsert(list, target + i, copies[static_cast<size_t>(i)]);
        }
        return true;
    }
    case kDataDelete:
        CheckedErase(list, first, n);
        return true;
    default:
        return false;
    }
}

// The whole of the dialog's OK on the list of a layer (0 block, 1
// character, 2 item) of the stage palette (bStage) or the common palette:
// the operation; the selection (EditIndex) back on the last entry when it
// is now past the end; the palette's size told to the context; the stage
// palette's cells, or for the common palette the stage palette entries and
// every cell, inheriting again; the palette selection reset; the stage or
// the common palette modified. True when the list changed.
bool RunDataMove(sStageDocument& doc, cProjectContext& context, int32_t layer, bool bStage,
                 const sDataMoveRequest& request);

// Before the dialog runs from a palette window: the stage's palette
// entries and cells of the layer inherit again from their palettes.
void ApplyLayerInheritance(sStageDocument& doc, cProjectContext& context, int32_t layer);
// After it: the references of the stage and of the common palette fixed,
// inheritance applied again.
void FixPaletteReferences(sStageDocument& doc, cProjectContext& context);
