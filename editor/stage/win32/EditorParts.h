#pragma once
// What the editor's windows work with. The editor program owns the
// application, the configuration, the images and the sounds, its session the
// project (with the stage in edit and its undo history), the map cursor and
// the test-play state; the program hands these parts to every window it
// makes, and each window hands them on to those it opens. The program
// answers the windows' requests that reach beyond them (iEditorShell,
// iEditorWindows).

#include <windows.h>

#include <cstdint>

#include "editor/stage/CurrentStage.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/PaletteEdit.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/StageFileHost.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/win32/EditorImageSet.h"
#include "framework/FileError.h"
#include "framework/win32/App.h"
#include "framework/win32/MciSound.h"
#include "framework/win32/MusicBank.h"

class cWindow;

// Which editor window is the working one.
enum : int32_t { kActiveStageEditor = 0, kActiveWorldMap = 1 };

// What the stage editor asks of the character group window.
// Prepare makes the window, hidden, ahead of its first showing.
enum class eGroupWindow : int32_t { Show, Hide, Close, Prepare };

// The settings windows and data editors the program opens beside the stage
// editor when its menu, its view or a palette window asks.
class iEditorWindows {
public:
    virtual void OpenDatabase() = 0;
    virtual void OpenWorldMap() = 0;
    virtual void RunBitmapConvert() = 0;
    virtual void OpenSystemSettings() = 0;
    virtual void OpenProjectOptions() = 0;
    // The data editor of the record placed in a cell of the stage.
    virtual void EditCell(int32_t x, int32_t y) = 0;
    // The data editor of entry index of a palette list (the pen already
    // made of it), owned by the palette window pOwner.
    virtual void EditPaletteEntry(cWindow* pOwner, sPaletteList list, int32_t index) = 0;
    // The character group window beside the stage editor: shown (with the
    // groups of the stage's characters marked), hidden, or closed.
    virtual void CharaGroupWindow(eGroupWindow action) = 0;
    // The data move dialog (a palette window's "データの移動") on the list
    // of a layer of the stage palette (bStage) or the common palette, over
    // the window at x, y: IDOK when OK changed the list, else 0.
    virtual INT_PTR MovePaletteData(cWindow* pParent, bool bStage, int32_t layer, int32_t x, int32_t y) = 0;

protected:
    ~iEditorWindows() = default;
};

// What the editor's windows ask of the program itself: which window is the
// working one, and the hidden main window that carries the taskbar entry.
class iEditorShell {
public:
    // The working editor window: kActiveStageEditor or kActiveWorldMap.
    virtual void SetActiveEditor(int32_t editor) = 0;
    // The editor is the active application (the idle tick runs) or not
    // (the game it started takes over).
    virtual void SetAppActive(bool bActive) = 0;
    // The hidden main window.
    virtual HWND MainWindow() const = 0;
    // The stage editor is made anew on the same stage, once the message
    // that asks for it is taken (its own object may be the caller).
    virtual void RenewStageEditor() = 0;
    // The stage editor's window went.
    virtual void StageEditorGone() = 0;
    // What the stage editor's write of the project options came to as its
    // window went (the last one counts: a failure is told at shut-down).
    virtual void ProjectOptionsSaved(const sFileResult& result) = 0;

protected:
    ~iEditorShell() = default;
};

struct sEditorParts {
    cApp& App;
    cEditConfig& Config;
    cEditorImages& Images;
    cMusicBank& Music;
    cMciSound& Sounds;
    iEditorShell& Shell;
    iEditorWindows& Windows;
    // The stage editor's answers to the document's questions, its file
    // choosers, and the game launcher for test play.
    iStageFileHost& Files;
    iGameLauncher& Launcher;
    cProjectData& Project;
    sMapCursor& Cursor;
    cTestPlayState& TestPlay;

    // The stage document of the project.
    sStageDocument& Doc() const { return Project.Document(); }
};
