#pragma once
// The mean of count byte values from their sum, by a multiplication in place
// of a division: the same quotient as sum / count for every sum of count
// bytes (0 <= sum <= 255 * count).
//
// With m = ceil(2^40 / count) = (2^40 + e) / count, 0 <= e < count, and
// sum = q * count + r, 0 <= r < count:
//     sum * m / 2^40 = q + (r + sum * e / 2^40) / count,
// whose floor is q exactly when sum * e < 2^40. That holds for every sum of
// count bytes while count <= 65535 (255 * 65535 * 65534 < 2^40); larger
// counts divide. The products stay below 2^64: sum < 2^24, m <= 2^40.

#include <cstdint>

class cByteMean {
public:
    // The largest count whose means are multiplied out.
    static constexpr uint32_t kMaxReciprocalCount = 65535;

    explicit cByteMean(uint32_t count = 1) { SetCount(count); }
    // A count of at least 1; the reciprocal is kept while the count stays.
    void SetCount(uint32_t count)
    {
        if (count == m_Count) {
            return;
        }
        m_Count = count;
        m_Reciprocal = count <= kMaxReciprocalCount ? ((uint64_t{1} << kShift) + count - 1) / count : 0;
    }
    uint32_t Count() const { return m_Count; }
    uint32_t Of(uint64_t sum) const
    {
        return static_cast<uint32_t>(m_Reciprocal ? (sum * m_Reciprocal) >> kShift : sum / m_Count);
    }

private:
    static constexpr int kShift = 40;
    uint32_t m_Count = 0;
    uint64_t m_Reciprocal = 0;
};
