/*
 * Gives the notification code that IsChangeOf compares with the high word of wParam; the -1 for
 * other kinds makes it reject the entry.
 */
#include "controls/ChangeHandler.h"

#include "framework/DialogRules.h"

int32_t ChangeNotificationOf(int32_t kind)
{
    switch (kind) {
    case kCtrlButton:
    case kCtrlCheck:
        return 0;       // BN_CLICKED
    case kCtrlValue:
    case kCtrlText:
        return 0x300;   // EN_CHANGE
    case kCtrlCombo:
    case kCtrlList:
        return static_cast<int32_t>(kSelChange);
    default:
        return -1;
    }
}
