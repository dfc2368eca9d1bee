#include "framework/KeyHookRule.h"

namespace {

constexpr uint32_t kVkTab = 0x09;
constexpr uint32_t kVkReturn = 0x0D;

eHookPost CopyUnlessControlInModeless(const sHookKey& key, bool bControlHeld, eHookPost post)
{
    // A modeless dialog leaves Control combinations to its accelerators.
    return key.bModeless && bControlHeld ? eHookPost::None : post;
}

}  // namespace

bool IsNavigationKey(uint32_t key)
{
    return key == 0x20 || (key >= 0x25 && key <= 0x28) || key == 0x2E || (key >= 0x70 && key <= 0x77);
}

bool IsControlKey(uint32_t key)
{
    return key == 0x11 || key == 0xA2 || key == 0xA3;
}

eHookPost DecideHookPost(const sHookKey& key, bool& bControlHeld)
{
    bool bComposing = key.bHasImeContext && key.bComposing;
    if (key.bUp) {
        if (IsControlKey(key.Key)) {
            bControlHeld = false;
        }
        return CopyUnlessControlInModeless(key, bControlHeld, eHookPost::KeyUp);
    }
    if (key.Key == kVkReturn && bComposing) {
        return eHookPost::None;
    }
    if (key.Key == kVkTab) {
        return eHookPost::None;
    }
    if (key.Key != kVkReturn) {
        if (key.bHasImeContext && !bComposing && IsNavigationKey(key.Key)) {
            return eHookPost::Navigation;
        }
        if (IsControlKey(key.Key)) {
            bControlHeld = true;
        }
    }
    return CopyUnlessControlInModeless(key, bControlHeld, eHookPost::KeyDown);
}
