/*
 * Turns the numeric codes of window messages into decisions, with no state kept here: the
 * auto-scroll counter belongs to the caller and must be the same variable from call to call.
 */
#include "framework/DialogRules.h"

eCtrlRoute RouteNotification(int32_t kind, uint32_t code)
{
    // The kind has to be looked at first because code numbers are only unique within a kind of
    // control.
    switch (kind) {
    case kCtrlValue:
    case kCtrlText:
        return code == kEnUpdate ? eCtrlRoute::Change : code == kEnKillFocus ? eCtrlRoute::KillFocus : eCtrlRoute::None;
    case kCtrlCombo:
        return code == kSelChange ? eCtrlRoute::Change : eCtrlRoute::None;
    case kCtrlList:
        return code == kSelChange ? eCtrlRoute::Change : code == kListKillFocus ? eCtrlRoute::KillFocus : eCtrlRoute::None;
    default:
        return eCtrlRoute::None;
    }
}

bool IsControlCommand(int32_t kind, uint32_t code)
{
    // Not the same set as the routing above: buttons and check boxes count here, lists do not.
    switch (kind) {
    case kCtrlButton:
        return code == 0;
    case kCtrlValue:
    case kCtrlText:
        return code == kEnUpdate;
    case kCtrlCheck:
        return true;
    case kCtrlCombo:
        return code == kSelChange;
    default:
        return false;
    }
}

bool IsEditNotification(uint32_t code)
{
    constexpr uint32_t kClicked = 0;        // BN_CLICKED
    constexpr uint32_t kDoubleClick = 2;    // LBN_DBLCLK: a list's row opened for editing
    constexpr uint32_t kTextChange = 0x300;  // EN_CHANGE
    return code == kClicked || code == kSelChange || code == kDoubleClick || code == kTextChange;
}

int32_t ScrollTarget(int32_t code, int32_t pos, int32_t min, int32_t max, int32_t page, int32_t trackPos)
{
    switch (code) {
    case kSbLineUp:
        // May leave the range: a line up from 0 gives -1.
        return pos - 1;
    case kSbLineDown:
        return pos + 1;
    case kSbPageUp:
        return pos - page;
    case kSbPageDown:
        return pos + page;
    case kSbThumbTrack:
        return trackPos;
    case kSbTop:
        return min;
    case kSbBottom:
        return max;
    default:
        return pos;
    }
}

bool AutoScrollStep(int32_t pixelsOutside, int32_t& counter)
{
    ++counter;
    // With 32 pixels or fewer outside, a counter starting at 0 gives seven calls of false, then
    // true; 33 pixels give true at once.
    if (pixelsOutside > 32 || counter >= 8) {
        counter = 0;
        return true;
    }
    return false;
}
