#pragma once
// What the menu scenes ask of the program around them: sounds and music
// through the main window, the file dialogs and the name-entry dialog, the
// stage loader, the clock, the rankings, the player's input and closing the
// game. The game installs its own on its scene manager at start-up (win32/);
// the defaults do nothing, so that tests give only what they watch.

#include <cstdint>
#include <string>

#include "game/data/PlayStage.h"
#include "game/shell/SaveData.h"
#include "game/shell/ShellState.h"

class cGameSession;
class cInput;
struct DDSURFACEDATA;

class cSceneServices {
public:
    virtual ~cSceneServices() = default;

    // Player 1's input record, polled once a frame by the scene manager: the
    // session's first.
    virtual cInput& MenuInput(cGameSession& session);

    // Sound entry n (0 to 16 the system sounds) through the main window.
    virtual void PlaySe(int32_t /*n*/) {}
    // Sound entry n at once on the calling thread (the cursor's sound).
    virtual void PlaySeNow(int32_t /*n*/) {}
    // A music command (0 title, 1 story, 2 challenge, 3 options).
    virtual void RequestMusic(int32_t /*command*/) {}

    // The file dialogs of free play and of replays: the chosen file is loaded
    // for play (Done); Cancelled when the player closed the dialog; Refused
    // (reported) leaves the title as it was; Failed (reported) closes the
    // game.
    virtual eRequestResult RequestStageFile() { return eRequestResult::Cancelled; }
    virtual eRequestResult RequestOpenReplay() { return eRequestResult::Cancelled; }
    // The name-entry dialog on a registration name (at most three
    // characters); returns once it has closed, the name changed only by OK.
    virtual void RequestNameEntry(std::string& /*name*/) {}

    // Loads the stage file named, or its newest saved version, as the stage
    // to play; any other result than Loaded comes after the loader has
    // reported why. LoadedStagePath is the file it read.
    virtual ePlayStageLoad LoadStageForPlay(const std::string& /*path*/, eStageVersion /*version*/)
    {
        return ePlayStageLoad::Unreadable;
    }
    virtual std::string LoadedStagePath() { return std::string(); }

    // The local time (a story save's stamp).
    virtual sSaveTime LocalTime() { return sSaveTime(); }

    // The rankings of a play mode and stage stem are read; the table of a
    // genre drawn with its top-left corner at (x, y).
    virtual void LoadRanking(int32_t /*mode*/, const std::string& /*stem*/) {}
    virtual void DrawRanking(DDSURFACEDATA* /*target*/, int32_t /*x*/, int32_t /*y*/, int32_t /*genre*/) {}

    // The 8-bit palette variant of the colour option (false after its
    // report); the sound-effect volume of the volume option.
    virtual bool LoadStagePalette(int32_t /*colour*/) { return true; }
    virtual void SetSoundVolume(int32_t /*volume*/) {}
    // Releases the music, and starts it again when bOn.
    virtual void RestartMusic(bool /*bOn*/) {}

    // WM_CLOSE to the main window.
    virtual void CloseMainWindow();
};

