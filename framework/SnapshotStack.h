#pragma once
// A stack of small position records (cursor levels) with quick access to
// the top and the record below it. A push can start the new level as a
// copy of the current one, and a pop can carry the removed level's content
// down, so one level of change can be kept or undone.

#include <cstddef>
#include <cstdint>
#include <vector>

struct sSnapshot {
    int32_t m_Value[4] = {0, 0, 0, 0};
};

template <typename T = sSnapshot>
class cSnapshotStack {
public:
    // Appends a zeroed level and makes it the top; mode 1 starts it as a
    // copy of the previous top.
    void Push(int32_t mode)
    {
        m_Levels.push_back(T());
        if (mode == 1 && m_Levels.size() >= 2) {
            m_Levels.back() = m_Levels[m_Levels.size() - 2];
        }
    }

    // With two or more levels: removes the top. The new top is zeroed
    // (mode 0), kept (mode 1) or given the removed level's content (mode 2).
    void Pop(int32_t mode)
    {
        if (m_Levels.size() < 2) {
            return;
        }
        T removed = m_Levels.back();
        m_Levels.pop_back();
        if (mode == 0) {
            m_Levels.back() = T();
        } else if (mode == 2) {
            m_Levels.back() = removed;
        }
    }

    // The top level, null when the stack is empty.
    T* Top() { return m_Levels.empty() ? nullptr : &m_Levels.back(); }
    // The level below the top, null with fewer than two levels.
    T* Below() { return m_Levels.size() < 2 ? nullptr : &m_Levels[m_Levels.size() - 2]; }
    size_t Depth() const { return m_Levels.size(); }

protected:
    std::vector<T> m_Levels;
};
