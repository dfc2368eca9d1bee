// Shared executors of the stage, message and presentation commands (flow
// kinds 17 to 21 and 23 to 36, item kinds 2 to 21), reached from both
// command tables with the command record. The stage clear is here; the
// others are filled with the messages, effects, pictures and sounds of the
// play screen.

#include "data/records/EdCommand.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CodeRun.h"
#include "game/actors/CommandTable.h"
#include "game/play/PlayContext.h"

namespace {

enum : int32_t { kClearNext = 0, kClearNumber = 1, kClearWorld = 2 };

}  // namespace

int StageClear(cCharaBase&, const cEdCommand& cmd)
{
    cPlayContext& play = Play();
    switch (CommandParam(cmd, 0)) {
    case kClearNext:
        play.m_NextArea = play.Host().AreaNumber() + 1;
        break;
    case kClearNumber:
        play.m_NextArea = CommandParam(cmd, 1);
        break;
    case kClearWorld:
        play.m_NextArea = 0;
        break;
    default:
        break;
    }
    return 1;
}

int GameWait(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ShowMessage(cCharaBase&, const cEdCommand&, int32_t)
{
    return 0;
}

int Warp(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int SetTargetCommand(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ChangeState(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int GiveItem(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ChangeGraphic(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ChangeBaseAnimeSet(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int RunAnime(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int RunEffect(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int RunCharaEffect(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int RunScreenEffect(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ShowPicture(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ChangeScreenColor(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int ChangeBackground(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int PlayCommandSe(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int PlayCommandBgm(cCharaBase&, const cEdCommand&)
{
    return 0;
}

int RunCodeCommand(cCharaBase& chara, const cEdCommand& cmd)
{
    RunCode(cmd.m_Text, chara);
    return 0;
}
