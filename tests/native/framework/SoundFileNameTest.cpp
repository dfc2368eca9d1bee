/*
 * Checks, from one table of paths, how a sound file's extension is found, replaced and matched to
 * an MCI device.
 */
#include <gtest/gtest.h>

#include "framework/SoundFileName.h"

namespace {

// The extension, the name a MIDI file is played by, and the MCI device
// the extension chooses.
TEST(SoundFileNameTest, ExtensionIsTheTextAfterTheLastDot)
{
    struct Case {
        const char* path;
        bool bHas;
        const char* extension;
        const char* asMid;
        eMciDevice device;
    };
    // In "bgm.d\a.b.ogg" only the last dot counts. A path without a dot has no extension and is
    // left as it is by the replacement, while "dot." has an empty one and becomes "dot.mid". The
    // device match is not simply case-blind: wav and WAV give WaveAudio, Wav gives None.
    const Case cases[] = {
        {"bgm\\a.MID", true, "MID", "bgm\\a.mid", eMciDevice::Sequencer},
        {"bgm.d\\a.b.ogg", true, "ogg", "bgm.d\\a.b.mid", eMciDevice::None},
        {"bgm\\表.wav", true, "wav", "bgm\\表.mid", eMciDevice::WaveAudio},  // 表 ends in 0x5C
        {"wave\\a.WAV", true, "WAV", "wave\\a.mid", eMciDevice::WaveAudio},
        {"wave\\a.Wav", true, "Wav", "wave\\a.mid", eMciDevice::None},
        {"bgm\\none", false, "", "bgm\\none", eMciDevice::None},
        {"dot.", true, "", "dot.mid", eMciDevice::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts as "x" so that the empty result expected for "bgm\none" proves the string is
        // cleared even when false is returned.
        std::string extension = "x";
        EXPECT_EQ(c.bHas, SoundFileExtension(c.path, extension));
        EXPECT_EQ(c.extension, extension);
        EXPECT_EQ(c.asMid, WithSoundFileExtension(c.path, "mid"));
        EXPECT_EQ(c.device, MciDeviceOf(c.path));
    }
}

}  // namespace
