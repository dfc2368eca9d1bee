#pragma once
// Decisions of the dialog base that need no window: which control kind takes
// which notification, page scrolling by scroll code, and auto-scrolling
// while the mouse drags outside the view.

#include <cstdint>

// Control kinds.
constexpr int32_t kCtrlPlainButton = 0;
constexpr int32_t kCtrlButton = 1;
constexpr int32_t kCtrlValue = 2;
constexpr int32_t kCtrlText = 3;
constexpr int32_t kCtrlPicture = 4;
constexpr int32_t kCtrlCheck = 5;
constexpr int32_t kCtrlCombo = 7;
constexpr int32_t kCtrlList = 8;
constexpr int32_t kCtrlSpin = 9;
constexpr int32_t kCtrlTrack = 10;
constexpr int32_t kCtrlScroll = 11;

// Notification codes (EN_UPDATE, EN_KILLFOCUS, CBN_SELCHANGE/LBN_SELCHANGE, LBN_KILLFOCUS).
constexpr uint32_t kEnUpdate = 0x0400;
constexpr uint32_t kEnKillFocus = 0x0200;
constexpr uint32_t kSelChange = 1;
constexpr uint32_t kListKillFocus = 5;

enum class eCtrlRoute { None, Change, KillFocus };

// What a control of that kind does with a WM_COMMAND notification.
eCtrlRoute RouteNotification(int32_t kind, uint32_t code);

// True when the notification is one the dialog reports as a command of the
// control (GetCommandCtrlId).
bool IsControlCommand(int32_t kind, uint32_t code);

// True when a WM_COMMAND notification tells of an edit by the user (a text
// changed, a button or check box clicked, a choice made, a list's row
// double-clicked to be edited), which a sheet's
// page reports as a change; focus moves and a list dropping down are not.
bool IsEditNotification(uint32_t code);

// Scroll codes (SB_LINEUP ... SB_ENDSCROLL).
constexpr int32_t kSbLineUp = 0;
constexpr int32_t kSbLineDown = 1;
constexpr int32_t kSbPageUp = 2;
constexpr int32_t kSbPageDown = 3;
constexpr int32_t kSbThumbTrack = 5;
constexpr int32_t kSbTop = 6;
constexpr int32_t kSbBottom = 7;

// The position asked for by a scroll code; the platform clamps it.
int32_t ScrollTarget(int32_t code, int32_t pos, int32_t min, int32_t max, int32_t page, int32_t trackPos);

// One direction of auto-scrolling: counts the call and returns true when
// the page moves one step now (at once when more than 32 pixels outside,
// else every 8th call); the counter restarts after a move.
bool AutoScrollStep(int32_t pixelsOutside, int32_t& counter);
