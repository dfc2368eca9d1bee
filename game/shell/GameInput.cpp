#include "game/shell/GameInput.h"

cInputVector Inputs(1);
sKeyConfig KeyConfig;

namespace {

constexpr uint32_t kRepeatDelay = 18;
constexpr uint32_t kRepeatInterval = 6;
constexpr int32_t kJoyRetryFrames = 60;

}  // namespace

void InitGameInput(const std::string& keyConfigPath)
{
    for (cInput& input : Inputs) {
        input.SetRepeat(kRepeatDelay, kRepeatInterval);
        input.SetDefaultButtonMasks();
    }
    // A file cut short keeps the default of what it lacks.
    SetDefaultKeyConfig(KeyConfig);
    LoadKeyConfig(keyConfigPath, KeyConfig);
}

void PollGameInput(cInputDevices& devices)
{
    cInput& input = Inputs.At(0);
    if (KeyConfig.bUse) {
        input.ReadConfigured(devices, KeyConfig, 1, kJoyRetryFrames);
    } else {
        input.ReadDefault(devices, KeyConfig, 0, kReadJoystick | kReadKeyboard, kJoyRetryFrames);
    }
}
