#pragma once
// The editor's hidden main window: off-screen, of class "Marrowquill4" and
// title "Marrowquill4" (the game finds it by both), the taskbar entry and
// the owner of the stage editor. It receives the game's test-play notices,
// carries the editor's minimising and restoring, and makes the stage
// editor anew on request (WM_USER with wParam 1).

#include <windows.h>

#include "framework/win32/Window.h"

class cStageEditor;

class cMainWnd : public cTopWnd {
public:
    ~cMainWnd() override;

    // The window procedure of the class: every message goes to the one
    // main window object.
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // Deletes the stage editor held; mode 1 makes a new one on the same
    // stage (its file, open and modified state kept, the rest of the edit
    // state and the map cursor reset).
    void SwitchEditor(WPARAM mode);
    void CreateStageEditor();
    void ReleaseStageEditor();
    cStageEditor* StageEditor() const { return m_pStageEditor; }

private:
    void OnActivateApp(bool bActive, LPARAM otherThread);
    void OnClose(HWND hWnd);
    void OnCopyData(HWND hSender, const COPYDATASTRUCT* pData);
    void Restore();
    void PrepareWindows();

    static constexpr UINT_PTR kPrepareTimer = 1;

    cStageEditor* m_pStageEditor = nullptr;
};
