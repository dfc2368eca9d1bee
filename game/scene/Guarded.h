#pragma once
// Steps of the game loop whose failure is reported and closes the game
// instead of ending the thread: a thrown message text (a C string or a
// std::string) goes to the error log and WM_CLOSE to the main window; a
// failed allocation shows the out-of-memory message first.

#include <exception>
#include <functional>

// True when the step ran to its end.
bool RunGuarded(const std::function<void()>& step);
