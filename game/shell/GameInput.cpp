#include "game/shell/GameInput.h"

#include "framework/FormatString.h"
#include "framework/MessageBoxes.h"

namespace {

constexpr uint32_t kRepeatDelay = 18;
constexpr uint32_t kRepeatInterval = 6;
constexpr int32_t kJoyRetryFrames = 60;

}  // namespace

void InitGameInput(sGameInput& game, const std::string& keyConfigPath)
{
    for (cInput& input : game.Inputs) {
        input.SetRepeat(kRepeatDelay, kRepeatInterval);
        input.SetDefaultButtonMasks();
    }
    // Without a file the default keys are read; a file the game cannot
    // play with is told, and the default keys are read all the same.
    SetDefaultKeyConfig(game.KeyConfig);
    const sKeyConfigLoad load = LoadKeyConfig(keyConfigPath, game.KeyConfig);
    if (load.Result == eLoadResult::Damaged) {
        std::string what;
        FormatString(what, "キー設定ファイル %s が使えないため、初期設定のキーで始めます！", keyConfigPath.c_str());
        ReportRefusedFile(what, load.Reason);
    }
}

void PollGameInput(sGameInput& game, cInputDevices& devices)
{
    const sKeyConfig& config = game.KeyConfig;
    cInput& input = game.Inputs.At(0);
    if (config.bUse) {
        input.ReadConfigured(devices, config, 1, kJoyRetryFrames);
    } else {
        input.ReadDefault(devices, config, 0, kReadJoystick | kReadKeyboard, kJoyRetryFrames);
    }
}
