#pragma once
// The cells of one layer of a stage: a vector of records kept in blocks of
// kBlockSize cells (one block may be shorter, the last).
//
// Blocks can be shared with an undo snapshot (Share) and taken back from
// one (Adopt). A shared block is never written: the layer copies it before
// its first write through a non-const access, so a snapshot costs only the
// blocks written after it. Copying a layer copies every cell; only Share and
// Adopt share.
//
// A reference or pointer into the layer stays good until the layer is
// resized, cleared, swapped or adopts blocks, or until its block is shared
// and then written through another access: take it again after an undo
// snapshot before writing through it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/CheckedVector.h"
#include "framework/IndexError.h"

template <class T>
class cCellLayer {
public:
    static constexpr int32_t kBlockShift = 8;
    static constexpr size_t kBlockSize = size_t(1) << kBlockShift;
    using value_type = T;
    using tBlock = std::vector<T>;
    // The blocks of a layer as a snapshot holds them.
    using tShared = std::vector<std::shared_ptr<const tBlock>>;

    cCellLayer() = default;
    explicit cCellLayer(size_t count) { resize(count); }
    cCellLayer(const cCellLayer& other) : m_Size(other.m_Size)
    {
        m_Blocks.reserve(other.m_Blocks.size());
        for (const auto& block : other.m_Blocks) {
            m_Blocks.push_back(std::make_shared<tBlock>(*block));
        }
    }
    cCellLayer& operator=(const cCellLayer& other)
    {
        if (this != &other) {
            cCellLayer copy(other);
            swap(copy);
        }
        return *this;
    }
    cCellLayer(cCellLayer&& other) noexcept { swap(other); }
    cCellLayer& operator=(cCellLayer&& other) noexcept
    {
        cCellLayer taken(std::move(other));
        swap(taken);
        return *this;
    }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

    const T& operator[](size_t i) const { return (*m_Blocks[i >> kBlockShift])[i & kMask]; }
    T& operator[](size_t i) { return Own(i >> kBlockShift)[i & kMask]; }

    // A bad index is reported (and the program closed) as cCheckedVector
    // does; the access still yields an element.
    const T& At(int32_t index) const
    {
        if (IsValidIndex(index)) {
            return (*this)[static_cast<size_t>(index)];
        }
        ReportIndexError('V', index, m_Size, sizeof(T), eIndexClose::DestroyNow);
        return empty() ? CheckedFallback<T>() : (*this)[0];
    }
    T& At(int32_t index)
    {
        if (IsValidIndex(index)) {
            return (*this)[static_cast<size_t>(index)];
        }
        ReportIndexError('V', index, m_Size, sizeof(T), eIndexClose::DestroyNow);
        return empty() ? CheckedFallback<T>() : (*this)[0];
    }
    bool IsValidIndex(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < m_Size; }
    // Calls change(cell) for the cell at i. A cell of a block that a snapshot
    // shares is changed as a copy, which takes its place only when
    // same(copy, cell) is false: a change that changes nothing copies no
    // block.
    template <class F, class S>
    void Update(size_t i, F change, S same)
    {
        if (m_Blocks[i >> kBlockShift].use_count() == 1) {
            change((*this)[i]);
            return;
        }
        const T& shared = std::as_const(*this)[i];
        T copy = shared;
        change(copy);
        if (!same(copy, shared)) {
            (*this)[i] = std::move(copy);
        }
    }

    // Frees the storage.
    void clear()
    {
        std::vector<std::shared_ptr<tBlock>>().swap(m_Blocks);
        m_Size = 0;
    }
    // Keeps the first count cells; new ones are default records.
    void resize(size_t count) { Resize(count, T()); }
    void assign(size_t count, const T& value)
    {
        clear();
        Resize(count, value);
    }
    void swap(cCellLayer& other) noexcept
    {
        m_Blocks.swap(other.m_Blocks);
        std::swap(m_Size, other.m_Size);
    }

    template <bool bConst>
    class tIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<bConst, const T*, T*>;
        using reference = std::conditional_t<bConst, const T&, T&>;
        using tLayer = std::conditional_t<bConst, const cCellLayer, cCellLayer>;

        tIterator() = default;
        tIterator(tLayer* pLayer, size_t i) : m_pLayer(pLayer), m_Index(i) {}
        reference operator*() const { return m_pLayer->Cell(m_Index); }
        pointer operator->() const { return &m_pLayer->Cell(m_Index); }
        tIterator& operator++()
        {
            ++m_Index;
            return *this;
        }
        tIterator operator++(int)
        {
            tIterator before = *this;
            ++m_Index;
            return before;
        }
        bool operator==(const tIterator& other) const { return m_Index == other.m_Index; }
        bool operator!=(const tIterator& other) const { return m_Index != other.m_Index; }

    private:
        tLayer* m_pLayer = nullptr;
        size_t m_Index = 0;
    };
    using iterator = tIterator<false>;
    using const_iterator = tIterator<true>;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_Size}; }
    // Writing through the cells: every block is the layer's own from here.
    iterator begin()
    {
        for (size_t b = 0; b < m_Blocks.size(); ++b) {
            Own(b);
        }
        return {this, 0};
    }
    iterator end() { return {this, m_Size}; }

    // Cell by cell, as the records compare.
    friend bool operator==(const cCellLayer& a, const cCellLayer& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend bool operator!=(const cCellLayer& a, const cCellLayer& b) { return !(a == b); }

    // Empties the layer and gives it the storage of count cells, to be
    // filled in index order (cFiller); a layer that has it already keeps it.
    void Reserve(size_t count)
    {
        const size_t blocks = (count + kMask) >> kBlockShift;
        if (m_Size == 0 && m_Blocks.size() == blocks && (blocks == 0 || m_Blocks.back()->capacity() >= count -
                                                                               ((blocks - 1) << kBlockShift))) {
            return;
        }
        clear();
        m_Blocks.reserve(blocks);
        for (size_t b = 0; b < blocks; ++b) {
            auto block = std::make_shared<tBlock>();
            block->reserve(std::min(kBlockSize, count - (b << kBlockShift)));
            m_Blocks.push_back(std::move(block));
        }
    }

    // Makes the layer anew with count cells, front to back, for a reader
    // that places cells mostly in index order: each cell placed after the
    // last one so far is made in its place once, as a copy of the empty
    // record that the reader then fills; the cells between are empty
    // records. A cell placed again, or before the last one, is the cell
    // already there. The cells no one placed are empty when the filler
    // finishes (at the latest when it goes).
    class cFiller {
    public:
        cFiller(cCellLayer& layer, size_t count, const T& empty) : m_Layer(layer), m_Count(count), m_Empty(empty)
        {
            m_Layer.Reserve(count);
        }
        ~cFiller() { Finish(); }
        cFiller(const cFiller&) = delete;
        cFiller& operator=(const cFiller&) = delete;

        // The cell at index, below count.
        T& Place(size_t index)
        {
            while (m_Layer.m_Size <= index) {
                AppendEmpty();
            }
            return m_Layer[index];
        }
        void Finish()
        {
            while (m_Layer.m_Size < m_Count) {
                AppendEmpty();
            }
        }

    private:
        void AppendEmpty()
        {
            m_Layer.m_Blocks[m_Layer.m_Size >> kBlockShift]->push_back(m_Empty);
            ++m_Layer.m_Size;
        }

        cCellLayer& m_Layer;
        size_t m_Count;
        const T& m_Empty;
    };

    // The blocks as they are now, shared.
    tShared Share() const { return tShared(m_Blocks.begin(), m_Blocks.end()); }
    // Calls f(block) for each block, in order.
    template <class F>
    void ForEachBlock(F f) const
    {
        for (const auto& block : m_Blocks) {
            f(static_cast<const tBlock&>(*block));
        }
    }
    // The layer as it is now, kept aside to be put back (Reinstate) if an
    // edit does not finish: the blocks are shared, nothing is copied.
    struct sKept {
        std::vector<std::shared_ptr<tBlock>> Blocks;
        size_t Size = 0;
    };
    sKept Keep() const { return {m_Blocks, m_Size}; }
    // The kept layer takes the place of this one, whatever this one's size
    // now; kept takes this one's blocks (to be let go by its owner).
    void Reinstate(sKept& kept) noexcept
    {
        m_Blocks.swap(kept.Blocks);
        std::swap(m_Size, kept.Size);
    }
    // Takes the blocks of a snapshot of a layer of this size in place of its
    // own; changed(first, last) is called for the cell range of every block
    // that was not the layer's already. False (nothing taken) for a
    // snapshot of another size.
    template <class F>
    bool Adopt(tShared blocks, F changed)
    {
        if (blocks.size() != m_Blocks.size() || (!blocks.empty() && BlockCells(blocks.size() - 1) !=
                                                                         blocks.back()->size())) {
            return false;
        }
        for (size_t b = 0; b < blocks.size(); ++b) {
            if (blocks[b].get() != m_Blocks[b].get()) {
                m_Blocks[b] = std::const_pointer_cast<tBlock>(std::move(blocks[b]));
                changed(b << kBlockShift, (b << kBlockShift) + m_Blocks[b]->size());
            }
        }
        return true;
    }

private:
    static constexpr size_t kMask = kBlockSize - 1;

    size_t BlockCells(size_t b) const { return std::min(kBlockSize, m_Size - (b << kBlockShift)); }

    // The block, copied first when a snapshot shares it.
    tBlock& Own(size_t b)
    {
        std::shared_ptr<tBlock>& block = m_Blocks[b];
        if (block.use_count() != 1) {
            block = std::make_shared<tBlock>(*block);
        }
        return *block;
    }
    // A cell without the copy: the iterators, after begin() made every
    // block the layer's own.
    const T& Cell(size_t i) const { return (*this)[i]; }
    T& Cell(size_t i) { return (*m_Blocks[i >> kBlockShift])[i & kMask]; }

    void Resize(size_t count, const T& value)
    {
        if (count < m_Size) {
            m_Blocks.resize((count + kMask) >> kBlockShift);
            m_Size = count;
            if (!m_Blocks.empty()) {
                Own(m_Blocks.size() - 1).resize(BlockCells(m_Blocks.size() - 1));
            }
            return;
        }
        while (m_Size < count) {
            if (m_Size & kMask) {
                tBlock& last = Own(m_Blocks.size() - 1);
                const size_t add = std::min(kBlockSize - last.size(), count - m_Size);
                last.resize(last.size() + add, value);
                m_Size += add;
            } else {
                const size_t add = std::min(kBlockSize, count - m_Size);
                m_Blocks.push_back(std::make_shared<tBlock>(add, value));
                m_Size += add;
            }
        }
    }

    std::vector<std::shared_ptr<tBlock>> m_Blocks;
    size_t m_Size = 0;
};
