#pragma once
// The stage editor: the editor's working window (dialog 104), the current
// stage as a scrollable grid of 32-pixel cells with its toolbar, menu 128,
// accelerator table 105 and status bar. Its file, edit and test-play
// commands work on the stage document (editor/stage/StageCommands.h and
// TestPlay.h); the mouse places the pen and picks areas of the stage.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "editor/stage/CurrentStage.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageMemory.h"
#include "editor/stage/StageTools.h"
#include "editor/stage/win32/EditorParts.h"
#include "editor/stage/win32/PaletteWnd.h"
#include "framework/win32/Dialog.h"
#include "framework/win32/PropSheet.h"

class cStageEditor : public cDialog, public iEditStateView {
public:
    cStageEditor(cWindow* pParent, const sEditorParts& parts);
    ~cStageEditor() override;

    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnFrame() override;
    void Draw() override;
    void OnActiveLayerChanged(int32_t layer) override;

    // Asks to save what is modified; false when the user cancelled or a
    // save failed.
    bool ConfirmSave();
    void StartTestPlay(bool bWholeGame);
    // Hidden with its palettes while the main window is minimised.
    void Minimise();
    void ShowPalettes();
    void HideAll();
    // The six palette windows (common and stage palette of each layer);
    // only the two of the active layer are shown, each while its shown
    // setting (the 表示 menu) is on.
    void CreatePalettes();
    // Each palette window fitted to its list.
    void RefreshPalettes();
    void DrawPalettes();
    // The tool and right-click buttons of every palette window follow the
    // edit state.
    void UpdatePaletteButtons();
    cPaletteWnd* Palette(sPaletteList list) const;
    bool IsMinimised() const { return m_bMinimised; }
    void SetMinimised(bool bMinimised) { m_bMinimised = bMinimised; }

    void UpdateTitle();
    void UpdateMenuState();
    void UpdateToolbarState();
    void UpdateLayerButtons();
    void UpdateLayerMenu();
    void UpdateViewMenu();
    void UpdateUndoState();
    // The history changed outside the editor's own commands (the game's end
    // notice rebuilt it).
    void OnUndoRebuilt() { UpdateUndoState(); }
    // The stage settings sheet closed: the stage is normalised, the view
    // fitted to its size, the undo history made anew and every window
    // shown and enabled again.
    void OnStageSettingsClosed();
    const sEditorParts& Parts() const { return m_Parts; }

private:
    struct sCommand;
    static const sCommand* FindCommand(uint16_t id);
    // The commands' steps (StageEditorCommands.cpp), each given the id it
    // runs for.
    void OnOpen(uint16_t id);
    void OnClose(uint16_t id);
    void OnSave(uint16_t id);
    void OnSaveAs(uint16_t id);
    void OnSaveCommonPalette(uint16_t id);
    void OnUndo(uint16_t id);
    void OnRedo(uint16_t id);
    void OnSelectLayer(uint16_t id);
    void OnNewStage(uint16_t id);
    void OnStageSettings(uint16_t id);
    void OnStageOptions(uint16_t id);
    void OnTool(uint16_t id);
    void OnShowPalettes(uint16_t id);
    void OnShowGroups(uint16_t id);
    void OnClearLayers(uint16_t id);
    void OnLoadStagePalette(uint16_t id);
    void OnSaveStagePalette(uint16_t id);
    void OnTestPlay(uint16_t id);
    void OnPlayAll(uint16_t id);
    void OnSettingsWindow(uint16_t id);

    void CreateToolbar();
    void PlaceView();
    void CentreOnPlayer();
    void StoreBarHeights();
    void OnSize();
    void OnScroll();
    void OnWheel(WPARAM wParam);
    void OnAreaKey(eAreaKey key);
    void OnKeyDown(WPARAM key);
    void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    void TakeMouseMessage(WPARAM wParam, LPARAM lParam);
    void PenTool(UINT msg);
    void ShapeTool(UINT msg);
    void FillTool(UINT msg);
    void OpenCellEditor();
    void AreaPick(UINT msg);
    void OnDestroy();
    void Recreate();
    void RunEdit(const char* name, bool (*edit)(sStageDocument&));
    // An action that may need much memory, run by the stage document's one
    // policy (StageMemory.h); false when it was refused for want of memory.
    bool RunAction(const sStageAction& action, const std::function<void()>& run);
    void SaveCommand(bool bOverwrite);
    void OpenStageSettings();
    void TogglePalettes(bool bStage);
    sStageView View() const;
    void DrawLayers();
    void DrawGuides();
    void DrawToolPreview();
    void DrawPenRecord(int32_t column, int32_t row, int32_t penIndex);
    void DrawLinePreview();
    void DrawRectPreview();
    void SetStatusText();

    const sEditorParts& m_Parts;
    int32_t m_Left = 0;  // leftmost column shown
    int32_t m_Top = 0;   // topmost row shown
    bool m_bMinimised = false;
    bool m_bShiftHeld = false;  // with the mouse input being handled
    HWND m_hView = nullptr;
    std::unique_ptr<cPropSheet> m_pSettingSheet;
    // Common block, stage block, common character, stage character, common
    // item, stage item.
    std::unique_ptr<cPaletteWnd> m_pPalettes[2 * kLayerCount];
    bool m_bClosing = false;  // being destroyed: the sheet's notice is not taken
};
