/*
 * Writes a small file, marks it read-only and lists its folder on construction, then on request
 * compares bytes, mark and listing with that state.
 */
#include "ReadOnlyFile.h"

#include <gtest/gtest.h>

#include <utility>

#include "framework/PathText.h"
#include "framework/Platform.h"
#include "TestFiles.h"

cReadOnlyFile::cReadOnlyFile(std::string path) : m_Path(std::move(path))
{
    const size_t separator = FindLastSeparator(m_Path);
    m_Folder = separator == std::string::npos ? "." : m_Path.substr(0, separator);
    m_bReady = WriteFileBytes(m_Path, m_Bytes) && MarkReadOnly(m_Path);
    // Listed after the write, so that the file itself is among the names.
    m_Beside = FileNamesIn(m_Folder);
}

cReadOnlyFile::~cReadOnlyFile()
{
    MarkReadOnly(m_Path, false);
}

void cReadOnlyFile::ExpectUntouched() const
{
    EXPECT_EQ(m_Bytes, ReadFileBytes(m_Path)) << m_Path;
    EXPECT_TRUE(Platform().IsReadOnlyFile(m_Path)) << m_Path;
    EXPECT_EQ(m_Beside, FileNamesIn(m_Folder)) << m_Path;
}
