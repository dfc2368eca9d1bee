#pragma once
// A string that takes one pointer while it is empty: for the names of
// palette entries, which every cell of a stage copies and nearly every cell
// leaves empty (a large stage holds three quarters of a million cells).
// It reads as a const std::string; copies are deep.
//
// Once it holds storage it keeps it: the string Edit() hands out (for a
// control bound to it) stays this object's through every assignment and
// clear, until the object goes.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

class cCompactString {
public:
    cCompactString() = default;
    cCompactString(const std::string& text) { *this = text; }
    cCompactString(const char* szText) { *this = std::string(szText); }
    cCompactString(const cCompactString& other) { *this = other.str(); }
    cCompactString(cCompactString&& other) noexcept = default;
    cCompactString& operator=(const cCompactString& other)
    {
        if (this != &other) {
            *this = other.str();
        }
        return *this;
    }
    cCompactString& operator=(cCompactString&& other) noexcept
    {
        if (!m_p) {
            m_p = std::move(other.m_p);
        } else if (other.m_p && this != &other) {
            m_p->swap(*other.m_p);
        } else if (!other.m_p) {
            m_p->clear();
        }
        return *this;
    }
    cCompactString& operator=(const std::string& text)
    {
        if (m_p) {
            *m_p = text;
        } else if (!text.empty()) {
            m_p = std::make_unique<std::string>(text);
        }
        return *this;
    }
    cCompactString& operator=(const char* szText) { return *this = std::string(szText); }

    const std::string& str() const { return m_p ? *m_p : Empty(); }
    operator const std::string&() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    size_t size() const { return m_p ? m_p->size() : 0; }
    size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    void clear()
    {
        if (m_p) {
            m_p->clear();
        }
    }
    // The string itself, to change in place.
    std::string& Edit()
    {
        if (!m_p) {
            m_p = std::make_unique<std::string>();
        }
        return *m_p;
    }

    friend bool operator==(const cCompactString& a, const cCompactString& b) { return a.str() == b.str(); }
    friend bool operator==(const cCompactString& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const cCompactString& a, const char* b) { return a.str() == b; }

private:
    static const std::string& Empty()
    {
        static const std::string s_Empty;
        return s_Empty;
    }

    std::unique_ptr<std::string> m_p;
};
