// Arbitrary bytes as a line of code run for a computer character on a small
// running stage: the line ends, every variable it can reach stays within
// its range, and the HP of every character stays within 0 and its maximum.

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <string>

#include "framework/StdPlatform.h"
#include "game/actors/CodeRun.h"
#include "tests/native/game/PlayFixture.h"

namespace {

// Message boxes and closes are counted, not printed.
class cQuietPlatform : public cStdPlatform {
public:
    int ShowMessageBox(const std::string&, const std::string&, uint32_t) override { return 1; }
};

const std::vector<std::string> kRoom = {
    "........",
    "..P..E..",
    "########",
};

bool InRange(int32_t value)
{
    return value >= -999999 && value <= 999999;
}

bool HpInRange(const cCharaBase& chara)
{
    return chara.m_HP >= 0 && chara.m_HP <= std::max(chara.m_Chara.m_HP, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cQuietPlatform s_Platform;
    static cPlatform* s_pPrevious = SetPlatform(&s_Platform);
    (void)s_pPrevious;
    sPlayFixture room(kRoom);
    cChara& enemy = room.FirstChara();
    enemy.SetTarget(&room.Hero());
    const std::string text(reinterpret_cast<const char*>(data), size);
    RunCode(room.Scene.World(), text, enemy);
    for (int32_t value : room.Scene.m_Run.m_StageVars) {
        if (!InRange(value)) {
            std::abort();
        }
    }
    for (int32_t value : room.Host.m_CommonVars) {
        if (!InRange(value)) {
            std::abort();
        }
    }
    if (!HpInRange(enemy) || !HpInRange(room.Hero())) {
        std::abort();
    }
    return 0;
}
