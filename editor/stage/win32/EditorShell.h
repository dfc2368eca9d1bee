#pragma once
// The editor program's life: start-up (folders, sound, configuration, the
// project, the hidden main window and the stage editor), the idle tick run
// between messages while the editor is the active application, and the
// shut-down that saves the configuration and the common-variable names.
// The objects below live for the whole run; everything runs on the
// user-interface thread.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/stage/PaletteEdit.h"
#include "editor/stage/StageDocument.h"
#include "editor/stage/TestPlay.h"
#include "framework/win32/App.h"
#include "framework/win32/MciSound.h"
#include "framework/win32/MusicBank.h"

class cMainWnd;
class cWindow;
class cStageEditor;
class cStageEditorHost;

// Which editor window is the working one.
enum : int32_t { kActiveStageEditor = 0, kActiveWorldMap = 1 };

// What the stage editor asks of the character group window.
// Prepare makes the window, hidden, ahead of its first showing.
enum class eGroupWindow : int32_t { Show, Hide, Close, Prepare };

// The settings windows the program adds beside the stage editor; its menu
// opens them (a missing one does nothing).
struct sSettingsWindows {
    void (*OpenDatabase)() = nullptr;
    void (*OpenWorldMap)() = nullptr;
    void (*RunBitmapConvert)() = nullptr;
    void (*OpenSystemSettings)() = nullptr;
    void (*OpenProjectOptions)() = nullptr;
    // The data editor of the record placed in a cell of the stage.
    void (*EditCell)(int32_t x, int32_t y) = nullptr;
    // The data editor of entry index of a palette list (the pen already
    // made of it), owned by the palette window pOwner.
    void (*EditPaletteEntry)(cWindow* pOwner, sPaletteList list, int32_t index) = nullptr;
    // The character group window beside the stage editor: shown (with the
    // groups of the stage's characters marked), hidden, or closed.
    void (*CharaGroupWindow)(eGroupWindow action) = nullptr;
    // The data move dialog (a palette window's "データの移動") on the list
    // of a layer of the stage palette (bStage) or the common palette, over
    // the window at x, y: IDOK when OK changed the list, else 0.
    INT_PTR (*MovePaletteData)(cWindow* pParent, bool bStage, int32_t layer, int32_t x, int32_t y) = nullptr;
    // The database window: whether it shows an animated page (the idle
    // tick then runs at 60 frames a second), and its redraw each tick.
    bool (*DatabaseAnimating)() = nullptr;
    void (*RedrawDatabase)() = nullptr;
};

struct sEditorShell {
    cApp App;
    cStageEditor* pStageEditor = nullptr;  // owned by the main window
    int32_t ActiveEditor = kActiveStageEditor;
    bool bAppActive = false;
    bool bFocusRequest = false;
    bool bStarted = false;
    sSettingsWindows Windows;
    cTestPlayState TestPlay;
    cMusicBank Music;
    std::vector<std::string> MusicOgg;
    std::vector<std::string> MusicMidi;
    cMciSound Sounds;
};

sEditorShell& EditorShell();
cMainWnd& MainWnd();
// The stage document as the stage editor edits it.
sStageDocument& EditorDocument();
// The stage editor's answers to the document's questions, its file
// choosers and the game launcher.
cStageEditorHost& EditorHost();

// The window class of the main window, which the game looks for.
extern const wchar_t kMainWindowClass[];

// Start-up: true when the editor is ready, false ends the program (no
// shut-down runs then). Shut-down runs once on every normal exit of the
// message loop. The idle tick always returns 1.
bool EditorStartup(HINSTANCE hInstance);
void EditorShutdown();
int IdleTick();
