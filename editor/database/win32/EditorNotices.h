#pragma once
// What the editor's settings windows tell the window that opened them when
// they close (the stage editor normalises what may have changed, shows its
// palettes and enables every window again).

#include <windows.h>

class iEditorNotices {
public:
    virtual void OnDatabaseClosed() {}
    virtual void OnDataChanged() {}
    virtual void OnProjectOptionsClosed() {}
    virtual void Reactivate() {}

protected:
    ~iEditorNotices() = default;
};

// The answer of a page to PSN_APPLY: a sheet whose file could not be
// written stays open with its edits, so that nothing typed is lost.
LONG_PTR ApplyNotifyResult(bool bSaved);
