/*
 * Decides which message, if any, the keyboard hook copies to the dialog for one key. The caller
 * owns the Control-held state, which must be passed in again with each key because releases and
 * presses update it here.
 */
#include "framework/KeyHookRule.h"

#include "framework/VirtualKeys.h"

namespace {

eHookPost CopyUnlessControlInModeless(const sHookKey& key, bool bControlHeld, eHookPost post)
{
    // A modeless dialog leaves Control combinations to its accelerators.
    return key.bModeless && bControlHeld ? eHookPost::None : post;
}

}  // namespace

bool IsNavigationKey(uint32_t key)
{
    return key == kVkSpace || (key >= kVkLeft && key <= kVkDown) || key == kVkDelete || (key >= kVkF1 && key <= kVkF8);
}

bool IsControlKey(uint32_t key)
{
    return key == kVkControl || key == kVkLControl || key == kVkRControl;
}

bool IsControlsOwnKey(uint32_t key)
{
    return key == kVkReturn || key == kVkEscape;
}

namespace {

eHookPost DecideOutsideMenus(const sHookKey& key, bool& bControlHeld)
{
    bool bComposing = key.bHasImeContext && key.bComposing;
    // Comes before the test for a release, so both halves of the key stay with the control.
    if (key.bFocusTakesKey && IsControlsOwnKey(key.Key)) {
        return eHookPost::None;
    }
    if (key.bUp) {
        if (IsControlKey(key.Key)) {
            // Cleared before the decision, so the release of Control itself is copied even in a
            // modeless dialog.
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
        // Decided before the Control rule, so Control with an arrow key still posts Navigation in
        // a modeless dialog.
        if (key.bHasImeContext && !bComposing && IsNavigationKey(key.Key)) {
            return eHookPost::Navigation;
        }
        if (IsControlKey(key.Key)) {
            // Set before the decision, so a modeless dialog does not get the press of Control
            // itself.
            bControlHeld = true;
        }
    }
    return CopyUnlessControlInModeless(key, bControlHeld, eHookPost::KeyDown);
}

}  // namespace

eHookPost DecideHookPost(const sHookKey& key, bool& bControlHeld)
{
    // Decided as ever also in a menu, so that Control let go there still
    // ends the Control-held state.
    const eHookPost post = DecideOutsideMenus(key, bControlHeld);
    return key.bMenuOpen ? eHookPost::None : post;
}
