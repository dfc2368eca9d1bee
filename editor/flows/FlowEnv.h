#pragma once
// What the condition, key-condition and command editors work with besides
// the record they edit: the project's database, variable names and
// palettes, which data editor they were opened from, and what they ask of
// the program (prompts, sounds, music, the graphic chooser, the expression
// check, the flow page). The data editors fill one and hand it to the
// choosers; nothing of it is kept process-wide.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/EdFlow.h"
#include "data/stage/StageRecords.h"
#include "data/vocabulary/NameList.h"

class cDatabase;
class cPalette;
class cStage;

// The data editor the record belongs to (the editor's CurBlockWnd,
// CurCharaSheet and CurItemSheet, tested in that order).
enum class eFlowOwner : int32_t { None, Block, Chara, Item };

// What the flow-operation dialog of an item command publishes while the
// flow page edits its flows: the flows, and the operation and ID its two
// combos showed when "フローの設定" was pressed.
struct sItemFlowEdit {
    cEdFlowVector* pFlows = nullptr;
    int32_t Operation = 0;  // 0 追加, 1 変更 (the page then fixes the flows' ID), 2 削除
    int32_t Id = 0;         // 0 全て削除, 1 to 26 A to Z
};

// What the editors ask of the program; the Windows editor answers with
// its prompts, sounds and boxes, tests with fakes.
class iFlowServices {
public:
    virtual ~iFlowServices() = default;
    virtual void Beep() = 0;
    // The name prompt "変数名の入力" (12 characters), placed by a button;
    // true after OK with the new name in name.
    virtual bool PromptName(std::string& name, uint16_t buttonId) = 0;
    // An error box ("エラー").
    virtual void ShowError(const std::string& text) = 0;
    // The expression check; it shows its own messages. True without error.
    virtual bool CheckExpression(const std::string& text) = 0;
    // Plays a sound row of the database once (its own message on failure).
    virtual void PreviewSound(int32_t row) = 0;
    // Plays a music row looping; false when it could not be played.
    virtual bool PlayMusic(int32_t row) = 0;
    // The error to show when PlayMusic failed.
    virtual std::string MusicFailure() { return "読み込み失敗！"; }
    virtual void StopMusic() = 0;
    // The graphic chooser on a graphic kind (0 to 4) by a button: true when
    // a cell was clicked, its number in cell.
    virtual bool ChooseGraphic(int32_t kind, int32_t& cell, uint16_t buttonId) = 0;
    // Runs the character flow page as a dialog on an item command's flows;
    // its end code.
    virtual int32_t EditItemFlows(sItemFlowEdit& edit) = 0;
};

struct sFlowEnv {
    const cDatabase* pDatabase = nullptr;
    // Common-variable names: variable n (1 to 255) is record n.
    cNameRecordVector* pCommonNames = nullptr;
    // Stage-variable names of the stage being edited: variable n (1 to
    // 255) is record n - 1, as the game addresses its stage variables.
    cNameRecordVector* pStageNames = nullptr;
    const cPalette* pCommon = nullptr;  // the common palette
    const cStage* pStage = nullptr;     // the stage being edited (its palette lists)
    // Where the common-variable names are written after a rename.
    std::string CommonNamesPath;

    eFlowOwner Owner = eFlowOwner::None;
    // The flows of an item's "フローの変更" command are being edited (the
    // item sheet's second page runs the flow page).
    bool bItemFlows = false;
    int32_t EditContext = 0;  // 0 placed, 1 stage palette, 2 common palette, 3 project default
    int32_t ActiveLayer = 0;  // of the stage editor: 0 blocks, 1 characters, 2 items

    // The status index the status-operation dialogs remember from one
    // dialog to the next (-1: none yet); null keeps none.
    int32_t* pLastStatus = nullptr;

    iFlowServices* pServices = nullptr;

    // Only the common palette may be chosen (a common-palette entry is
    // edited: it cannot name stage entries).
    bool CommonPaletteOnly() const { return EditContext == 2; }
    // The subject lists: "主人公" for blocks and items (but for the flows
    // of an item's command), "自分" for characters and those flows.
    bool HeroSubject() const;
};

// The subject list of conditions, with or without "システム".
const cNameList& SubjectList(const sFlowEnv& env, bool bSystem);
