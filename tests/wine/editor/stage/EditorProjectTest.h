#pragma once
// A fixture with the bundled project written into a folder of the test's
// own, Editor.exe installed beside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/TestFiles.h"
#include "EditorProcess.h"

// The controls of the character sheet's flow page that the tests drive.
constexpr uint16_t kInheritFlows = 1024;
constexpr uint16_t kFlowList = 1082;
constexpr uint16_t kCommandList = 1095;
constexpr uint8_t kWaitKind = 1;  // a wait command

class cEditorProjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ("", PrepareEditorProject(m_Dir.Path())); }

    cTempDir m_Dir;
};
