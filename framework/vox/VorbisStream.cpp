/*
 * Keeps a whole Ogg Vorbis file in memory and hands out its 16-bit samples in blocks. Open checks
 * the bytes before stb_vorbis sees them; Decode and Rewind then work on that decoder until Close.
 */
#include "framework/vox/VorbisStream.h"

#include <climits>
#include <utility>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

eOggFile cVorbisStream::Open(std::vector<uint8_t> bytes)
{
    Close();
    const eOggFile check = CheckOggVorbis(bytes.data(), bytes.size());
    if (check != eOggFile::Ok) {
        return check;
    }
    m_File = std::move(bytes);
    int error = 0;
    // The decoder reads straight from m_File's buffer, so those bytes must stay in place until
    // Close has closed the decoder.
    m_pDecoder = stb_vorbis_open_memory(m_File.data(), static_cast<int>(m_File.size()), &error, nullptr);
    if (!m_pDecoder) {
        m_File.clear();
        return eOggFile::Undecodable;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(m_pDecoder);
    m_Channels = info.channels >= 2 ? 2 : 1;
    m_Rate = info.sample_rate;
    return eOggFile::Ok;
}

void cVorbisStream::Close()
{
    if (m_pDecoder) {
        stb_vorbis_close(m_pDecoder);
        m_pDecoder = nullptr;
    }
    m_File.clear();
    m_File.shrink_to_fit();
}

int cVorbisStream::Decode(int16_t* pOut, int frames)
{
    if (!m_pDecoder || frames <= 0 || frames > INT_MAX / m_Channels) {
        return 0;
    }
    // The library is told the room in shorts, not frames: 512 stereo frames ask for 1024.
    return stb_vorbis_get_samples_short_interleaved(m_pDecoder, m_Channels, pOut, frames * m_Channels);
}

void cVorbisStream::Rewind()
{
    if (m_pDecoder) {
        stb_vorbis_seek_start(m_pDecoder);
    }
}
