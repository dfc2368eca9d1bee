/*
 * Maps volume settings and changes to hundredths of a decibel.
 */
#include "game/engine/SoundDefs.h"

#include <algorithm>

int32_t SoundVolumeForSetting(int32_t setting)
{
    static const int32_t kVolumes[] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
    return kVolumes[std::clamp(setting, 0, 10)];
}

int32_t ClampSoundVolume(int32_t volume, int32_t current, bool bRelative)
{
    // Summed in 64 bits, so two extreme values cannot overflow before the clamp.
    const int64_t v = static_cast<int64_t>(volume) + (bRelative ? current : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(v, -10000, 0));
}
