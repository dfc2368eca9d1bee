/*
 * Reports a bad container index to both logs and to an observer, then closes the main window; the
 * closing comes last so that the line is already written by then.
 */
#include "framework/IndexError.h"

#include <atomic>

#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/Platform.h"

namespace {

std::atomic<IndexErrorObserver> g_Observer{nullptr};

}  // namespace

void ReportIndexError(char kind, int32_t index, size_t size, size_t elementSize, eIndexClose close)
{
    std::string text;
    FormatString(text, "err %c[%d] ( %d , %d )", kind, static_cast<int>(index),
                 static_cast<int>(size), static_cast<int>(elementSize));
    ErrorLog(text.c_str());
    ReportLogText(text);
    // Loaded once, so a change from another thread cannot slip between test and call.
    if (const IndexErrorObserver observer = g_Observer.load()) {
        observer(text);
    }
    Platform().CloseMainWindow(close == eIndexClose::DestroyNow);
}

void SetIndexErrorObserver(IndexErrorObserver observer)
{
    g_Observer.store(observer);
}
