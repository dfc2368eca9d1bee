#pragma once
// The players' input records and the key configuration of the game: set
// up at start-up (key repeat 18/6, joystick button masks, the player's
// user_data\KeyConfig.dat or the default keys) and polled once a frame into
// player 1's record, from the configured keys when the configuration says
// so, else from the default keys and joystick 1.

#include <string>

#include "game/engine/Input.h"
#include "game/engine/KeyConfig.h"

class cInputDevices;

extern cInputVector Inputs;
extern sKeyConfig KeyConfig;

void InitGameInput(const std::string& keyConfigPath);
void PollGameInput(cInputDevices& devices);
