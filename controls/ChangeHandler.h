#pragma once
// Pages that react at once to a change of some of their controls keep a
// small table of change-handler entries: a control kind, a control id and
// the page's handler. A command notification is a change of an entry when
// its low word is the entry's id and its high word the change
// notification of the entry's kind; the first such entry's handler runs.

#include <cstdint>
#include <vector>

// The notification code that counts as a change of a control kind
// (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, LBN_SELCHANGE); -1 for kinds that
// have none.
int32_t ChangeNotificationOf(int32_t kind);

template <class P>
struct sChangeEntry {
    int32_t Kind;
    int32_t Id;  // the 16-bit control id
    void (P::*Handler)();
};

template <class P>
bool IsChangeOf(const sChangeEntry<P>& entry, uintptr_t wParam)
{
    const int32_t code = ChangeNotificationOf(entry.Kind);
    return code >= 0 && static_cast<int32_t>(wParam & 0xFFFF) == (entry.Id & 0xFFFF) &&
           static_cast<int32_t>((wParam >> 16) & 0xFFFF) == code;
}

// Runs the handler of the first entry the notification is a change of;
// false when none is.
template <class P>
bool RunChangeHandler(P& page, const std::vector<sChangeEntry<P>>& entries, uintptr_t wParam)
{
    for (const sChangeEntry<P>& entry : entries) {
        if (IsChangeOf(entry, wParam)) {
            (page.*entry.Handler)();
            return true;
        }
    }
    return false;
}
