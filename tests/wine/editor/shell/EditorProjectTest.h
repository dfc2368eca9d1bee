#pragma once
// A fixture with the bundled project written into a folder of the test's
// own, Editor.exe installed beside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editor/entities/EntitiesIds.h"
#include "editor/stage/EditorIds.h"
#include "support/TestFiles.h"
#include "EditorProcess.h"

constexpr uint8_t kWaitKind = 1;  // a wait command

class cEditorProjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ("", PrepareEditorProject(m_Dir.Path())); }

    cTempDir m_Dir;
};
