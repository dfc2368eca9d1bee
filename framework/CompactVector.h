/*
 * Keeps a cCheckedVector behind one owning pointer that stays null until something needs storage.
 * Reading members treat null as a size of 0, growing ones go through Storage(), which creates the
 * vector on demand. Iterators are plain element pointers, so insert and erase turn them into
 * positions and hand back fresh ones. A vector can also be empty with storage still held, for
 * instance after erasing its last element, so emptiness is judged by size and not by the pointer.
 */
#pragma once
// A vector that takes one pointer while it is empty: for lists that most
// records leave empty (the conditions and flows of the cells of a stage, of
// which a large stage holds three quarters of a million). Copies are deep.
// Element access is checked as cCheckedVector's is.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/CheckedVector.h"

template <class T>
class cCompactVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    cCompactVector() = default;
    explicit cCompactVector(size_t count) { resize(count); }
    // Assignment reads m_p, which its default initializer has already made null by then.
    cCompactVector(const cCompactVector& other) { *this = other; }
    cCompactVector(cCompactVector&&) noexcept = default;
    cCompactVector& operator=(const cCompactVector& other)
    {
        if (this != &other) {
            // An empty source drops this object's storage too, so a copy of an empty vector is
            // back to one null pointer.
            m_p = other.empty() ? nullptr : std::make_unique<cCheckedVector<T>>(*other.m_p);
        }
        return *this;
    }
    cCompactVector& operator=(cCompactVector&&) noexcept = default;

    size_t size() const { return m_p ? m_p->size() : 0; }
    bool empty() const { return size() == 0; }
    // Frees the storage rather than keeping its capacity; pointers to elements end here.
    void clear() { m_p.reset(); }

    T* begin() { return m_p ? m_p->data() : nullptr; }
    // Without storage this is null plus 0, equal to begin(), so loops over an empty vector run
    // zero times.
    T* end() { return begin() + size(); }
    const T* begin() const { return m_p ? m_p->data() : nullptr; }
    const T* end() const { return begin() + size(); }

    // Unlike At, this and front and back go straight through the pointer: there must be storage
    // and a valid element.
    T& operator[](size_t i) { return (*m_p)[i]; }
    const T& operator[](size_t i) const { return (*m_p)[i]; }
    T& front() { return (*m_p).front(); }
    T& back() { return (*m_p).back(); }
    const T& front() const { return (*m_p).front(); }
    const T& back() const { return (*m_p).back(); }

    // Creates storage even for a bad index, so that cCheckedVector does the reporting and picks
    // the substitute element.
    T& At(int32_t index) { return Storage().At(index); }
    // A const object can't create storage, so the shared empty vector reports the bad index in its
    // place.
    const T& At(int32_t index) const { return m_p ? std::as_const(*m_p).At(index) : s_Empty.At(index); }
    bool IsValidIndex(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < size(); }

    void push_back(const T& value) { Storage().push_back(value); }
    void push_back(T&& value) { Storage().push_back(std::move(value)); }
    template <class... A> T& emplace_back(A&&... args) { return Storage().emplace_back(std::forward<A>(args)...); }
    void resize(size_t count)
    {
        if (count == 0) {
            clear();
        } else {
            Storage().resize(count);
        }
    }
    void resize(size_t count, const T& value)
    {
        if (count == 0) {
            clear();
        } else {
            Storage().resize(count, value);
        }
    }
    void assign(size_t count, const T& value)
    {
        clear();
        resize(count, value);
    }
    T* insert(const T* pos, const T& value)
    {
        // The position is taken before Storage() and the insertion, either of which can change
        // what begin() returns. In an empty vector without storage pos is null and gives 0.
        const size_t i = Index(pos);
        auto& items = Storage();
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), value);
        // Growing may have moved the elements, so the result is rebuilt from the position.
        return items.data() + i;
    }
    template <class It>
    T* insert(const T* pos, It first, It last)
    {
        const size_t i = Index(pos);
        // Inserting nothing must not allocate storage.
        if (first == last) {
            return begin() + i;
        }
        auto& items = Storage();
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), first, last);
        return items.data() + i;
    }
    T* erase(const T* pos)
    {
        // pos must point at an existing element, which also guarantees that m_p is set.
        const size_t i = Index(pos);
        m_p->erase(m_p->begin() + static_cast<std::ptrdiff_t>(i));
        return begin() + i;
    }
    T* erase(const T* first, const T* last)
    {
        const size_t i = Index(first);
        // An empty range is legal without storage, where m_p must not be followed.
        if (first != last) {
            m_p->erase(m_p->begin() + static_cast<std::ptrdiff_t>(i),
                       m_p->begin() + static_cast<std::ptrdiff_t>(Index(last)));
        }
        return begin() + i;
    }
    // Only the pointers change hands; elements stay where they are and pointers to them remain
    // valid.
    void swap(cCompactVector& other) noexcept { m_p.swap(other.m_p); }

private:
    cCheckedVector<T>& Storage()
    {
        if (!m_p) {
            m_p = std::make_unique<cCheckedVector<T>>();
        }
        return *m_p;
    }
    size_t Index(const T* pos) const { return static_cast<size_t>(pos - begin()); }

    static inline const cCheckedVector<T> s_Empty{};
    std::unique_ptr<cCheckedVector<T>> m_p;
};
