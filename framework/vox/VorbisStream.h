#pragma once
// An OGG Vorbis file decoded from memory to 16-bit PCM: the file is checked
// (OggCheck.h) before the decoder opens it, and decoded to one channel for
// a mono file and two for any other.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/vox/OggCheck.h"

struct stb_vorbis;

class cVorbisStream {
public:
    cVorbisStream() = default;
    ~cVorbisStream() { Close(); }
    cVorbisStream(const cVorbisStream&) = delete;
    cVorbisStream& operator=(const cVorbisStream&) = delete;

    // Takes the bytes of a whole file and opens it; anything but Ok leaves
    // the stream closed.
    eOggFile Open(std::vector<uint8_t> bytes);
    void Close();
    bool IsOpen() const { return m_pDecoder != nullptr; }

    int Channels() const { return m_Channels; }
    uint32_t Rate() const { return m_Rate; }
    // Up to frames sample frames, interleaved; 0 at the end (or on a packet
    // the decoder gives up on).
    int Decode(int16_t* pOut, int frames);
    // Back to the first sample.
    void Rewind();

private:
    std::vector<uint8_t> m_File;
    stb_vorbis* m_pDecoder = nullptr;
    int m_Channels = 1;
    uint32_t m_Rate = 0;
};
