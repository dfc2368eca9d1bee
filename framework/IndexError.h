#pragma once
// What a checked container does with a bad index: report it in both logs and
// end the program through its main window.

#include <cstddef>
#include <cstdint>
#include <string>

enum class eIndexClose {
    DestroyNow,  // record and control containers: the main window goes at once
    PostClose,   // the framework's own tables: WM_CLOSE is posted
};

// kind is 'V' for vectors, 'L' for lists.
void ReportIndexError(char kind, int32_t index, size_t size, size_t elementSize, eIndexClose close);

// Told the line of every index error as it is reported, on the thread that
// reports it; none when null (the tests watch with it).
using IndexErrorObserver = void (*)(const std::string& line);
void SetIndexErrorObserver(IndexErrorObserver observer);
