// CAtlArray: the ATL array with size_t indices.
#pragma once

#include "platform/Types.h"

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

// Keeps a growable array in a std::vector behind the ATL method names. The elements sit in one
// block, so a call that makes the array grow can move them, and references from GetAt or a pointer
// from GetData must then be fetched again. Index rules are held by assert, which a build with
// NDEBUG leaves out, so callers have to keep their indices in range themselves.
template <typename T>
class CAtlArray
{
public:
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    std::size_t Add(const T& item)
    {
        m_items.push_back(item);
        return m_items.size() - 1;
    }

    std::size_t Add(T&& item)
    {
        m_items.push_back(std::move(item));
        return m_items.size() - 1;
    }

    std::size_t Add()
    {
        m_items.emplace_back();
        return m_items.size() - 1;
    }

    // Returns the index of the first appended element: appending 2 elements to an array of 3
    // returns 3. If other is empty, the result is the unchanged count, an index where no element
    // exists.
    std::size_t Append(const CAtlArray& other)
    {
        const std::size_t first = m_items.size();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }

    void Copy(const CAtlArray& other) { m_items = other.m_items; }

    bool SetCount(std::size_t count, int growBy = -1)
    {
        m_items.resize(count);
        return true;
    }

    void SetAt(std::size_t index, const T& item)
    {
        assert(index < m_items.size());
        m_items[index] = item;
    }

    void SetAtGrow(std::size_t index, const T& item)
    {
        // Index 5 in an array of 2 raises the count to 6, and elements 2 to 4 are
        // value-initialised.
        if (index >= m_items.size()) {
            m_items.resize(index + 1);
        }
        m_items[index] = item;
    }

    void InsertAt(std::size_t index, const T& item, std::size_t count = 1)
    {
        // An index equal to the count is allowed and appends.
        assert(index <= m_items.size());
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), count, item);
    }

    void RemoveAt(std::size_t index, std::size_t count = 1)
    {
        // RemoveAt(1, 2) on five elements keeps the old 0, 3 and 4, the last two moving down to 1
        // and 2.
        assert(index + count <= m_items.size());
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index),
                      m_items.begin() + static_cast<std::ptrdiff_t>(index + count));
    }

    void RemoveAll() { m_items.clear(); }

    T& GetAt(std::size_t index)
    {
        assert(index < m_items.size());
        return m_items[index];
    }

    const T& GetAt(std::size_t index) const
    {
        assert(index < m_items.size());
        return m_items[index];
    }

    T& operator[](std::size_t index) { return GetAt(index); }
    const T& operator[](std::size_t index) const { return GetAt(index); }

    T* GetData() { return m_items.data(); }
    const T* GetData() const { return m_items.data(); }

private:
    std::vector<T> m_items;
};
