#pragma once
// A Standard MIDI File (format 0 or 1) read whole and rebuilt as one format-0
// image: all tracks merged by time into a single track whose events all carry
// their status byte, which also gives the play time. Every read is checked
// against the file and chunk lengths; a damaged file is refused with a log
// line and leaves no image.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Offset of the first event in a format-0 image (after MThd and the MTrk header).
constexpr uint32_t kMidiFirstEvent = 22;

// The standard variable-length quantity. EncodeVlq writes 1 to 4 bytes and
// returns their count (0 for values above 0x0FFFFFFF). DecodeVlq reads at
// most 4 bytes, and never more than available; 0 when the quantity is
// longer or cut off.
int EncodeVlq(uint8_t* out, uint32_t value);
int DecodeVlq(const uint8_t* bytes, size_t available, uint32_t& value);

// Number of bytes after the status byte of an event starting at bytes[0]
// (the status itself is not included), or 0 when they run past available.
// Channel messages, system exclusive (F0/F7) and meta (FF) events.
size_t MidiEventDataLength(uint8_t status, const uint8_t* bytes, size_t available);

class cMidiFile {
public:
    cMidiFile() = default;
    explicit cMidiFile(const std::string& path);
    virtual ~cMidiFile() = default;
    cMidiFile(const cMidiFile&) = delete;
    cMidiFile& operator=(const cMidiFile&) = delete;

    // Reads the file named by a project path and rebuilds it; false (and no
    // image) when it can't be read or isn't a supported Standard MIDI File.
    bool Load(const std::string& path);
    // Rebuilds the image from the bytes of a whole file.
    bool Parse(const std::vector<uint8_t>& file);

    bool HasImage() const { return !m_Image.empty(); }
    // Why the file was refused, in the words of its log line ("標準MIDIでない(4)");
    // empty when it was read.
    const std::string& Refusal() const { return m_Refusal; }
    const std::vector<uint8_t>& Image() const { return m_Image; }
    const std::string& FileName() const { return m_FileName; }
    float PlayTime() const { return m_PlayTime; }
    uint16_t Division() const { return m_Division; }

private:
    struct sEvent {
        uint64_t Time;
        const uint8_t* pData;  // the bytes after the status
        uint32_t Length;
        uint8_t Status;
    };

    bool Refuse(const char* reason);
    bool ToFormat0(const uint8_t* bytes, size_t size);
    bool SplitTracks(const uint8_t* bytes, size_t size, std::vector<sEvent>& events);
    bool ReadTrack(const uint8_t* bytes, size_t size, int32_t track, std::vector<sEvent>& events,
                   uint64_t& endTime);
    void CalcLength(const std::vector<sEvent>& events);
    void BuildFormat0(const std::vector<sEvent>& events);

    std::vector<uint8_t> m_Image;
    std::string m_FileName;
    std::string m_Refusal;
    float m_PlayTime = 0.0f;
    uint16_t m_Division = 0;
};
