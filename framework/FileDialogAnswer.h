#pragma once
// Whether the answer of a file dialog is one the program can keep. The
// program keeps paths as CP932 text of fewer than kPathBytes bytes (the
// platform's path limit, in the bytes of the program's code page). The
// dialog makes its answer from the text of its name box: a relative name is
// joined to the folder it shows, a name starting with "\" to that folder's
// drive, a name with a drive stands alone; a name without an extension gets
// the one the dialog adds; several quoted names make a list of the folder
// and the names. An answer too long is refused before the dialog builds it
// (some dialogs build it in a buffer of the platform's path limit and
// overrun it) and when a dialog returns it.

#include <cstddef>
#include <string>

constexpr size_t kPathBytes = 260;

enum class eAnswerFit {
    Fits,
    PathTooLong,  // a path of kPathBytes bytes or more
    ListTooLong,  // several files whose list does not fit the room given
    FolderGone,   // a folder chosen that is no longer there
};

// A dialog's state when its OK is pressed.
struct sTypedAnswer {
    std::string Folder;  // the folder the dialog shows (absolute)
    std::string Typed;   // the text of its name box
    // Bytes the dialog may add to a name without an extension ('.' and the
    // extension; see AddedExtensionBytes).
    size_t ExtensionBytes = 0;
    // Bytes the caller has for the answer, its ending NULs included.
    size_t Room = kPathBytes;
};

eAnswerFit FitOfTypedAnswer(const sTypedAnswer& answer);

// A path the dialog returned, in the caller's room.
eAnswerFit FitOfPath(const std::string& path, size_t room);

// The most the dialog adds to a name without an extension: nothing without
// a default extension; else '.' and the longest of the default extension
// and the extensions the filter's patterns name ("*.plt4" names "plt4";
// "*.stg4_*" names none). The filter is "caption\0pattern\0..." with
// patterns separated by ';'.
size_t AddedExtensionBytes(const std::string& filter, const std::string& defaultExtension);

// The message that refuses an answer that does not fit (empty for Fits).
std::string RefusalText(eAnswerFit fit);
