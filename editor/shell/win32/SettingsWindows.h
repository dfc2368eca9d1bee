#pragma once
// The windows the editor opens beside the stage editor, each kept in a
// holder slot of its own: the database window, the world-map editor, the
// system settings and project options sheets, the data editor of a record
// (a palette entry, a record placed on the stage, a project default) and
// the character group window; the bitmap conversion tool and the data move
// dialog run modally. What the stage editor does when each closes (the
// notices), and the flow dialogs the data editors' lists open. The editor's
// session owns them; they reach the program's parts through the program.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "editor/database/win32/EditorNotices.h"
#include "editor/entities/win32/EntityParts.h"
#include "editor/flows/win32/FlowFormDlg.h"
#include "editor/stage/win32/EditorParts.h"
#include "framework/win32/PropSheet.h"

class cCharaGroupDlg;
class cEditorProgram;
class cWorldMapEditor;

class cSettingsWindows : public iEditorWindows, private iEditorNotices {
public:
    explicit cSettingsWindows(cEditorProgram& program);
    ~cSettingsWindows();
    cSettingsWindows(const cSettingsWindows&) = delete;
    cSettingsWindows& operator=(const cSettingsWindows&) = delete;

    void OpenDatabase() override;
    void OpenWorldMap() override;
    void RunBitmapConvert() override;
    void OpenSystemSettings() override;
    void OpenProjectOptions() override;
    void EditCell(int32_t x, int32_t y) override;
    void EditPaletteEntry(cWindow* pOwner, sPaletteList list, int32_t index) override;
    void CharaGroupWindow(eGroupWindow action) override;
    INT_PTR MovePaletteData(cWindow* pParent, bool bStage, int32_t layer, int32_t x, int32_t y) override;
    // The database window: whether it shows an animated page (the idle
    // tick then runs at 60 frames a second), and its redraw each tick.
    bool DatabaseAnimating() const;
    void RedrawDatabase();
    // Destroys every window still open (at shut-down).
    void CloseAll();

private:
    // The tables may have lost rows the palette and the stage refer to.
    void OnDatabaseClosed() override;
    // The test play and the stage save read the options from memory.
    void OnProjectOptionsClosed() override { ShowStageEditor(); }
    void OnDataChanged() override;
    void Reactivate() override;

    const sEditorParts& Parts() const;
    sEntityParts EntityParts() const;
    void ShowStageEditor();
    void BackToProjectOptions();
    bool OpenDataEditor(int32_t layer, std::unique_ptr<cPropSheet>& holder, cWindow* pOwner,
                        const std::function<void()>& closed);
    void EditDefault(int32_t layer, cWindow* pPage, std::unique_ptr<cPropSheet>& holder);
    void OpenCharaGroupWindow();
    bool ChooseGraphic(cDialog& owner, cCtrl* pButton, int32_t kind, int32_t& cell);
    INT_PTR EditItemFlows(cDialog& owner, sItemFlowEdit& edit);
    sFlowEditing DataEditorFlowEditing();
    template <INT_PTR (*Run)(cWindow*, cApp*, const sEditContext&, const sFlowEditing&, cCtrl*)>
    RecordEditFn RecordEditor();
    void FillEntityHooks();

    cEditorProgram& m_Program;
    sEntityHooks m_Hooks;
    std::unique_ptr<cPropSheet> m_pDatabase;
    std::unique_ptr<cWorldMapEditor> m_pWorldMap;
    std::unique_ptr<cPropSheet> m_pOptions;
    std::unique_ptr<cPropSheet> m_pSystem;
    std::unique_ptr<cPropSheet> m_pDataEditor;
    std::unique_ptr<cCharaGroupDlg> m_pGroups;
};
