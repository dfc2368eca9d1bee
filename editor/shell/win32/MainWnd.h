#pragma once
// The editor's hidden main window: off-screen, of class "Marrowquill4" and
// title "Marrowquill4" (the game finds it by both), the taskbar entry and
// the owner of the stage editor. It receives the game's test-play notices,
// carries the editor's minimising and restoring, and makes the stage
// editor anew on request (WM_USER with wParam 1). It belongs to the editor
// program, and its window finds it in its user data.

#include <windows.h>

#include "framework/win32/Window.h"

class cEditorProgram;
class cStageEditor;

class cMainWnd : public cTopWnd {
public:
    explicit cMainWnd(cEditorProgram& program) : m_Program(program) {}
    ~cMainWnd() override;

    // The window procedure of the class: every message goes to the main
    // window object whose address the window was created with (the create
    // parameter, kept in the window's user data).
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // Deletes the stage editor held; mode 1 makes a new one on the same
    // stage (its file, open and modified state kept, the rest of the edit
    // state and the map cursor reset).
    void SwitchEditor(WPARAM mode);
    void CreateStageEditor();
    void ReleaseStageEditor();
    cStageEditor* StageEditor() const { return m_pStageEditor; }
    // A game that ended without its end notice (it went down, was ended
    // from outside, or its notice was lost) counts as ended: the stage's
    // undo history comes back.
    void TakeEndedGame();

private:
    void OnActivateApp(bool bActive, LPARAM otherThread);
    void OnClose(HWND hWnd);
    void OnCopyData(HWND hSender, const COPYDATASTRUCT* pData);
    void Restore();
    void PrepareWindows();

    static constexpr UINT_PTR kPrepareTimer = 1;

    cEditorProgram& m_Program;
    cStageEditor* m_pStageEditor = nullptr;
};
