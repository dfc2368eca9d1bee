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

int cStageEditorHost::Ask(const std::string& text, const std::string& caption, uint32_t style)
{
    return MessageBoxSafe(Owner(), text, caption, style);
}

void cStageEditorHost::Tell(const std::string& text, const std::string& caption)
{
    MessageBoxSafe(Owner(), text, caption, MB_OK);
}

void cStageEditorHost::ShowError(const std::string& text)
{
    MessageBoxSafe(Owner(), text, kErrorCaption, MB_OK);
}

bool cStageEditorHost::ChooseStageToOpen(std::string& path)
{
    return ChooseOpenFile(Owner(), path, MAX_PATH, FileFilter("StageFile ( *.stg4_* )", "*.stg4_*"), "data\\stg4",
                          kOpenTitle, "", false, nullptr) != 0;
}

bool cStageEditorHost::ChooseStageToSave(std::string& path)
{
    const bool bKeep = !path.empty();
    return ChooseSaveFile(Owner(), path, StageSaveFilter(), "data\\stg4\\", kSaveTitle, CurrentStageExtension(),
                          bKeep) != 0;
}

bool cStageEditorHost::ChoosePaletteToOpen(std::string& path)
{
    return ChooseOpenFile(Owner(), path, MAX_PATH, FileFilter("StagePaletteFile ( *.plt4 )", "*.plt4"),
                          "data\\plt4", kOpenTitle, "plt4", false, nullptr) != 0;
}

bool cStageEditorHost::ChoosePaletteToSave(std::string& path)
{
    return ChooseSaveFile(Owner(), path, FileFilter("StagePaletteFile ( *.plt4 )", "*.plt4"), "data\\plt4\\",
                          kSaveTitle, "plt4", false) != 0;
}

void cStageEditorHost::BeginWait(const std::string& text, const std::string& caption)
{
    ShowProgressWindow(m_pWait, m_Program.StageEditor(), &m_Program.Parts().App, text, caption, sPromptPlace(), true);
}

void cStageEditorHost::EndWait()
{
    CloseProgressWindow(m_pWait);
}

bool cStageEditorHost::LoadStage(cStage& stage, const std::string& path)
{
    const eLoadResult result = LoadStageThreaded(stage, path);
    // A stopped load ends with the program: nothing to tell.
    if (result != eLoadResult::Loaded && result != eLoadResult::Stopped) {
        ErrorBoxF("ステージファイル %s の読み込みに失敗しました！", path.c_str());
    }
    return result == eLoadResult::Loaded;
}

// What the history may take: free physical memory, and no more than the
// process can still address (a 32-bit editor runs out of address space
// long before a large machine runs out of memory).
uint64_t cStageEditorHost::FreeMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) {
        return 0;
    }
    return status.ullAvailPhys < status.ullAvailVirtual ? status.ullAvailPhys : status.ullAvailVirtual;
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
