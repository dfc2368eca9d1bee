/*
 * Works out how many bytes a file dialog's answer would take and compares that with the room for
 * it, then words the refusal. Typed text is split into names, each name is measured as joined to
 * the folder, and one name is held to the path limit while several must also fit together as a
 * list. Text is walked by CP932 characters because the second byte of a two-byte character can
 * equal a backslash.
 */
#include "framework/FileDialogAnswer.h"

#include <algorithm>
#include <vector>

#include "framework/Cp932Text.h"
#include "framework/PathText.h"

namespace {

// The names of the name box: those in quotes where there are quotes (an
// unclosed quote runs to the end), else the whole text.
std::vector<std::string> TypedNames(const std::string& typed)
{
    std::vector<std::string> names;
    bool bQuoted = false;
    std::string name;
    for (size_t i = 0; i < typed.size(); i += Cp932CharSize(typed, i)) {
        // Text outside the quotes is dropped once there are any: "a.txt" "b.txt" gives two names,
        // while a b.txt without quotes stays one.
        if (typed[i] == '"') {
            if (bQuoted) {
                names.push_back(name);
                name.clear();
            }
            bQuoted = !bQuoted;
        } else if (bQuoted) {
            name.append(typed, i, Cp932CharSize(typed, i));
        }
    }
    if (bQuoted) {
        names.push_back(name);
    }
    if (names.empty() && !typed.empty()) {
        names.push_back(typed);
    }
    return names;
}

bool EndsWithBackslash(const std::string& folder)
{
    const size_t last = FindLastCp932Char(folder, '\\');
    return last != std::string::npos && last + 1 == folder.size();
}

// Bytes of the path the dialog joins from the folder and a name.
size_t JoinedBytes(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name[0] == '\\') {
        return 2 + name.size();  // the folder's drive, "X:"
    }
    if (!IsRelativePath(name)) {
        return name.size();
    }
    return folder.size() + (EndsWithBackslash(folder) ? 0 : 1) + name.size();
}

// The dialog's test for an extension: a '.' after the last '\' with no
// space after it.
bool HasDialogExtension(const std::string& name)
{
    bool bDot = false;
    for (size_t i = 0; i < name.size(); i += Cp932CharSize(name, i)) {
        // Either character cancels an earlier dot: "a.txt" has an extension, "a.b c" has none.
        if (name[i] == '\\' || name[i] == ' ') {
            bDot = false;
        } else if (name[i] == '.') {
            bDot = true;
        }
    }
    return bDot;
}

size_t PathLimit(size_t room)
{
    return std::min(kPathBytes, room);
}

}  // namespace

eAnswerFit FitOfTypedAnswer(const sTypedAnswer& answer)
{
    const std::vector<std::string> names = TypedNames(answer.Typed);
    if (names.size() == 1) {
        const std::string& name = names[0];
        // A name without an extension is measured with the longest one that may be added, so the
        // answer still fits whichever is used.
        const size_t bytes = JoinedBytes(answer.Folder, name) + (HasDialogExtension(name) ? 0 : answer.ExtensionBytes);
        // Reaching the limit is already too long, because the closing NUL needs a byte.
        return bytes >= PathLimit(answer.Room) ? eAnswerFit::PathTooLong : eAnswerFit::Fits;
    }
    // The folder, each name and the list's end, each ended by a NUL.
    size_t listBytes = answer.Folder.size() + 2;
    for (const std::string& name : names) {
        if (JoinedBytes(answer.Folder, name) >= kPathBytes) {
            return eAnswerFit::PathTooLong;
        }
        listBytes += name.size() + 1;
    }
    // The NULs are counted in already, so an exact fit passes: a 7-byte folder and two 5-byte
    // names need 9 + 6 + 6 = 21 bytes.
    return listBytes > answer.Room ? eAnswerFit::ListTooLong : eAnswerFit::Fits;
}

eAnswerFit FitOfPath(const std::string& path, size_t room)
{
    return path.size() >= PathLimit(room) ? eAnswerFit::PathTooLong : eAnswerFit::Fits;
}

size_t AddedExtensionBytes(const std::string& filter, const std::string& defaultExtension)
{
    if (defaultExtension.empty()) {
        return 0;
    }
    size_t longest = defaultExtension.size();
    // Entries alternate caption and pattern list.
    size_t start = 0;
    // Only every second entry is searched for patterns. With "*.txt;*.jpeg" and the default "txt"
    // the longest is 4, and the dot makes the result 5.
    for (bool bPattern = false; start < filter.size(); bPattern = !bPattern) {
        size_t end = filter.find('\0', start);
        if (end == std::string::npos) {
            end = filter.size();
        }
        for (size_t at = start; bPattern && at < end;) {
            size_t stop = std::min(filter.find(';', at), end);
            const size_t dot = filter.find('.', at);
            if (dot < stop) {
                const std::string extension = filter.substr(dot + 1, stop - dot - 1);
                // A wildcard extension, as in "*.*", names nothing that could be added.
                if (extension.find_first_of("*?") == std::string::npos) {
                    longest = std::max(longest, extension.size());
                }
            }
            at = stop + 1;
        }
        start = end + 1;
    }
    return 1 + longest;
}

std::string RefusalText(eAnswerFit fit)
{
    switch (fit) {
    case eAnswerFit::PathTooLong:
        return "パスが長すぎて使えません。\nフォルダ名とファイル名を合わせて、\n半角で" +
               std::to_string(kPathBytes - 1) + "文字までにしてください。\n（全角の文字は2文字と数えます）";
    case eAnswerFit::ListTooLong:
        return "選んだファイルが多すぎます。\n一度に選ぶファイルを減らしてください。";
    case eAnswerFit::FolderGone:
        return "選んだフォルダがありません。\n別のフォルダを選んでください。";
    case eAnswerFit::Fits:
        break;
    }
    return std::string();
}
