/*
 * Runs one step inside a try block and turns a thrown text, a failed allocation or a standard
 * exception into a report and a false result; an exception of another type still reaches the
 * caller.
 */
#include "game/scene/Guarded.h"

#include <new>
#include <string>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"

namespace {

void CloseWithText(const char* text)
{
    ErrorLog(text);
    Platform().CloseMainWindow(false);
}

}  // namespace

bool RunGuarded(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const char* text) {
        CloseWithText(text ? text : "");
    } catch (const std::string& text) {
        CloseWithText(text.c_str());
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler has to stand before the
        // general one.
        OutOfMemory();
    } catch (const std::exception& e) {
        CloseWithText(e.what());
    }
    return false;
}
