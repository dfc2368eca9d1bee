#pragma once
// A file its user marked read-only, as a save meets it: written with bytes
// of the user's, marked, and the files beside it noted, so that a test can
// see the save left all of it as it was. The mark goes when the test is
// done with it.

#include <cstdint>
#include <string>
#include <vector>

class cReadOnlyFile {
public:
    explicit cReadOnlyFile(std::string path);
    ~cReadOnlyFile();
    cReadOnlyFile(const cReadOnlyFile&) = delete;
    cReadOnlyFile& operator=(const cReadOnlyFile&) = delete;

    // The file was written and marked.
    bool IsReady() const { return m_bReady; }
    // It holds its bytes and its mark, and no file came or went beside it.
    void ExpectUntouched() const;

private:
    std::string m_Path;
    std::string m_Folder;
    std::vector<uint8_t> m_Bytes = {'m', 'i', 'n', 'e'};
    std::vector<std::string> m_Beside;
    bool m_bReady = false;
};
