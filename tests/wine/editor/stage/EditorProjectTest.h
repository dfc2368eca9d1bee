#pragma once
// A fixture with the bundled project written into a folder of the test's
// own, Editor.exe installed beside it.

#include <gtest/gtest.h>

#include <string>

#include "support/TestFiles.h"
#include "EditorProcess.h"

class cEditorProjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ("", PrepareEditorProject(m_Dir.Path())); }

    cTempDir m_Dir;
};
