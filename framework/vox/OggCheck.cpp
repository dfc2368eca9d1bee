/*
 * Decides from its three header packets whether a byte block is an Ogg Vorbis file the player can
 * take. cPacketReader walks the pages and hands out joined packets in order; CheckOggVorbis passes
 * the first to CheckIdentification, the second to CheckComment and the third to CheckVorbisSetup,
 * which also needs the channel count found in the first. The first failure ends the check and
 * becomes the result. Pages after the setup packet are not looked at.
 */
#include "framework/vox/OggCheck.h"

#include <cstring>
#include <vector>

#include "framework/vox/VorbisSetup.h"

namespace {

constexpr size_t kPageHeader = 27;
constexpr uint8_t kContinued = 1;
constexpr uint8_t kFirstPage = 2;
constexpr uint8_t kLastPage = 4;
constexpr size_t kIdentificationSize = 30;
constexpr uint32_t kMaxChannels = 16;  // the decoder's limit
constexpr uint32_t kMaxRate = 384000;

uint32_t U32At(const uint8_t* p)
{
    // Little-endian. The top byte is widened to unsigned before its shift, because as an int a
    // value of 128 or more would reach the sign bit. The caller makes sure that four bytes are
    // there.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool IsVorbisHead(const std::vector<uint8_t>& packet, uint8_t type)
{
    static const char kMagic[6] = {'v', 'o', 'r', 'b', 'i', 's'};
    return packet.size() >= 7 && packet[0] == type && std::memcmp(packet.data() + 1, kMagic, 6) == 0;
}

// The pages of the file from its start, joined into packets as the decoder
// joins them: a packet that goes on past its page goes on in a page marked
// continued, and a packet that starts a page starts a page not so marked.
class cPacketReader {
public:
    cPacketReader(const uint8_t* data, size_t size) : m_pData(data), m_Size(size) {}

    // The next page's header; NotOgg for a first page without the capture
    // pattern, BrokenPage for a later one or a page cut short.
    eOggFile NextPage()
    {
        // m_Pos must stand on a page start, which holds at the beginning and again once every
        // segment of the last page has been taken.
        const uint8_t* p = m_pData + m_Pos;
        const size_t left = m_Size - m_Pos;
        // The length test comes first, so that the fixed header bytes up to p[26] exist before
        // they are read.
        if (left < kPageHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) {
            return m_Pos == 0 ? eOggFile::NotOgg : eOggFile::BrokenPage;
        }
        m_Flags = p[5];
        m_SegmentCount = p[26];
        if (left - kPageHeader < m_SegmentCount) {
            return eOggFile::BrokenPage;
        }
        m_pLacing = p + kPageHeader;
        size_t body = 0;
        for (size_t i = 0; i < m_SegmentCount; ++i) {
            body += m_pLacing[i];
        }
        m_Pos += kPageHeader + m_SegmentCount;
        // The whole body is checked here once, which is why NextPacket can copy its segments
        // without a bounds test of its own.
        if (m_Size - m_Pos < body) {
            return eOggFile::BrokenPage;
        }
        m_Segment = 0;
        return eOggFile::Ok;
    }

    // The next whole packet.
    eOggFile NextPacket(std::vector<uint8_t>& packet)
    {
        packet.clear();
        bool bStarted = false;
        for (;;) {
            // Both counts start at 0, so the first call loads a page by itself. A page without
            // segments simply leads on to the next one.
            if (m_Segment == m_SegmentCount) {
                const eOggFile page = NextPage();
                if (page != eOggFile::Ok) {
                    return page;
                }
                // bStarted is true only when the last segment taken was 255 long and the page
                // ended there, so the next page has to carry the continued flag, and otherwise
                // must not.
                if (((m_Flags & kContinued) != 0) != bStarted) {
                    return eOggFile::BrokenPage;
                }
                continue;
            }
            const uint8_t length = m_pLacing[m_Segment++];
            packet.insert(packet.end(), m_pData + m_Pos, m_pData + m_Pos + length);
            m_Pos += length;
            bStarted = true;
            // A segment shorter than 255 ends the packet: 300 bytes come as 255 + 45, and 510
            // bytes as 255 + 255 + 0.
            if (length < 255) {
                return eOggFile::Ok;
            }
        }
    }

    uint8_t Flags() const { return m_Flags; }
    size_t SegmentCount() const { return m_SegmentCount; }

private:
    const uint8_t* m_pData;
    size_t m_Size;
    size_t m_Pos = 0;
    uint8_t m_Flags = 0;
    size_t m_SegmentCount = 0;
    const uint8_t* m_pLacing = nullptr;
    size_t m_Segment = 0;
};

// Channels, rate, block sizes and the framing bit; the channel count for
// the setup check.
eOggFile CheckIdentification(const std::vector<uint8_t>& packet, uint32_t& channels)
{
    if (!IsVorbisHead(packet, 1)) {
        return eOggFile::NotVorbis;
    }
    if (packet.size() != kIdentificationSize) {
        return eOggFile::BadIdentification;
    }
    channels = packet[11];
    const uint32_t rate = U32At(packet.data() + 12);
    // Block sizes are stored as powers of two, the small one in the low half of the byte: 0xB8
    // gives 8 and 11, blocks of 256 and 2048 samples. The limits 6 and 13 stand for 64 and 8192.
    const int small = packet[28] & 15;
    const int large = packet[28] >> 4;
    const bool bOk = U32At(packet.data() + 7) == 0 && channels >= 1 && channels <= kMaxChannels && rate >= 1 &&
                     rate <= kMaxRate && small >= 6 && large <= 13 && small <= large && (packet[29] & 1) != 0;
    return bOk ? eOggFile::Ok : eOggFile::BadIdentification;
}

// The vendor, the comment count and every comment within the packet, then
// the framing bit.
eOggFile CheckComment(const std::vector<uint8_t>& packet)
{
    if (!IsVorbisHead(packet, 3)) {
        return eOggFile::BadComment;
    }
    size_t pos = 7;
    // A length, then that many bytes.
    auto field = [&packet, &pos]() {
        // pos never passes the packet's end, so the subtraction can't wrap, whereas adding a
        // length from the file to pos could where size_t has 32 bits.
        if (packet.size() - pos < 4) {
            return false;
        }
        const uint32_t length = U32At(packet.data() + pos);
        pos += 4;
        if (packet.size() - pos < length) {
            return false;
        }
        pos += length;
        return true;
    };
    if (!field() || packet.size() - pos < 4) {
        return eOggFile::BadComment;
    }
    const uint32_t count = U32At(packet.data() + pos);
    pos += 4;
    // Each comment needs at least its four length bytes, so 20 remaining bytes can hold at most 5.
    // A count beyond that is refused before the loop starts.
    if (count > (packet.size() - pos) / 4) {
        return eOggFile::BadComment;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (!field()) {
            return eOggFile::BadComment;
        }
    }
    // Bytes after the one with the framing bit are accepted.
    return pos < packet.size() && (packet[pos] & 1) != 0 ? eOggFile::Ok : eOggFile::BadComment;
}

eOggFile SetupResult(eVorbisSetup setup)
{
    switch (setup) {
    case eVorbisSetup::Ok:
        return eOggFile::Ok;
    case eVorbisSetup::Unsupported:
        return eOggFile::Unsupported;
    // A setup that is broken and one that asks for too much memory share one result.
    default:
        return eOggFile::BadSetup;
    }
}

}  // namespace

eOggFile CheckOggVorbis(const uint8_t* data, size_t size)
{
    if (size > kMaxOggFile) {
        return eOggFile::TooLarge;
    }
    if (!data) {
        return eOggFile::NotOgg;
    }
    cPacketReader reader(data, size);
    // The identification header is the only packet of the first page.
    eOggFile result = reader.NextPage();
    // The page is loaded by hand so that its flags and segment count can be judged first;
    // NextPacket then goes on with this same page.
    if (result != eOggFile::Ok) {
        return result;
    }
    if ((reader.Flags() & (kFirstPage | kLastPage | kContinued)) != kFirstPage || reader.SegmentCount() != 1) {
        return eOggFile::NotVorbis;
    }
    std::vector<uint8_t> packet;
    uint32_t channels = 0;
    if ((result = reader.NextPacket(packet)) != eOggFile::Ok ||
        (result = CheckIdentification(packet, channels)) != eOggFile::Ok) {
        // A broken page at this point means the first packet ran on past its only segment, so it
        // is reported as a first packet of the wrong kind.
        return result == eOggFile::BrokenPage ? eOggFile::NotVorbis : result;
    }
    if ((result = reader.NextPacket(packet)) != eOggFile::Ok || (result = CheckComment(packet)) != eOggFile::Ok) {
        return result;
    }
    if ((result = reader.NextPacket(packet)) != eOggFile::Ok) {
        return result;
    }
    return SetupResult(CheckVorbisSetup(packet.data(), packet.size(), channels));
}

const char* OggFileText(eOggFile result)
{
    switch (result) {
    case eOggFile::Ok:
        return "";
    case eOggFile::Missing:
        return "ファイルがないか、読めません";
    case eOggFile::TooLarge:
        return "ファイルが大きすぎます";
    case eOggFile::NotOgg:
        return "OGGファイルではありません";
    case eOggFile::BrokenPage:
        return "OGGのページが壊れています";
    case eOggFile::NotVorbis:
        return "Vorbisの音声ではありません";
    case eOggFile::BadIdentification:
        return "Vorbisの識別ヘッダが壊れています";
    case eOggFile::BadComment:
        return "Vorbisのコメントヘッダが壊れています";
    case eOggFile::BadSetup:
        return "Vorbisの設定ヘッダが壊れているか、大きすぎます";
    case eOggFile::Unsupported:
        return "対応していない形式のVorbisです";
    case eOggFile::Undecodable:
        return "音声を復号できません";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
