#pragma once
// What the dialogs' keyboard hook does with one key: which message it copies
// to the active dialog. Kept apart from the hook so it can be checked
// without a keyboard.

#include <cstdint>

constexpr uint32_t kHookKeyMessage = 0x0400 + 1000;  // WM_USER + 1000: a navigation key

// Space, the arrow keys, Delete and F1 to F8.
bool IsNavigationKey(uint32_t key);
bool IsControlKey(uint32_t key);
// The keys a focused control may take as its own, which the hook asks it
// about: Return (a multi-line edit's line break, an open drop-down list's
// choice) and Escape (an open drop-down list closed).
bool IsControlsOwnKey(uint32_t key);

struct sHookKey {
    uint32_t Key = 0;           // virtual key
    bool bUp = false;           // bit 31 of the key data
    bool bModeless = false;     // the dialog runs modelessly
    bool bHasImeContext = true; // the dialog has an input-method context
    bool bComposing = false;    // the input method has a composition string
    bool bMenuOpen = false;     // a menu of the dialog's thread is open
    // The focused control takes the key as its own; said of the keys
    // IsControlsOwnKey names only.
    bool bFocusTakesKey = false;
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
// A Return or Escape the focused control takes as its own is left to the
// control alone, pressed or let go, so a line break typed into a message
// or a drop-down list closed with a key does not also end the dialog.
eHookPost DecideHookPost(const sHookKey& key, bool& bControlHeld);
