#pragma once
// One free parameter of a choice (an effect type, a shot formation, a shot
// movement type): its label and range. An empty label means the choice does
// not use the parameter and its field is hidden.

#include <cstdint>

struct EffectParamSpec {
    const char* szLabel;
    int16_t Min;
    int16_t Max;
    int16_t Default;
};
