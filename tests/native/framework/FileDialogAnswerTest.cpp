/*
 * Checks the arithmetic that decides whether a file dialog's answer fits, before and after the
 * dialog has built the path. Typed text is joined to the folder and may gain an extension, whose
 * worst-case length AddedExtensionBytes works out from the filter and the default extension.
 * Lengths are bytes, not characters, and a path must stay strictly below both 260 and the caller's
 * room.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/FileDialogAnswer.h"

namespace {

const std::string kFolder = "C:\\proj\\data\\stg4";  // 17 bytes

// A name that makes the joined path (folder, '\', name) that many bytes.
std::string NameJoinedTo(size_t bytes, const std::string& end = "")
{
    // For 259 bytes this gives 259 - 17 - 1 = 241 letters. The subtraction is unsigned, so bytes
    // must be at least 18 plus the length of end, or it wraps to a huge count.
    return std::string(bytes - kFolder.size() - 1 - end.size(), 'a') + end;
}

struct sTypedCase {
    const char* what;
    sTypedAnswer answer;  // folder, typed text, extension bytes, room
    eAnswerFit fit;
};

// The name of the report: folders of 70, 70, 50 and 40 letters, and a file.
const std::string kReportName = std::string(70, 'a') + "\\" + std::string(70, 'b') + "\\" + std::string(50, 'c') +
                                "\\" + std::string(40, 'd') + "\\TooLong";

TEST(FileDialogAnswerTest, TypedNamesAreMeasuredAsTheDialogJoinsThem)
{
    std::string doubleBytes;
    for (int i = 0; i < 121; ++i) {
        doubleBytes += "表";  // 95 5C: two bytes, the second like '\'
    }
    // The cases sit in pairs on either side of a limit. With a 9-byte extension, 250 + 9 = 259
    // fits and 251 + 9 = 260 does not. kReportName is 241 bytes, so it joins to 259 and only the
    // extension pushes it over. A list of names is measured as folder and names, each with a
    // terminator, plus one more at the end: 18 + 6 + 6 + 1 = 31, so a room of 30 is too small.
    const sTypedCase cases[] = {
        {"joined path of 259 bytes", {kFolder, NameJoinedTo(259), 0, 260}, eAnswerFit::Fits},
        {"joined path of 260 bytes", {kFolder, NameJoinedTo(260), 0, 260}, eAnswerFit::PathTooLong},
        {"the extension the dialog adds counts", {kFolder, NameJoinedTo(251), 9, 260}, eAnswerFit::PathTooLong},
        {"room for the extension", {kFolder, NameJoinedTo(250), 9, 260}, eAnswerFit::Fits},
        {"a name with an extension gets none", {kFolder, NameJoinedTo(259, ".x"), 9, 260}, eAnswerFit::Fits},
        {"a dot before a space is no extension", {kFolder, NameJoinedTo(255, ".x y"), 9, 260},
         eAnswerFit::PathTooLong},
        {"a dot in a folder is no extension", {kFolder, NameJoinedTo(255, ".x\\y"), 9, 260},
         eAnswerFit::PathTooLong},
        {"the report's nested folders", {kFolder, kReportName, 9, 260}, eAnswerFit::PathTooLong},
        {"double-byte characters count two bytes", {kFolder, doubleBytes, 0, 260}, eAnswerFit::PathTooLong},
        {"120 of them fit", {kFolder, doubleBytes.substr(2), 0, 260}, eAnswerFit::Fits},
        {"a folder ending in 表 takes a separator", {"C:\\表", std::string(254, 'a'), 0, 260}, eAnswerFit::PathTooLong},
        {"a folder ending in '\\' takes none", {"C:\\", std::string(256, 'a'), 0, 260}, eAnswerFit::Fits},
        {"an absolute name stands alone", {std::string(250, 'f'), "D:\\" + std::string(200, 'a'), 0, 260}, eAnswerFit::Fits},
        {"a name from the root takes the drive", {kFolder, "\\" + std::string(257, 'a'), 0, 260}, eAnswerFit::PathTooLong},
        {"one quoted name is the name", {kFolder, "\"" + NameJoinedTo(259) + "\"", 0, 260}, eAnswerFit::Fits},
        {"the caller's room is the limit", {kFolder, NameJoinedTo(100), 0, 100}, eAnswerFit::PathTooLong},
        {"nothing typed", {kFolder, "", 9, 260}, eAnswerFit::Fits},
        {"several names in the room", {kFolder, "\"a.bmp\" \"b.bmp\"", 0, 31}, eAnswerFit::Fits},
        {"several names past the room", {kFolder, "\"a.bmp\" \"b.bmp\"", 0, 30}, eAnswerFit::ListTooLong},
        {"one of several names too long", {kFolder, "\"a.bmp\" \"" + NameJoinedTo(260) + "\"", 0, 100000},
         eAnswerFit::PathTooLong},
        {"an unclosed quote runs to the end", {kFolder, "\"a.bmp\" \"" + NameJoinedTo(260), 0, 100000},
         eAnswerFit::PathTooLong},
    };
    for (const sTypedCase& c : cases) {
        // All rows share this one expectation, so the text in what is what identifies a failing
        // row.
        EXPECT_EQ(c.fit, FitOfTypedAnswer(c.answer)) << c.what;
    }
}

TEST(FileDialogAnswerTest, ReturnedPathsFitBelowThePathLimitAndTheRoom)
{
    // The two limits act separately: 260 bytes fail even with a room of 100000, and 50 bytes fail
    // in a room of 50 because no byte is left for the terminator.
    EXPECT_EQ(eAnswerFit::Fits, FitOfPath(std::string(259, 'a'), 260));
    EXPECT_EQ(eAnswerFit::PathTooLong, FitOfPath(std::string(260, 'a'), 260));
    EXPECT_EQ(eAnswerFit::PathTooLong, FitOfPath(std::string(260, 'a'), 100000));
    EXPECT_EQ(eAnswerFit::PathTooLong, FitOfPath(std::string(50, 'a'), 50));
}

// Builds one caption and pattern pair, each closed by a NUL. The NULs are added as characters
// because a string literal would end at them; pairs can be chained with +.
std::string Filter(const std::string& caption, const std::string& patterns)
{
    return caption + '\0' + patterns + '\0';
}

// The filter is a std::string since it holds NULs inside; a plain char pointer would lose
// everything after the caption.
struct sExtensionCase {
    std::string filter;
    const char* defaultExtension;
    size_t bytes;
};

TEST(FileDialogAnswerTest, AddedExtensionIsTheLongestTheDialogMayAdd)
{
    // The byte counts include the dot: "stg4_533" gives 9, and ".jpeg" beats ".bmp" with 5.
    // Patterns of later pairs count too, so ".longer" gives 7. Without a default extension nothing
    // is added, whatever the filter says.
    const sExtensionCase cases[] = {
        {Filter("StageFile ( *.stg4_* )", "*.stg4_*"), "stg4_533", 9},
        {Filter("StagePaletteFile ( *.plt4 )", "*.plt4"), "plt4", 5},
        {Filter("Pictures", "*.bmp;*.jpeg"), "bmp", 5},
        {Filter("A", "*.a") + Filter("Long", "*.longer"), "a", 7},
        {Filter("Any", "*.*"), "bmp", 4},
        {Filter("BitmapFile ( *.bmp )", "*.bmp"), "", 0},
        {"", "", 0},
    };
    for (const sExtensionCase& c : cases) {
        EXPECT_EQ(c.bytes, AddedExtensionBytes(c.filter, c.defaultExtension)) << c.defaultExtension;
    }
}

}  // namespace
