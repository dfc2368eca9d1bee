#pragma once
// The stage settings sheet "ステージの設定": the open stage's name, size,
// scrolling, time limit, gravity, music, status display, stock and ranking
// options and damage-immunity times (page "基本設定"), its frame rate,
// collision levels and the automatic removal of objects outside the
// screen (page "高度な設定"), the collision boxes (page
// "高度な設定2"). Modeless; Apply stores every page into
// the stage, resizes it (never cutting the player away) and marks it
// modified.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/win32/CtrlEntry.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/stage/win32/EditorParts.h"
#include "framework/win32/PropSheet.h"

extern const char* const ScrollModeNames[];
extern const char* const WidthResizeNames[];
extern const char* const HeightResizeNames[];
extern const char* const HitLevelNames[];
extern const char* const ShotPrecisionNames[];
extern const char* const HitPosNames[];
extern const char* const HitPosShortNames[];
extern const char* const HitShowNames[];
extern const char* const HitColourNames[];

class cStageEditor;
class cStageSettingSheet;

// A page of the sheet: its controls bound to the stage, Apply handed to the
// sheet, every command enabling Apply.
class cStageSettingPage : public cDialog {
public:
    cStageSettingPage(uint16_t templateId, cWindow* pParent, cStageSettingSheet* pSheet);

    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Re-applies the page's enabling rules.
    virtual void UpdateEnabling() {}
    // The page's part of Apply: its controls into their fields.
    virtual void Apply() { StoreControls(); }

protected:
    void AttachAllControls();
    void EnableItem(uint16_t id, bool bEnable);
    bool IsChecked(uint16_t id) const;
    int32_t EditValue(uint16_t id);
    cStage& Stage() const { return m_Parts.Doc().Stage; }

    const sEditorParts& m_Parts;
    cStageSettingSheet* m_pSheet;
    cCtrlEntryVector<cCtrlEditVal<int32_t>> m_Edits;
    cCtrlEntryVector<cCtrlEditVal<double>> m_RealEdits;
    cCtrlEntryVector<cCtrlCombo<int32_t>> m_Combos;
    cCtrlEntryVector<cCtrlCheck<int32_t>> m_Checks;
    cCtrlEntryVector<cCtrlText> m_Texts;
};

class cStageBasicPage : public cStageSettingPage {
public:
    cStageBasicPage(cWindow* pParent, cStageSettingSheet* pSheet);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The layer current in the background list (kIdStageBackList, working on a
    // copy of the stage's layers until Apply), or null.
    cStageBack* CurrentBackLayer() { return m_BackList.Ctrl.List().CurrentRecord(); }
    void UpdateEnabling() override;
    // Stores the page, saves the editor configuration (it keeps the resize
    // directions) and resizes the stage.
    void Apply() override;
    // A width or height corrected as OK or Apply came: a box says what was
    // typed and what is used.
    void OnCorrectionShown(cCtrl& ctrl) override;

private:
    void ShowMemory();
    void ShowHiddenWidths();
    void PlayMusic();
    // "挿入", "編集" (or a double click) and "削除" of the background list.
    bool OnBackListCommand(uint16_t id, uint16_t code);

    cCheckedVector<cStageBack> m_BackWorking;
    cCtrlEntry<cCtrlList<cStageBack>> m_BackList;
    cDialog* m_pBackDlg = nullptr;  // the layer dialog while it runs
    int32_t m_NewWidth = 0;
    int32_t m_NewHeight = 0;
    std::vector<std::string> m_MusicNames;
};

class cStageAdvPage : public cStageSettingPage {
public:
    cStageAdvPage(cWindow* pParent, cStageSettingSheet* pSheet);

    void UpdateEnabling() override;
};

// Page "高度な設定2": the collision boxes and how the hero's boxes
// are shown during play.
class cStageAdv2Page : public cStageSettingPage {
public:
    cStageAdv2Page(cWindow* pParent, cStageSettingSheet* pSheet);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
};

class cStageSettingSheet : public cPropSheet {
public:
    // The stage editor opens it; when it closes, the stage editor takes
    // the stage back.
    explicit cStageSettingSheet(cStageEditor* pEditor);
    ~cStageSettingSheet() override;

    cStageEditor& Editor() const { return m_Editor; }
    const sEditorParts& Parts() const;

    HWND CreateSheet();
    // Apply or OK: every page into the stage, then the stage is modified.
    void Apply();

private:
    cStageEditor& m_Editor;
    std::unique_ptr<cStageBasicPage> m_pBasic;
    std::unique_ptr<cStageAdvPage> m_pAdv;
    std::unique_ptr<cStageAdv2Page> m_pAdv2;
};
