/*
 * Turns the player's key record into its 108 file bytes and back, and refuses a record the game
 * could not be played with. Loading runs from LoadKeyConfig, which reads the file, to
 * ReadKeyConfigBytes, which checks the size, decodes into a local record and tests the ranges
 * first and then the needed keys. The caller's record is assigned only after both tests pass, so a
 * refused file changes nothing. Each test returns the first fault it finds as text, and an empty
 * text means none.
 */
#include "game/engine/KeyConfig.h"

#include <cstdio>
#include <cstring>

#include "framework/FormatString.h"
#include "framework/Platform.h"

namespace {

// An entry is 4 bytes of device, 2 of code and 2 of padding; twelve of them fill bytes 0 to 95, so
// the three numbers follow at 96, 100 and 104 and the record ends at 108.
constexpr size_t kEntryBytes = 8;
constexpr size_t kCountOffset = 96;
constexpr size_t kJoysticksOffset = 100;
constexpr size_t kUseOffset = 104;

// The record as the file lays it out.
void ToBytes(const sKeyConfig& config, uint8_t* out)
{
    // Gives the padding, bytes 6 and 7 of each entry, its zeros: nothing below writes there.
    std::memset(out, 0, kKeyConfigBytes);
    auto put32 = [out](size_t at, int32_t value) {
        const uint32_t v = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            out[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    };
    for (int32_t i = 0; i < kKeyEntryCount; ++i) {
        put32(i * kEntryBytes, config.Entries[i].Device);
        out[i * kEntryBytes + 4] = static_cast<uint8_t>(config.Entries[i].Code);
        out[i * kEntryBytes + 5] = static_cast<uint8_t>(config.Entries[i].Code >> 8);
    }
    put32(kCountOffset, config.Count);
    put32(kJoysticksOffset, config.Joysticks);
    put32(kUseOffset, config.bUse);
}

void FromBytes(const uint8_t* in, sKeyConfig& config)
{
    auto get32 = [in](size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            // Widened to unsigned before the shift, as a top byte of 128 or more would not fit a
            // signed int.
            v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
        }
        return static_cast<int32_t>(v);
    };
    for (int32_t i = 0; i < kKeyEntryCount; ++i) {
        config.Entries[i].Device = get32(i * kEntryBytes);
        config.Entries[i].Code = static_cast<uint16_t>(in[i * kEntryBytes + 4] | (in[i * kEntryBytes + 5] << 8));
    }
    config.Count = get32(kCountOffset);
    config.Joysticks = get32(kJoysticksOffset);
    config.bUse = get32(kUseOffset);
}

// The keys every game needs: the four directions, decide and cancel.
constexpr int32_t kNeededEntries = 6;
constexpr int32_t kFirstButtonEntry = 4;
constexpr uint16_t kLastKeyboardKey = 0xFE;

const char* const kEntryNames[kKeyEntryCount] = {"左",      "右",      "上",      "下",
                                                 "ボタン1", "ボタン2", "ボタン3", "ボタン4",
                                                 "ボタン5", "ボタン6", "ボタン7", "ボタン8"};

// A field out of its range: what is wrong, or nothing.
std::string RangeFault(const sKeyConfig& config)
{
    std::string reason;
    if (config.bUse != 0 && config.bUse != 1) {
        FormatString(reason, "「この設定を使う」の値が %d です（0 か 1 のはずです）。", config.bUse);
    } else if (config.Count < 0 || config.Count > kKeyEntryCount) {
        FormatString(reason, "使うキーの数が %d です（0〜%d のはずです）。", config.Count, kKeyEntryCount);
    } else if (config.Joysticks < 0 || config.Joysticks > kMaxJoysticks) {
        FormatString(reason, "読むジョイスティックの数が %d です（0〜%d のはずです）。", config.Joysticks,
                     kMaxJoysticks);
    }
    // Entries past Count are checked too, and also when the configuration is not in use.
    for (int32_t i = 0; i < kKeyEntryCount && reason.empty(); ++i) {
        const sKeyEntry& entry = config.Entries[i];
        if (entry.Device < 0 || entry.Device > kKeyboardDevice) {
            FormatString(reason, "%s の機器番号が %d です（0〜7 がジョイスティック、8 がキーボードのはずです）。",
                         kEntryNames[i], entry.Device);
        } else if (entry.Device == kKeyboardDevice && entry.Code > kLastKeyboardKey) {
            FormatString(reason, "%s のキーコード %d はキーボードのキーではありません。", kEntryNames[i], entry.Code);
        }
    }
    return reason;
}

// A key the game needs that the configuration in use leaves without a key
// that is read: which one, or nothing.
std::string UnboundFault(const sKeyConfig& config)
{
    std::string reason;
    // Runs no round when bUse is 0, so a record that is not in use may lack keys.
    for (int32_t i = 0; i < kNeededEntries && config.bUse && reason.empty(); ++i) {
        const sKeyEntry& entry = config.Entries[i];
        // The directions are needed whatever Count says; with Count 5, entry 4 passes this test
        // and entry 5 is refused.
        if (i >= kFirstButtonEntry && i >= config.Count) {
            FormatString(reason, "使うキーの数が %d で、%s が使えません。", config.Count, kEntryNames[i]);
        } else if (entry.Code == 0) {
            FormatString(reason, "%s にキーが割り当てられていません。", kEntryNames[i]);
        } else if (entry.Device != kKeyboardDevice && entry.Device >= config.Joysticks) {
            // Devices count from 0: with Joysticks 2, device 2 is refused, and the message calls
            // it joystick 3.
            FormatString(reason, "%s はジョイスティック %d にありますが、読むジョイスティックは %d 個です。",
                         kEntryNames[i], entry.Device + 1, config.Joysticks);
        }
    }
    return reason;
}

}  // namespace

void SetDefaultKeyConfig(sKeyConfig& config)
{
    // Same order as kEntryNames; a letter's virtual-key code is the character code of its capital.
    static const uint16_t codes[kKeyEntryCount] = {0x25, 0x27, 0x26, 0x28, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
    for (int32_t i = 0; i < kKeyEntryCount; ++i) {
        config.Entries[i].Device = kKeyboardDevice;
        config.Entries[i].Code = codes[i];
    }
    config.Count = kKeyEntryCount;
    config.Joysticks = 1;
    config.bUse = 0;
}

bool ReadKeyConfigBytes(const uint8_t* data, size_t size, sKeyConfig& config, std::string& reason)
{
    reason.clear();
    // Must come before FromBytes, which reads all 108 bytes without knowing the size.
    if (size < kKeyConfigBytes) {
        FormatString(reason, "%zu バイトしかありません（キー設定は %zu バイトです）。", size, kKeyConfigBytes);
        return false;
    }
    if (size > kKeyConfigBytes) {
        // Names no actual size, since LoadKeyConfig stops at 109 bytes however long the file is.
        FormatString(reason, "キー設定の %zu バイトを超えています。", kKeyConfigBytes);
        return false;
    }
    sKeyConfig read;
    FromBytes(data, read);
    reason = RangeFault(read);
    if (reason.empty()) {
        reason = UnboundFault(read);
    }
    if (!reason.empty()) {
        return false;
    }
    config = read;
    return true;
}

sKeyConfigLoad LoadKeyConfig(const std::string& path, sKeyConfig& config)
{
    sKeyConfigLoad load;
    FILE* fp = Platform().OpenFile(path, "rb");
    if (!fp) {
        load.Result = UnopenedFileResult(path);
        // Of the files that do not open, only a Damaged one gets a Reason; otherwise it stays
        // empty.
        if (load.Result == eLoadResult::Damaged) {
            load.Reason = FileErrorReason(WhyNotLoaded(load.Result, path));
        }
        return load;
    }
    // A byte read past the record tells a file that is longer.
    uint8_t bytes[kKeyConfigBytes + 1];
    const size_t size = std::fread(bytes, 1, sizeof(bytes), fp);
    // Asked before fclose, which ends the stream; a short count alone does not tell a read error
    // from a short file.
    const bool bReadFailed = std::ferror(fp) != 0;
    std::fclose(fp);
    if (bReadFailed) {
        load.Result = eLoadResult::Damaged;
        load.Reason = FileErrorReason(FileFailure(eFileError::Damaged));
        return load;
    }
    load.Result = ReadKeyConfigBytes(bytes, size, config, load.Reason) ? eLoadResult::Loaded : eLoadResult::Damaged;
    return load;
}

std::vector<uint8_t> KeyConfigBytes(const sKeyConfig& config)
{
    std::vector<uint8_t> bytes(kKeyConfigBytes);
    ToBytes(config, bytes.data());
    return bytes;
}
