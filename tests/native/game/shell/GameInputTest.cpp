// The game's input at start-up: a key configuration file the game cannot
// play with is told in a box, and the default keys are read.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/files/ProjectPaths.h"
#include "game/shell/GameInput.h"
#include "support/ByteBuilder.h"
#include "UserDataFixture.h"

namespace {

// The keyboard with some keys held, and no joystick.
class cHeldKeys : public cInputDevices {
public:
    explicit cHeldKeys(std::set<int32_t> keys) : m_Keys(std::move(keys)) {}
    bool IsKeyDown(int32_t vk) override { return m_Keys.count(vk) != 0; }
    bool ReadJoystick(int32_t, sJoyState&) override { return false; }

private:
    std::set<int32_t> m_Keys;
};

class GameInputTest : public cUserDataTest {};

}  // namespace

// 108 bytes of noise whose switch asks for the configuration: the box
// names the file and what is wrong with it, the report log has it too,
// and Down and Z (the default keys) are heard.
TEST_F(GameInputTest, AKeyConfigurationTheGameCannotPlayWithIsToldAndTheDefaultKeysAreRead)
{
    const std::string path = ProjectPaths[kPathKeyConfig];
    const std::vector<uint8_t> noise = NoiseBytes(kKeyConfigBytes, 108);
    ASSERT_NE(0, noise[104] | noise[105] | noise[106] | noise[107]) << "the noise asks for its configuration";
    ASSERT_TRUE(WriteFileBytes(path, noise));
    sGameInput game;
    InitGameInput(game, path);

    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    const std::string& text = m_Platform.m_Boxes[0].Text;
    EXPECT_EQ(0u, text.find("キー設定ファイル user_data\\KeyConfig.dat が使えないため、初期設定のキーで始めます！\n理由："))
        << text;
    EXPECT_GT(text.size(), text.find("理由：") + std::string("理由：").size()) << text;
    bool bLogged = false;
    for (const std::string& line : ReportLines()) {
        bLogged = bLogged || line.find("KeyConfig.dat") != std::string::npos;
    }
    EXPECT_TRUE(bLogged);

    cHeldKeys keys({0x28, 'Z'});
    PollGameInput(game, keys);
    const cInput& input = game.Inputs.At(0);
    EXPECT_EQ(kDirDown, input.m_Dir);
    EXPECT_EQ(1, input.m_Buttons);
}

// No file, or one the game can play with: no box.
TEST_F(GameInputTest, NoFileOrAGoodOneIsTakenWithoutABox)
{
    const std::string path = ProjectPaths[kPathKeyConfig];
    sGameInput game;
    InitGameInput(game, path);
    EXPECT_EQ(0, game.KeyConfig.bUse);
    sKeyConfig config;
    SetDefaultKeyConfig(config);
    config.bUse = 1;
    config.Entries[4].Code = 'J';
    ASSERT_TRUE(WriteFileBytes(path, KeyConfigBytes(config)));
    InitGameInput(game, path);
    EXPECT_EQ(1, game.KeyConfig.bUse);
    EXPECT_EQ('J', game.KeyConfig.Entries[4].Code);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}
