#include "game/shell/GameInput.h"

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
    // A file cut short keeps the default of what it lacks.
    SetDefaultKeyConfig(game.KeyConfig);
    LoadKeyConfig(keyConfigPath, game.KeyConfig);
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
