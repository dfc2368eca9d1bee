// Input records and the key configuration: the two readers, key repeat and
// one-shot filtering of menus, word rings and key histories; the 108-byte
// KeyConfig.dat, taken only when the game can play with it.

#include <gtest/gtest.h>

#include <map>

#include "game/engine/Input.h"
#include "game/engine/KeyConfig.h"
#include "support/ByteBuilder.h"
#include "support/TestFiles.h"

namespace {

class cFakeDevices : public cInputDevices {
public:
    bool IsKeyDown(int32_t vk) override { return m_Keys.count(vk) != 0; }
    bool ReadJoystick(int32_t j, sJoyState& state) override
    {
        ++m_Reads;
        auto it = m_Joys.find(j);
        if (it == m_Joys.end()) {
            return false;
        }
        state = it->second;
        return true;
    }
    std::map<int32_t, int> m_Keys;
    std::map<int32_t, sJoyState> m_Joys;
    int m_Reads = 0;
};

sKeyConfig Defaults()
{
    sKeyConfig config;
    SetDefaultKeyConfig(config);
    return config;
}

}  // namespace

TEST(InputRead, DefaultKeysLeftAndRightTogetherAreNeutral)
{
    cFakeDevices devices;
    devices.m_Keys = {{0x25, 1}, {0x27, 1}, {0x26, 1}, {'X', 1}};
    cInput input;
    ASSERT_EQ(input.ReadDefault(devices, Defaults(), 0, kReadJoystick | kReadKeyboard, 60), 1);
    EXPECT_EQ(input.m_Dir, kDirLeft | kDirRight | kDirUp);
    EXPECT_EQ(input.m_DirNo, 2);  // 5 - 1 + 1 - 3
    EXPECT_EQ(input.m_Buttons, 2);
}

TEST(InputRead, TheStickWinsOverTheArrowsWhileDeflected)
{
    cFakeDevices devices;
    devices.m_Keys = {{0x25, 1}, {'Z', 1}};
    devices.m_Joys[0] = sJoyState{60000, 32768, 0};
    cInput input;
    input.ReadDefault(devices, Defaults(), 0, kReadJoystick | kReadKeyboard, 60);
    EXPECT_EQ(input.m_Dir, kDirRight);
    EXPECT_EQ(input.m_DirNo, 6);
    EXPECT_EQ(input.m_Buttons, 1);  // no joystick button: the keys
    devices.m_Joys[0] = sJoyState{32768, 32768, 4};
    input.ReadDefault(devices, Defaults(), 0, kReadJoystick | kReadKeyboard, 60);
    EXPECT_EQ(input.m_Dir, kDirLeft);  // centred stick: the arrows
    EXPECT_EQ(input.m_Buttons, 4);     // a joystick button: the joystick's
}

TEST(InputRead, AnAbsentJoystickIsTriedAgainLater)
{
    cFakeDevices devices;
    cInput input;
    input.ReadDefault(devices, Defaults(), 0, kReadJoystick | kReadKeyboard, 60);
    EXPECT_EQ(devices.m_Reads, 1);
    for (int frame = 0; frame < 120; ++frame) {
        input.ReadDefault(devices, Defaults(), 0, kReadJoystick | kReadKeyboard, 60);
    }
    EXPECT_EQ(devices.m_Reads, 1);
    input.ReadDefault(devices, Defaults(), 0, kReadJoystick | kReadKeyboard, 60);
    EXPECT_EQ(devices.m_Reads, 2);
}

TEST(InputRead, ConfiguredKeys)
{
    sKeyConfig config = Defaults();
    config.bUse = 1;
    config.Entries[4] = sKeyEntry{0, 8};         // button 1: joystick 0, button mask 8
    config.Entries[2] = sKeyEntry{0, kStickUp};  // up: joystick 0 stick
    config.Count = 6;                            // buttons 1 and 2 only
    cFakeDevices devices;
    devices.m_Keys = {{0x25, 1}, {0x27, 1}, {'C', 1}, {'X', 1}};
    devices.m_Joys[0] = sJoyState{32768, 5000, 8};
    cInput input;
    EXPECT_EQ(input.ReadDefault(devices, config, 0, kReadKeyboard, 60), 0);
    ASSERT_EQ(input.ReadConfigured(devices, config, 1, 60), 1);
    EXPECT_EQ(input.m_Dir, kDirLeft | kDirUp);  // right is not read while left is down
    EXPECT_EQ(input.m_DirNo, 1);
    EXPECT_EQ(input.m_Buttons, 1 | 2);  // C (button 3) is beyond the entries in use
    EXPECT_EQ(input.ReadConfigured(devices, Defaults(), 1, 60), 0);
}

TEST(InputMenus, AHeldDirectionRepeatsAfterTheDelay)
{
    cInput input;
    std::vector<int> acted;
    for (int frame = 0; frame <= 36; ++frame) {
        input.m_Dir = kDirDown;
        input.UpdateRepeat();
        if (input.m_Dir & kDirDown) {
            acted.push_back(frame);
        }
    }
    EXPECT_EQ(acted, (std::vector<int>{0, 18, 24, 30, 36}));
}

TEST(InputMenus, OneShotButtons)
{
    cInput input;
    const std::vector<std::pair<uint16_t, uint16_t>> frames = {
        {1, 1}, {1, 0}, {3, 0}, {2, 0}, {0, 0}, {2, 2}, {0, 0},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        input.m_Buttons = frames[i].first;
        input.OneShotButtons(0);
        EXPECT_EQ(input.m_Buttons, frames[i].second) << i;
    }
}

TEST(InputHistory, PastWordsAndRuns)
{
    cInput input;
    const uint16_t words[] = {4, 4, 1, 1, 1};
    for (uint16_t w : words) {
        input.m_Dir = w;
        input.UpdateRings();
        input.UpdateHistories();
    }
    EXPECT_EQ(input.PastWord(0, 0), 1);
    EXPECT_EQ(input.PastWord(0, 2), 1);  // held 3 frames, this one included
    EXPECT_EQ(input.PastWord(0, 3), 4);
    for (const KeyRunList& runs : input.m_DirRuns) {
        EXPECT_EQ(runs.size(), 32u);
    }
    EXPECT_EQ(input.m_DirRuns[1][0].State, 1);  // left only, for 3 frames
    EXPECT_EQ(input.m_DirRuns[1][0].Frames, 3);
    EXPECT_EQ(input.m_DirRuns[3][0].State, 0);
    EXPECT_EQ(input.m_DirRuns[3][1].State, 1);  // up only before that, 2 frames
    EXPECT_EQ(input.m_DirRuns[3][1].Frames, 2);
    EXPECT_EQ(input.m_DirRuns[9][0].Frames, 5);  // any direction all along
    EXPECT_EQ(DirectionNumber(kDirRight | kDirDown), 9);
}

TEST(KeyConfig, TheDefaults)
{
    const std::vector<uint8_t> bytes = KeyConfigBytes(Defaults());
    ASSERT_EQ(bytes.size(), 108u);
    EXPECT_EQ(bytes[0], 8);     // entry 0: the keyboard
    EXPECT_EQ(bytes[4], 0x25);  // VK_LEFT
    EXPECT_EQ(bytes[4 * 8 + 4], 'Z');
    EXPECT_EQ(bytes[96], 12);
    EXPECT_EQ(bytes[100], 1);
    EXPECT_EQ(bytes[104], 0);
}

namespace {

// The defaults in use: a configuration the game can play with.
sKeyConfig InUse()
{
    sKeyConfig config = Defaults();
    config.bUse = 1;
    return config;
}

}  // namespace

// A file the game cannot play with is refused with the reason in words:
// not exactly 108 bytes, a field out of its range, or a key every game
// needs (the directions, decide and cancel) left without a key that is
// read while the configuration is in use. The record stays as it was.
TEST(KeyConfig, AFileTheGameCannotPlayWithIsRefusedWithItsReason)
{
    struct sCase {
        const char* szCase;
        std::vector<uint8_t> Bytes;
        const char* szReason;  // null: any
    };
    const auto with = [](void (*change)(sKeyConfig&)) {
        sKeyConfig config = InUse();
        change(config);
        return KeyConfigBytes(config);
    };
    const std::vector<uint8_t> whole = KeyConfigBytes(InUse());
    std::vector<uint8_t> longer = whole;
    longer.push_back(0);
    const sCase cases[] = {
        {"random bytes", NoiseBytes(kKeyConfigBytes, 108), nullptr},
        {"half", std::vector<uint8_t>(whole.begin(), whole.begin() + 54),
         "54 バイトしかありません（キー設定は 108 バイトです）。"},
        {"empty", {}, "0 バイトしかありません（キー設定は 108 バイトです）。"},
        {"longer", longer, "キー設定の 108 バイトを超えています。"},
        {"switch", with([](sKeyConfig& c) { c.bUse = 2; }), "「この設定を使う」の値が 2 です（0 か 1 のはずです）。"},
        {"count", with([](sKeyConfig& c) { c.Count = -3; }), "使うキーの数が -3 です（0〜12 のはずです）。"},
        {"joysticks", with([](sKeyConfig& c) { c.Joysticks = 9; }),
         "読むジョイスティックの数が 9 です（0〜8 のはずです）。"},
        {"device", with([](sKeyConfig& c) { c.Entries[9].Device = 42; }),
         "ボタン6 の機器番号が 42 です（0〜7 がジョイスティック、8 がキーボードのはずです）。"},
        {"keyboard code", with([](sKeyConfig& c) { c.Entries[7].Code = 0x1234; }),
         "ボタン4 のキーコード 4660 はキーボードのキーではありません。"},
        {"no decide key", with([](sKeyConfig& c) { c.Entries[4].Code = 0; }), "ボタン1 にキーが割り当てられていません。"},
        {"cancel not in use", with([](sKeyConfig& c) { c.Count = 5; }), "使うキーの数が 5 で、ボタン2 が使えません。"},
        {"a joystick not read", with([](sKeyConfig& c) { c.Entries[2] = sKeyEntry{1, kStickUp}; }),
         "上 はジョイスティック 2 にありますが、読むジョイスティックは 1 個です。"},
    };
    for (const sCase& c : cases) {
        sKeyConfig config = Defaults();
        config.Joysticks = 3;
        std::string reason;
        EXPECT_FALSE(ReadKeyConfigBytes(c.Bytes.data(), c.Bytes.size(), config, reason)) << c.szCase;
        EXPECT_FALSE(reason.empty()) << c.szCase;
        if (c.szReason) {
            EXPECT_EQ(c.szReason, reason) << c.szCase;
        }
        EXPECT_EQ(config.Joysticks, 3) << c.szCase;
        EXPECT_EQ(config.bUse, 0) << c.szCase;
    }
}

// What the game can play with is taken whole: joysticks for the keys it
// needs, buttons beyond them unbound or on a joystick not read, and a
// configuration not in use whatever keys it names.
TEST(KeyConfig, AFileTheGameCanPlayWithIsTaken)
{
    sKeyConfig joysticks = InUse();
    joysticks.Joysticks = 2;
    joysticks.Entries[0] = sKeyEntry{0, kStickLeft};
    joysticks.Entries[4] = sKeyEntry{1, 1};
    sKeyConfig fewButtons = InUse();
    fewButtons.Count = 6;
    fewButtons.Entries[6].Code = 0;
    fewButtons.Entries[8] = sKeyEntry{7, 4};
    sKeyConfig notInUse = Defaults();
    notInUse.Count = 0;
    notInUse.Joysticks = 0;
    for (sKeyEntry& entry : notInUse.Entries) {
        entry.Code = 0;
    }
    for (const sKeyConfig& file : {joysticks, fewButtons, notInUse}) {
        const std::vector<uint8_t> bytes = KeyConfigBytes(file);
        sKeyConfig config = Defaults();
        std::string reason = "stale";
        EXPECT_TRUE(ReadKeyConfigBytes(bytes.data(), bytes.size(), config, reason)) << reason;
        EXPECT_EQ(reason, "");
        EXPECT_EQ(KeyConfigBytes(config), bytes);
    }
}

TEST(KeyConfig, LoadsTheFile)
{
    cTempDir folder;
    const std::string path = folder.File("KeyConfig.dat");
    sKeyConfig config = Defaults();
    EXPECT_EQ(LoadKeyConfig(path, config).Result, eLoadResult::Missing);
    config.Entries[3].Code = 0x53;
    config.bUse = 1;
    ASSERT_TRUE(WriteFileBytes(path, KeyConfigBytes(config)));
    sKeyConfig read = Defaults();
    EXPECT_EQ(LoadKeyConfig(path, read).Result, eLoadResult::Loaded);
    EXPECT_EQ(read.Entries[3].Code, 0x53);
    EXPECT_EQ(read.bUse, 1);

    ASSERT_TRUE(WriteFileBytes(path, NoiseBytes(kKeyConfigBytes, 108)));
    read = Defaults();
    const sKeyConfigLoad refused = LoadKeyConfig(path, read);
    EXPECT_EQ(refused.Result, eLoadResult::Damaged);
    EXPECT_FALSE(refused.Reason.empty());
    EXPECT_EQ(KeyConfigBytes(read), KeyConfigBytes(Defaults()));
}
