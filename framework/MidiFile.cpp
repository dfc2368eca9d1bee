/*
 * Turns the bytes of a MIDI file into one merged track and works out how long it plays. Load reads
 * the file and hands it to Parse, which checks the header and passes on to ToFormat0; there the
 * tracks are split into one event list, sorted by time, measured and written out. The events in
 * that list point into the caller's bytes instead of copying them, so those bytes must stay in
 * place until the image is built. Each rejection of the data goes through Refuse, so a caller
 * further up only has to pass the false on.
 */
#include "framework/MidiFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/Platform.h"

namespace {

const uint8_t kEndOfTrackData[] = {0x2F, 0x00};

uint32_t ReadBe32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t ReadBe16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

void WriteBe32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// Length quantity and its data after a status (F0/F7) or after the type (FF).
size_t SizedDataLength(const uint8_t* bytes, size_t available)
{
    uint32_t length = 0;
    int n = DecodeVlq(bytes, available, length);
    // Comparing with what is left after the quantity, instead of adding the two, cannot overflow.
    // The result 0 is free to mean failure, since a good quantity takes at least one byte even
    // when it announces no data.
    if (n == 0 || length > available - static_cast<size_t>(n)) {
        return 0;
    }
    return static_cast<size_t>(n) + length;
}

bool IsTempo(const uint8_t* pData, uint32_t length)
{
    // Type 51, length 3 and three bytes of microseconds per quarter note: 51 03 07 A1 20 is
    // 500000, or 120 beats a minute.
    return length == 5 && pData[0] == 0x51 && pData[1] == 0x03;
}

}  // namespace

int EncodeVlq(uint8_t* out, uint32_t value)
{
    if (value > 0x0FFFFFFF) {
        return 0;
    }
    int count = 1;
    for (uint32_t rest = value >> 7; rest != 0; rest >>= 7) {
        ++count;
    }
    // The highest seven bits go first, and every byte but the last has its top bit set: 200 needs
    // two bytes and becomes 81 48.
    for (int i = 0; i < count; ++i) {
        uint8_t b = static_cast<uint8_t>((value >> (7 * (count - 1 - i))) & 0x7F);
        out[i] = (i + 1 < count) ? static_cast<uint8_t>(b | 0x80) : b;
    }
    return count;
}

int DecodeVlq(const uint8_t* bytes, size_t available, uint32_t& value)
{
    value = 0;
    // Four bytes of seven bits keep the value within 28 bits. When no final byte turns up, value
    // holds the bits gathered so far, so callers must look at the count first.
    for (size_t i = 0; i < 4 && i < available; ++i) {
        value = (value << 7) | (bytes[i] & 0x7F);
        if ((bytes[i] & 0x80) == 0) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

size_t MidiEventDataLength(uint8_t status, const uint8_t* bytes, size_t available)
{
    size_t length = 0;
    if (status == 0xF0 || status == 0xF7) {
        return SizedDataLength(bytes, available);
    }
    if (status == 0xFF) {
        if (available < 1) {
            return 0;
        }
        // The type byte comes before the length and is counted by the + 1: for 51 03 07 A1 20 the
        // sized part is 4 and the result 5.
        size_t rest = SizedDataLength(bytes + 1, available - 1);
        return rest == 0 ? 0 : rest + 1;
    }
    // Program change (Cx) and channel pressure (Dx) carry one data byte.
    length = (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
    return length <= available ? length : 0;
}

cMidiFile::cMidiFile(const std::string& path)
{
    // The result is dropped here; HasImage and Refusal tell how it went.
    Load(path);
}

bool cMidiFile::Load(const std::string& path)
{
    m_FileName = path;
    m_Image.clear();
    m_Refusal.clear();
    FILE* fp = Platform().OpenFile(path, "rb");
    if (!fp) {
        m_Refusal = "ファイルが開けません";
        LogBoth("Midi %s Create %s", m_FileName.c_str(), m_Refusal.c_str());
        return false;
    }
    std::vector<uint8_t> file;
    uint8_t chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, fp)) > 0) {
        file.insert(file.end(), chunk, chunk + n);
    }
    std::fclose(fp);
    return Parse(file);
}

// Returns false in every case, so a check can refuse and leave in one statement. The reason is
// copied, which lets ReadTrack pass text from a local string.
bool cMidiFile::Refuse(const char* reason)
{
    m_Refusal = reason;
    LogBoth("Midi %s Init %s", m_FileName.c_str(), reason);
    m_Image.clear();
    return false;
}

bool cMidiFile::Parse(const std::vector<uint8_t>& file)
{
    m_Image.clear();
    m_Refusal.clear();
    m_PlayTime = 0.0f;
    const uint8_t* p = file.data();
    const size_t size = file.size();
    // In this and the following checks the size is tested first, so nothing is read past the end
    // of a short file.
    if (size < 4 || std::memcmp(p, "MThd", 4) != 0) {
        return Refuse("標準MIDIでない(4)");
    }
    if (size < 8 || ReadBe32(p + 4) != 6) {
        return Refuse("標準MIDIでない(6)");
    }
    if (size < 14) {
        return Refuse("ファイルが途中で切れている");
    }
    uint16_t format = ReadBe16(p + 8);
    if (format == 2) {
        return Refuse("対応フォーマットが2でない");
    }
    if (format > 2) {
        return Refuse("対応フォーマットが0または1でない");
    }
    // 18 is the 14-byte header plus the four letters of the tag. The first chunk has to be a
    // track; chunks of other kinds are skipped only after it.
    if (size < 18 || std::memcmp(p + 14, "MTrk", 4) != 0) {
        return Refuse("標準MIDIでない(4)");
    }
    return ToFormat0(p, size);
}

bool cMidiFile::ToFormat0(const uint8_t* bytes, size_t size)
{
    std::vector<sEvent> events;
    if (!SplitTracks(bytes, size, events)) {
        return false;
    }
    // Tracks were appended in order, each in time order: a stable sort by time
    // takes the earliest head each time and, on a tie, the lower track.
    std::stable_sort(events.begin(), events.end(),
                     [](const sEvent& a, const sEvent& b) { return a.Time < b.Time; });
    // Has to be set before the next two calls, which both use it.
    m_Division = ReadBe16(bytes + 12);
    CalcLength(events);
    BuildFormat0(events);
    return true;
}

bool cMidiFile::SplitTracks(const uint8_t* bytes, size_t size, std::vector<sEvent>& events)
{
    const int32_t trackCount = ReadBe16(bytes + 10);
    if (trackCount == 0) {
        return Refuse("トラックがない");
    }
    uint64_t lastTime = 0;
    size_t pos = 14;
    for (int32_t track = 0; track < trackCount; ++track) {
        // Chunks of other kinds between the tracks are skipped, as the standard asks.
        uint32_t length = 0;
        for (;;) {
            // pos never passes size, because it moves only by lengths already checked against the
            // rest, so the subtraction cannot wrap.
            if (size - pos < 8) {
                return Refuse("ファイルが途中で切れている");
            }
            length = ReadBe32(bytes + pos + 4);
            if (length > size - pos - 8) {
                return Refuse("ファイルが途中で切れている");
            }
            if (std::memcmp(bytes + pos, "MTrk", 4) == 0) {
                break;
            }
            pos += 8 + static_cast<size_t>(length);
        }
        uint64_t endTime = 0;
        if (!ReadTrack(bytes + pos + 8, length, track, events, endTime)) {
            return false;
        }
        lastTime = std::max(lastTime, endTime);
        pos += 8 + static_cast<size_t>(length);
    }
    // ReadTrack leaves out each track's own end event, and this single one stands in for them at
    // the time of the longest track. Being added last, it also stays last after the stable sort
    // when other events share its time.
    events.push_back(sEvent{lastTime, kEndOfTrackData, sizeof kEndOfTrackData, 0xFF});
    return true;
}

bool cMidiFile::ReadTrack(const uint8_t* bytes, size_t size, int32_t track, std::vector<sEvent>& events,
                          uint64_t& endTime)
{
    std::string broken;
    FormatString(broken, "トラック%dが壊れている", track + 1);
    uint64_t time = 0;
    uint8_t running = 0;
    size_t pos = 0;
    for (;;) {
        uint32_t delta = 0;
        int n = DecodeVlq(bytes + pos, size - pos, delta);
        // At least one byte must follow the delta time, as the status is read from it next.
        if (n == 0 || static_cast<size_t>(n) >= size - pos) {
            return Refuse(broken.c_str());
        }
        pos += static_cast<size_t>(n);
        // Kept in 64 bits, since many deltas of up to 28 bits can add up to more than 32.
        time += delta;
        uint8_t status = bytes[pos];
        if (status & 0x80) {
            ++pos;
            // Only channel messages set the running status; meta and system
            // exclusive events between them leave it as it was.
            if (status < 0xF0) {
                running = status;
            }
        } else if (running != 0) {
            // The byte just looked at is already data, so pos stays on it. After 90 3C 40, the
            // bytes 00 3C 00 are a delta of 0 and another event with status 90.
            status = running;
        } else {
            return Refuse(broken.c_str());
        }
        size_t length = MidiEventDataLength(status, bytes + pos, size - pos);
        if (length == 0) {
            return Refuse(broken.c_str());
        }
        if (status == 0xFF && bytes[pos] == 0x2F) {
            // The only way out with success: a track that runs out of bytes before its end event
            // is refused. Bytes after that event are passed over by SplitTracks.
            endTime = time;
            return true;
        }
        events.push_back(sEvent{time, bytes + pos, static_cast<uint32_t>(length), status});
        pos += length;
    }
}

void cMidiFile::CalcLength(const std::vector<sEvent>& events)
{
    double seconds = 0.0;
    // The standard's tempo until the first tempo event, in microseconds per quarter note.
    double tempo = 500000.0;
    uint64_t lastTime = 0;
    const double division = m_Division != 0 ? m_Division : 1;
    for (const sEvent& e : events) {
        if (e.Status != 0xFF) {
            continue;
        }
        bool bTempo = IsTempo(e.pData, e.Length);
        if (bTempo || e.pData[0] == 0x2F) {
            // Closes the stretch since the last change at the old tempo, so this must come before
            // the new tempo is taken. With 480 ticks to the quarter note, 960 ticks at 500000 add
            // 1 second.
            seconds += tempo * 1e-6 * static_cast<double>(e.Time - lastTime) / division;
            lastTime = e.Time;
        }
        if (bTempo) {
            tempo = (e.pData[2] << 16) | (e.pData[3] << 8) | e.pData[4];
        }
    }
    m_PlayTime = static_cast<float>(seconds);
}

void cMidiFile::BuildFormat0(const std::vector<sEvent>& events)
{
    static const uint8_t header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    m_Image.assign(header, header + sizeof header);
    m_Image.push_back(static_cast<uint8_t>(m_Division >> 8));
    m_Image.push_back(static_cast<uint8_t>(m_Division));
    // The track length is left at zero and filled in at the end, once the size is known.
    m_Image.insert(m_Image.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
    uint64_t previous = 0;
    for (const sEvent& e : events) {
        // A merged delta never exceeds the delta its own track stored, so it
        // always fits a quantity.
        uint8_t vlq[4];
        int n = EncodeVlq(vlq, static_cast<uint32_t>(e.Time - previous));
        m_Image.insert(m_Image.end(), vlq, vlq + n);
        m_Image.push_back(e.Status);
        m_Image.insert(m_Image.end(), e.pData, e.pData + e.Length);
        previous = e.Time;
    }
    WriteBe32(m_Image.data() + 18, static_cast<uint32_t>(m_Image.size() - kMidiFirstEvent));
}
