/*
 * Connects the replay store with the file dialog, the keyboard and the window. CheckReplaySaveKeys
 * polls the keys and passes a save on as kMsgSaveReplay, with 0 for the current and 1 for the
 * previous attempt, the same numbers SaveReplayWithDialog takes in which. The results of the store
 * are narrowed to what the callers need.
 */
#include "game/shell/win32/ReplayRequests.h"

#include "framework/win32/FileDialogs.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/engine/win32/GfxMessages.h"
#include "game/actors/StageGame.h"
#include "game/shell/GameReplays.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"

namespace {

bool KeyHeld(int vk)
{
    // The high bit tells whether the key is down now; the low bit is masked off.
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

}  // namespace

bool OpenReplayFile(cGameReplays& replays, const std::string& path)
{
    return replays.Open(path) == eReplayRequest::Done;
}

eRequestResult SaveReplayWithDialog(cDisplay& display, cGameReplays& replays, HWND hOwner, int32_t which)
{
    const std::string extension = ReplayExtension();
    std::string path = replays.ProposedName();
    DDSetDialogMode(display, 1);
    const int bChosen = ChooseSaveFile(hOwner, path, FileFilter("ReplayFile ( *." + extension + " )", "*." + extension),
                                       "user_data\\rpl4\\", "保存先のファイル選択", extension, !path.empty());
    // Switched back before the choice is looked at, so a cancelled dialog leaves the mode at 0
    // too.
    DDSetDialogMode(display, 0);
    if (!bChosen) {
        return eRequestResult::Cancelled;
    }
    return replays.Save(which, path) == eReplayRequest::Done ? eRequestResult::Done : eRequestResult::Refused;
}

int CheckReplaySaveKeys(cGameProgram& program, bool bPlaying, bool bReplayKeys)
{
    const eReplayKey key = program.Session().m_Replays.Replays().PollSaveKeys(bPlaying, bReplayKeys, KeyHeld(VK_F1),
                                                                               KeyHeld(VK_F2));
    HWND hWnd = program.MainWnd().m_hWnd;
    // A key press with nothing to save gives only the error sound, and the frame of play goes on.
    if (key == eReplayKey::Empty) {
        SendMessageW(hWnd, kMsgPlaySound, kSeError, 0);
        return 0;
    }
    if (key != eReplayKey::SaveCurrent && key != eReplayKey::SavePrevious) {
        return 0;
    }
    SendMessageW(hWnd, kMsgPlaySound, kSeDecide, 0);
    SendWindowRequest(program.Shell(), kMsgSaveReplay, key == eReplayKey::SaveCurrent ? 0 : 1);
    return 1;
}
