#pragma once
// The project's world map (data\WorldMap.dat): a grid of map chips on which
// events stand, with the event templates of the event palette. Rows of the
// grid are a power of two long (the pitch), so cell (x, y) is at
// x + (y << shift).

#include <cstdint>
#include <string>

#include "data/project/WorldMapRecords.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

constexpr int32_t kWorldNumberMax = 999;
// The most cells a map may have (the editor's largest map has 38400).
constexpr int64_t kWorldCellsMax = int64_t(1) << 24;

// Shift of the row pitch for a width: the number of bits needed to write
// width - 1, so that 1 << shift is the smallest power of two not below it.
int32_t WorldPitchShift(int32_t width);

class cWorldMap : public cRecordBase {
public:
    cWorldMap();

    const cFieldTable& Fields() const override;
    // Reads the record and its lists, then Validate. A damaged file, or one
    // whose grid does not match its size, fails the read and leaves the map
    // as it was; grid entries that name no chip are read as 0 and reported.
    void Read(cDataFile& file) override;
    // Validate, then the record and its lists.
    void Write(cDataFile& file) override;

    // A new map: 20 x 15, ten chips, no events, one template "デフォルト".
    void Reset();
    // Start position into the map, events outside it erased.
    void Validate();
    // New size; the cells of the old grid that lie inside the new size keep
    // their place. 0, changing nothing, for a size that is not positive or
    // over kWorldCellsMax cells.
    int SetSize(int32_t width, int32_t height);
    void ClearChips();

    // Index of cell (x, y) in the grid; -1 outside the map.
    int32_t CellIndex(int32_t x, int32_t y) const;
    // The chip of a cell; 0 outside the map.
    int32_t ChipAt(int32_t x, int32_t y) const;
    // Ignored outside the map.
    void SetChipAt(int32_t x, int32_t y, int32_t chip);

    bool HasEventAt(int32_t x, int32_t y) const;
    // The first event of the list at (x, y); null when none.
    cWorldEvent* FindEventAt(int32_t x, int32_t y);
    const cWorldEvent* FindEventAt(int32_t x, int32_t y) const;
    // Erases the events at (x, y) and appends a copy of the event placed
    // there. The event itself gets the new position unless it is one of the
    // map's own events (those may move or go while the list changes).
    void SetEventAt(cWorldEvent& event, int32_t x, int32_t y);
    // True when an event was erased.
    bool RemoveEventsAt(int32_t x, int32_t y);
    // Erases that event object; 0 when it is not in the list.
    int RemoveEvent(const cWorldEvent* pEvent);

    // The lowest world number 1..999 that no world page of another event than
    // the excluded one uses; 0 when all are used.
    int32_t NextFreeWorldNumber(const cWorldEvent* pExcluded) const;
    // Every world page of the event gets NextFreeWorldNumber (excluded).
    void AssignWorldNumbers(cWorldEvent& event, const cWorldEvent* pExcluded);

    // 0 when the index is out of range.
    int EraseEventAt(int32_t index);

    // Compares the record and every list.
    int IsEqual(const cWorldMap& other) const;

    // Stored fields.
    int32_t m_nWidth = 0;   // "横幅"
    int32_t m_nHeight = 0;  // "縦幅"
    int32_t m_nPitch = 0;   // row length of the grid
    int32_t m_nShift = 0;   // pitch = 1 << shift
    int32_t m_nStartX = 0;  // "初期位置 X"
    int32_t m_nStartY = 0;  // "初期位置 Y"
    int32_t m_nBackColor = 0;      // "背景色", palette colour 16 to 207
    int32_t m_bUseBackPicture = 0; // "背景画像を使用する"
    std::string m_strTitle;
    std::string m_strBackPicture;  // "背景画像", drawn over the colour

    cCheckedVector<cWorldInfo> m_cgChips;
    cCheckedVector<int32_t> m_nnGrid;  // pitch x height chip indexes
    cCheckedVector<cWorldEvent> m_cgEvents;
    cCheckedVector<cWorldEvent> m_cgTemplates;  // "イベント一覧(テンプレート)"

private:
    void ReadLists(cDataFile& file);
    // Fails the file when width, height, pitch, shift and grid disagree.
    void CheckGeometry(cDataFile& file);
    // Grid entries that name no chip become 0, with one report line.
    void ResetUnknownChips(const cDataFile& file);
};

// Empties the vector, then gives it count zeros.
void ResetIntVector(cCheckedVector<int32_t>& values, size_t count);
