// The keyboard hook's choice of the message it copies to the active dialog.

#include <gtest/gtest.h>

#include "framework/KeyHookRule.h"

namespace {

// kF8 (0x77) and kF9 (0x78) sit on the two sides of the upper end of the navigation range, so an
// end that is off by one shows in the table below.
constexpr uint32_t kEnter = 0x0D, kEscape = 0x1B, kTab = 0x09, kCtrl = 0x11, kNext = 0x22, kDown = 0x28, kA = 0x41,
                   kF8 = 0x77, kF9 = 0x78;

}  // namespace

TEST(KeyHookRuleTest, NavigationKeysAreExactlyTheListedOnes)
{
    // The loop runs over every value a one-byte key code can have, so a key wrongly added to the
    // set fails as surely as one left out.
    for (uint32_t key = 0; key < 256; ++key) {
        // Space, the four arrow keys (0x25 to 0x28), Delete and F1 to F8 (0x70 to 0x77). Page Down
        // is 0x22 and falls outside, which is why the first row below expects a plain KeyDown for
        // it.
        bool expected = key == 0x20 || (key >= 0x25 && key <= 0x28) || key == 0x2E || (key >= 0x70 && key <= 0x77);
        EXPECT_EQ(expected, IsNavigationKey(key)) << key;
    }
}

TEST(KeyHookRuleTest, DecidesTheCopiedMessageForEachCase)
{
    struct Case {
        const char* what;
        // The values in braces stand for, in order: key code, key going up, modeless dialog, input
        // context present, composition under way, menu open, and focused control taking the key.
        // Rows that stop early leave the last members at their defaults.
        sHookKey key;
        // Control's held state is both input and output of the rule: this is the value before the
        // call, bControlAfter the one expected after it.
        bool bControlBefore;
        eHookPost post;
        bool bControlAfter;
    } cases[] = {
        {"Page Down in an edit box", {kNext, false, false, true, false}, false, eHookPost::KeyDown, false},
        {"arrow key, no composition", {kDown, false, false, true, false}, false, eHookPost::Navigation, false},
        {"F8 is navigation", {kF8, false, false, true, false}, false, eHookPost::Navigation, false},
        {"F9 is not", {kF9, false, false, true, false}, false, eHookPost::KeyDown, false},
        {"arrow key while composing", {kDown, false, false, true, true}, false, eHookPost::KeyDown, false},
        {"arrow key without an input context", {kDown, false, false, false, false}, false, eHookPost::KeyDown, false},
        {"Enter while composing", {kEnter, false, false, true, true}, false, eHookPost::None, false},
        {"Enter otherwise", {kEnter, false, false, true, false}, false, eHookPost::KeyDown, false},
        {"Tab is never copied", {kTab, false, false, true, false}, false, eHookPost::None, false},
        {"Tab up is copied", {kTab, true, false, true, false}, false, eHookPost::KeyUp, false},
        {"Control down, modal", {kCtrl, false, false, true, false}, false, eHookPost::KeyDown, true},
        {"Control down, modeless", {kCtrl, false, true, true, false}, false, eHookPost::None, true},
        {"key with Control, modeless", {kA, false, true, true, false}, true, eHookPost::None, true},
        {"key with Control, modal", {kA, false, false, true, false}, true, eHookPost::KeyDown, true},
        {"key up with Control, modeless", {kA, true, true, true, false}, true, eHookPost::None, true},
        {"Control up, modeless", {kCtrl, true, true, true, false}, true, eHookPost::KeyUp, false},
        {"navigation with Control, modeless", {kDown, false, true, true, false}, true, eHookPost::Navigation, true},
        // The keys of an open menu (a list's right-click menu) are the menu's.
        {"Enter in an open menu", {kEnter, false, false, true, false, true}, false, eHookPost::None, false},
        {"Escape in an open menu", {kEscape, false, false, true, false, true}, false, eHookPost::None, false},
        {"arrow key in an open menu", {kDown, false, false, true, false, true}, false, eHookPost::None, false},
        {"Control up in an open menu", {kCtrl, true, false, true, false, true}, true, eHookPost::None, false},
        // A Return or Escape the focused control takes (a multi-line
        // edit's line break, an open drop-down list's) is the control's
        // alone; Control held stays held; other keys are decided as ever.
        {"Enter in a control that takes it", {kEnter, false, false, true, false, false, true}, false,
         eHookPost::None, false},
        {"Enter up in a control that takes it", {kEnter, true, false, true, false, false, true}, false,
         eHookPost::None, false},
        {"Control+Enter in a control that takes it", {kEnter, false, false, true, false, false, true}, true,
         eHookPost::None, true},
        {"Escape in a control that takes it", {kEscape, false, false, true, false, false, true}, false,
         eHookPost::None, false},
        {"Escape up in a control that takes it", {kEscape, true, false, true, false, false, true}, false,
         eHookPost::None, false},
        {"arrow key in a control that takes keys", {kDown, false, false, true, false, false, true}, false,
         eHookPost::Navigation, false},
        {"Enter up otherwise", {kEnter, true, false, true, false}, false, eHookPost::KeyUp, false},
        {"Escape otherwise", {kEscape, false, false, true, false}, false, eHookPost::KeyDown, false},
    };
    for (const Case& c : cases) {
        // DecideHookPost changes its second argument, so it gets a local variable that can be read
        // back. In "Control down, modal" it goes in false and comes out true.
        bool bControl = c.bControlBefore;
        EXPECT_EQ(c.post, DecideHookPost(c.key, bControl)) << c.what;
        // The state is checked even where nothing is posted. "Control up in an open menu" posts
        // None and must still turn true into false, or Control would count as held after the menu
        // has closed.
        EXPECT_EQ(c.bControlAfter, bControl) << c.what;
    }
}
