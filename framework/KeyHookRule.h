#pragma once
// What the dialogs' keyboard hook does with one key: which message it copies
// to the active dialog. Kept apart from the hook so it can be checked
// without a keyboard.

#include <cstdint>

constexpr uint32_t kHookKeyMessage = 0x0400 + 1000;  // WM_USER + 1000: a navigation key

// Space, the arrow keys, Delete and F1 to F8.
bool IsNavigationKey(uint32_t key);
bool IsControlKey(uint32_t key);

struct sHookKey {
    uint32_t Key = 0;           // virtual key
    bool bUp = false;           // bit 31 of the key data
    bool bModeless = false;     // the dialog runs modelessly
    bool bHasImeContext = true; // the dialog has an input-method context
    bool bComposing = false;    // the input method has a composition string
    bool bMenuOpen = false;     // a menu of the dialog's thread is open
    // The focused control takes Return as its own (a multi-line edit that
    // makes it a line break); said of Return only.
    bool bFocusTakesReturn = false;
};

enum class eHookPost {
    None,
    KeyDown,   // WM_KEYDOWN
    KeyUp,     // WM_KEYUP
    Navigation // kHookKeyMessage
};

// The message to post for the key; bControlHeld is the hook's Control-held
// state, updated by the key. A key pressed while a menu is open (a list's
// right-click menu, say) is the menu's: nothing is posted, so Return or
// Escape that chooses or dismisses an item does not also end the dialog.
// A Return the focused control takes as its own is left to the control
// alone, pressed or let go, so a line break typed into a message does not
// also end the dialog.
eHookPost DecideHookPost(const sHookKey& key, bool& bControlHeld);
