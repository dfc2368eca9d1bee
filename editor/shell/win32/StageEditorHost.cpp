#include "editor/shell/win32/StageEditorHost.h"

#include <mmsystem.h>
#include <shellapi.h>

#include "data/stage/win32/StageLoadThread.h"
#include "editor/shell/win32/EditorProgram.h"
#include "editor/stage/win32/StageEditor.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/SystemInfo.h"
#include "framework/win32/WideText.h"

namespace {

const char kOpenTitle[] = "読み込むファイルの選択";
const char kSaveTitle[] = "保存先のファイルの選択";

std::string StageSaveFilter()
{
    const std::string extension = CurrentStageExtension();
    return FileFilter("StageFile ( *." + extension + " )", "*." + extension);
}

}  // namespace

cStageEditorHost::~cStageEditorHost()
{
    if (m_hGame) {
        CloseHandle(m_hGame);
    }
}

HWND cStageEditorHost::Owner() const
{
    cStageEditor* pEditor = m_Program.StageEditor();
    return pEditor && pEditor->m_hWnd ? pEditor->m_hWnd : m_Program.MainWindow();
}

// After a box, a chooser or the wait window: the window the user worked in
// takes the keys again. While the stage editor is enabled it is that
// window (whichever of its palettes or none the system made active when the
// wait window went), and its keys go to its own window; while a dialog or
// sheet keeps it disabled, that dialog (which puts the focus back on its
// control itself). The idle tick asks once more, after the window manager
// has had its say.
void cStageEditorHost::GiveBackKeys(HWND hBefore) const
{
    cStageEditor* pEditor = m_Program.StageEditor();
    HWND hEditor = pEditor && pEditor->m_hWnd && IsWindowVisible(pEditor->m_hWnd) ? pEditor->m_hWnd : nullptr;
    if (hEditor && IsWindowEnabled(hEditor)) {
        SetActiveWindow(hEditor);
        SetFocus(hEditor);
        m_Program.RequestFocus();
        return;
    }
    if (hBefore && hBefore != m_Program.MainWindow() && IsWindow(hBefore) && IsWindowVisible(hBefore)) {
        SetActiveWindow(hBefore);
    }
}

int cStageEditorHost::Ask(const std::string& text, const std::string& caption, uint32_t style)
{
    HWND hBefore = GetActiveWindow();
    const int answer = MessageBoxSafe(Owner(), text, caption, style);
    GiveBackKeys(hBefore);
    return answer;
}

void cStageEditorHost::Tell(const std::string& text, const std::string& caption)
{
    Ask(text, caption, MB_OK);
}

void cStageEditorHost::ShowError(const std::string& text)
{
    Ask(text, kErrorCaption, MB_OK);
}

bool cStageEditorHost::ChooseStageToOpen(std::string& path)
{
    HWND hBefore = GetActiveWindow();
    const bool bChosen = ChooseOpenFile(Owner(), path, MAX_PATH, FileFilter("StageFile ( *.stg4_* )", "*.stg4_*"),
                                        "data\\stg4", kOpenTitle, "", false, nullptr) != 0;
    GiveBackKeys(hBefore);
    return bChosen;
}

bool cStageEditorHost::ChooseStageToSave(std::string& path)
{
    HWND hBefore = GetActiveWindow();
    const bool bKeep = !path.empty();
    const bool bChosen = ChooseSaveFile(Owner(), path, StageSaveFilter(), "data\\stg4\\", kSaveTitle,
                                        CurrentStageExtension(), bKeep) != 0;
    GiveBackKeys(hBefore);
    return bChosen;
}

bool cStageEditorHost::ChoosePaletteToOpen(std::string& path)
{
    HWND hBefore = GetActiveWindow();
    const bool bChosen = ChooseOpenFile(Owner(), path, MAX_PATH, FileFilter("StagePaletteFile ( *.plt4 )", "*.plt4"),
                                        "data\\plt4", kOpenTitle, "plt4", false, nullptr) != 0;
    GiveBackKeys(hBefore);
    return bChosen;
}

bool cStageEditorHost::ChoosePaletteToSave(std::string& path)
{
    HWND hBefore = GetActiveWindow();
    const bool bChosen = ChooseSaveFile(Owner(), path, FileFilter("StagePaletteFile ( *.plt4 )", "*.plt4"),
                                        "data\\plt4\\", kSaveTitle, "plt4", false) != 0;
    GiveBackKeys(hBefore);
    return bChosen;
}

void cStageEditorHost::BeginWait(const std::string& text, const std::string& caption)
{
    m_hBeforeWait = GetActiveWindow();
    ShowProgressWindow(m_pWait, m_Program.StageEditor(), &m_Program.Parts().App, text, caption, sPromptPlace(), true);
}

void cStageEditorHost::EndWait()
{
    CloseProgressWindow(m_pWait);
    GiveBackKeys(m_hBeforeWait);
    m_hBeforeWait = nullptr;
}

eLoadResult cStageEditorHost::LoadStage(cStage& stage, const std::string& path)
{
    return LoadStageThreaded(stage, path);
}

// What the history may take: free physical memory, and no more than the
// process can still address (a 32-bit editor runs out of address space
// long before a large machine runs out of memory).
uint64_t cStageEditorHost::FreeMemory()
{
    return FreeMemoryForProgram();
}

uint32_t cStageEditorHost::Now()
{
    return timeGetTime();
}

bool cStageEditorHost::IsGameAlive()
{
    return !m_hGame || WaitForSingleObject(m_hGame, 0) == WAIT_TIMEOUT;
}

// Shown (SW_SHOW), which the game takes as a start by the editor.
uint32_t cStageEditorHost::Launch(const std::string& program, const std::string& parameters)
{
    std::string file = program;
    MakeAbsolutePath(file);
    const std::wstring wideFile = Cp932ToWide(file);
    const std::wstring wideParameters = Cp932ToWide(parameters);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = m_Program.MainWindow();
    info.lpVerb = L"open";
    info.lpFile = wideFile.c_str();
    info.lpParameters = wideParameters.empty() ? nullptr : wideParameters.c_str();
    info.nShow = SW_SHOW;
    if (!ShellExecuteExW(&info) || !info.hProcess) {
        return 0;
    }
    if (m_hGame) {
        CloseHandle(m_hGame);
    }
    m_hGame = info.hProcess;
    return GetProcessId(info.hProcess);
}
