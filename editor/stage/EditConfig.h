#pragma once
// The editor's own settings, kept in e_data\EditConfig.dat: the stage open
// at the last shut-down, the placements of its windows, the choices of the
// new-stage dialog, the entity editors' last pages, the stage resize anchors,
// the event palette's options and the bitmap tool's settings.
// The file may come with a project from someone else: every path it names is
// checked as it is read, and one outside the project folder is refused.

#include <cstdint>
#include <string>

#include "editor/stage/WindowPlace.h"
#include "framework/RecordBase.h"

// Windows whose placement is kept, by index.
enum eEditWindow : int32_t {
    kWndStageEditor = 0,
    kWndBlockPalette1 = 1,  // the two palette windows of block mode
    kWndBlockPalette2 = 2,
    kWndCharaPalette1 = 3,  // the two of character mode
    kWndCharaPalette2 = 4,
    kWndItemPalette1 = 5,  // the two of item mode
    kWndItemPalette2 = 6,
    kWndCharaExtra = 7,  // the further window of character mode
    kWndWorldMap = 8,
    kWndMapChipPalette = 9,
    kWndEventPalette = 10,
    kEditWindowCount = 11,
};

// Choices of "ステージの新規作成" for the new stage's palette.
enum eNewStagePalette : int32_t {
    kNewPaletteTemplate = 0,  // "上記ステージのパレットをそのまま使用"
    kNewPaletteEmpty = 1,     // "データなし"
    kNewPaletteCommon = 2,    // "コモンパレットをコピー"
    kNewPaletteFile = 3,      // "ステージパレットファイルからコピー"
};

extern const char* const kDefaultTemplateStage;  // "data\stg4\Default.stg4_***"
extern const char* const kDefaultConvertFolder;  // "bmp\convert"

class cEditConfig : public cRecordBase {
public:
    cEditConfig();

    const cFieldTable& Fields() const override;
    // Reads the record and the window placements, converts older versions and
    // refuses paths outside the project. A damaged file fails the read and
    // leaves every member as it was.
    void Read(cDataFile& file) override;
    void Write(cDataFile& file) override;

    // The defaults of a new installation.
    void Reset();
    // The character and item palette windows follow the block palette
    // windows' shown flags.
    void SyncShownFlags();
    // Compares the stored fields and the placements.
    int IsEqual(const cEditConfig& other) const;

    // Stored fields.
    std::string m_strLastStage;  // loaded at start-up
    int32_t m_nBarHeight1;
    int32_t m_nBarHeight2;
    std::string m_strTemplateStage;
    int32_t m_nNewPaletteMode;  // eNewStagePalette
    std::string m_strNewPaletteFile;
    int32_t m_nBlockPage;
    int32_t m_nCharaPage;
    int32_t m_nItemPage;
    int32_t m_nResizeAnchorX;  // 0 grow or cut on the right, 1 on the left
    int32_t m_nResizeAnchorY;  // 0 at the bottom, 1 at the top
    int32_t m_bEditPlacedEvent;
    int32_t m_bEditBeforePlacing;
    int32_t m_bAutoWorldNumbers;
    int32_t m_bUseTransparent;
    int32_t m_nTransparentColor;
    int32_t m_bReplaceLineColor;
    int32_t m_nLineColorIn;
    int32_t m_nLineColorOut;
    int32_t m_bOutputOverInput;
    std::string m_strOutputFolder;

    cWindowPlace m_WindowPlace[kEditWindowCount];

private:
    void ConvertOldVersion(int32_t version);
    // Refuses paths outside the project folder, giving their defaults.
    void CheckPaths(const std::string& source);

    std::string m_strObsolete1;  // stored up to version 128
    std::string m_strObsolete2;  // stored by version 130 only
};
