#include "editor/world/win32/SettingsWindows.h"

#include <memory>

#include "editor/database/win32/DatabaseSheet.h"
#include "editor/stage/win32/EditorShell.h"
#include "editor/stage/win32/StageEditor.h"
#include "editor/world/win32/BitmapConvertDialog.h"
#include "editor/world/win32/PrjOptionSheet.h"
#include "editor/world/win32/SystemSheet.h"
#include "data/files/ProjectPaths.h"
#include "editor/stage/ProjectData.h"
#include "editor/world/win32/WorldMapEditor.h"

namespace {

// The stage editor takes over again: its palettes are shown and every
// window is enabled.
void ShowStageEditor()
{
    sEditorShell& shell = EditorShell();
    if (shell.pStageEditor) {
        shell.pStageEditor->ShowPalettes();
    }
    shell.App.EnableAll(true);
}

struct sStageNotices : iEditorNotices {
    // The tables may have lost rows the palette and the stage refer to.
    void OnDatabaseClosed() override
    {
        sStageDocument& doc = EditorDocument();
        doc.Palette.Normalize();
        if (doc.bStageOpen) {
            doc.Stage.Normalize();
        }
        ShowStageEditor();
        if (EditorShell().pStageEditor) {
            EditorShell().pStageEditor->Draw();
        }
    }
    // The test play and the stage save read the options from memory.
    void OnProjectOptionsClosed() override { ShowStageEditor(); }
    void OnDataChanged() override
    {
        ShowStageEditor();
        if (EditorShell().pStageEditor) {
            EditorShell().pStageEditor->Draw();
        }
    }
    void Reactivate() override
    {
        EditorShell().ActiveEditor = kActiveStageEditor;
        ShowStageEditor();
    }
};

sStageNotices& Notices()
{
    static sStageNotices s_Notices;
    return s_Notices;
}

std::unique_ptr<cPropSheet>& DatabaseHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

std::unique_ptr<cWorldMapEditor>& WorldMapHolder()
{
    static std::unique_ptr<cWorldMapEditor> s_Holder;
    return s_Holder;
}

void OpenDatabase()
{
    OpenDatabaseSheet(DatabaseHolder(), EditorShell().pStageEditor, &EditorShell().App, &Notices());
}

void OpenWorldMap()
{
    OpenWorldMapEditor(WorldMapHolder(), EditorShell().pStageEditor, &EditorShell().App, &Notices());
}

std::unique_ptr<cPropSheet>& OptionsHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

void OpenProjectOptions()
{
    OpenPrjOptionSheet(OptionsHolder(), EditorShell().pStageEditor, &EditorShell().App, &Notices(),
                       ProjectData().m_Option, ProjectPaths[kPathPrjOption]);
}

std::unique_ptr<cPropSheet>& SystemHolder()
{
    static std::unique_ptr<cPropSheet> s_Holder;
    return s_Holder;
}

void OpenSystemSettings()
{
    sEditorShell& shell = EditorShell();
    sSystemSheetSetup setup;
    setup.pData = &SystemData;
    setup.pDb = &Database();
    setup.Path = ProjectPaths[kPathSystem];
    setup.pNotices = &Notices();
    setup.pMusic = &shell.Music;
    setup.pSounds = &shell.Sounds;
    OpenSystemSheet(SystemHolder(), shell.pStageEditor, &shell.App, setup);
}

void RunBitmapConvert()
{
    RunBitmapConvertTool(EditorShell().pStageEditor, &EditorShell().App);
}

cDatabaseSheet* OpenSheet()
{
    return dynamic_cast<cDatabaseSheet*>(DatabaseHolder().get());
}

bool DatabaseAnimating()
{
    const cDatabaseSheet* pSheet = OpenSheet();
    return pSheet && pSheet->m_hWnd && pSheet->IsAnimating();
}

void RedrawDatabase()
{
    if (cDatabaseSheet* pSheet = OpenSheet(); pSheet && pSheet->m_hWnd) {
        pSheet->RedrawCurPage(1);
    }
}

}  // namespace

void InstallSettingsWindows()
{
    sSettingsWindows& windows = EditorShell().Windows;
    windows.OpenDatabase = &OpenDatabase;
    windows.OpenWorldMap = &OpenWorldMap;
    windows.RunBitmapConvert = &RunBitmapConvert;
    windows.OpenProjectOptions = &OpenProjectOptions;
    windows.OpenSystemSettings = &OpenSystemSettings;
    windows.DatabaseAnimating = &DatabaseAnimating;
    windows.RedrawDatabase = &RedrawDatabase;
}

void CloseSettingsWindows()
{
    DatabaseHolder().reset();
    WorldMapHolder().reset();
    OptionsHolder().reset();
    SystemHolder().reset();
}
