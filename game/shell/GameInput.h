#pragma once
// The players' input records and the key configuration of the game: set
// up at start-up (key repeat 18/6, joystick button masks, the player's
// user_data\KeyConfig.dat or the default keys; a file refused is told in a
// box with its reason) and polled once a frame into
// player 1's record, from the configured keys when the configuration says
// so, else from the default keys and joystick 1.

#include <string>

#include "game/engine/Input.h"
#include "game/engine/KeyConfig.h"

class cInputDevices;

struct sGameInput {
    cInputVector Inputs = cInputVector(1);
    sKeyConfig KeyConfig;
};

void InitGameInput(sGameInput& input, const std::string& keyConfigPath);
void PollGameInput(sGameInput& input, cInputDevices& devices);
