// The portable code keeps its own copies of the Windows constants it needs
// (it builds without windows.h). Each copy is tied to the real macro here,
// so a wrong value cannot build.

#include <windows.h>
#include <mmsystem.h>

#include "framework/DialogRules.h"
#include "framework/KeyHookRule.h"
#include "framework/MessageBoxes.h"
#include "framework/MidiStreamBuffer.h"
#include "framework/VirtualKeys.h"
#include "framework/WindowLayout.h"

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so a style has a caption only when
// both are set; testing for either bit alone would also match a window with a plain border.
static_assert(kWsCaptionMask == WS_CAPTION);
static_assert(kWsDlgFrame == WS_DLGFRAME);
static_assert(kWsThickFrame == WS_THICKFRAME);
static_assert(kWsHScroll == WS_HSCROLL);
static_assert(kWsVScroll == WS_VSCROLL);
static_assert(kWsDisabled == WS_DISABLED);

static_assert(kEnUpdate == EN_UPDATE);
static_assert(kEnKillFocus == EN_KILLFOCUS);
// One constant serves combo boxes and list boxes alike, which holds only while both notifications
// share a value.
static_assert(kSelChange == CBN_SELCHANGE && kSelChange == LBN_SELCHANGE);
static_assert(kListKillFocus == LBN_KILLFOCUS);
static_assert(kSbLineUp == SB_LINEUP);
static_assert(kSbLineDown == SB_LINEDOWN);
static_assert(kSbPageUp == SB_PAGEUP);
static_assert(kSbPageDown == SB_PAGEDOWN);
static_assert(kSbThumbTrack == SB_THUMBTRACK);
static_assert(kSbTop == SB_TOP);
static_assert(kSbBottom == SB_BOTTOM);

static_assert(kHookKeyMessage == WM_USER + 1000);
static_assert(kVkTab == VK_TAB);
static_assert(kVkReturn == VK_RETURN);
static_assert(kVkControl == VK_CONTROL);
static_assert(kVkEscape == VK_ESCAPE);
static_assert(kVkSpace == VK_SPACE);
// The arrow keys have consecutive codes in the order left, up, right, down, so adding 2 to kVkLeft
// gives the right arrow.
static_assert(kVkLeft == VK_LEFT && VK_UP == kVkLeft + 1 && VK_RIGHT == kVkLeft + 2 && VK_DOWN == kVkLeft + 3);
static_assert(kVkDown == VK_DOWN);
static_assert(kVkDelete == VK_DELETE);
static_assert(kVkF1 == VK_F1);
static_assert(kVkF8 == VK_F8);
static_assert(kVkLControl == VK_LCONTROL);
static_assert(kVkRControl == VK_RCONTROL);

static_assert(kMbOk == MB_OK);
static_assert(kMbYesNo == MB_YESNO);
static_assert(kIdOk == IDOK);
static_assert(kIdCancel == IDCANCEL);
static_assert(kIdYes == IDYES);
static_assert(kIdNo == IDNO);

static_assert(kMidiEventCallback == MEVT_F_CALLBACK);
// MEVT_TEMPO is a one-byte event type that belongs in the top byte of the event word, so 1 becomes
// 0x01000000; the two MEVT_F_ flags are defined in place and need no shift.
static_assert(kMidiEventTempo == static_cast<uint32_t>(MEVT_TEMPO) << 24);
static_assert(kMidiEventLong == MEVT_F_LONG);
