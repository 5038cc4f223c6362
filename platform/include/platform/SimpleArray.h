// CSimpleArray: the growable array of the ATL templates. Indices are ints; an index outside the
// array is a programmer error (checked in debug builds).
#pragma once

#include "platform/Types.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

// Keeps its items in order in a std::vector and puts an int-indexed, BOOL-returning interface over
// it. Removal by value goes through Find and then RemoveAt, so T needs operator==. RemoveAt and
// SetAtIndex answer a bad index with FALSE, while operator[] only asserts.
template <typename T>
class CSimpleArray
{
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }

    BOOL Add(const T& item)
    {
        m_items.push_back(item);
        return TRUE;
    }

    BOOL Add(T&& item)
    {
        m_items.push_back(std::move(item));
        return TRUE;
    }

    // Takes out the first equal item only: from {5, 7, 5}, Remove(5) leaves {7, 5}.
    BOOL Remove(const T& item)
    {
        int index = Find(item);
        return index >= 0 ? RemoveAt(index) : FALSE;
    }

    BOOL RemoveAt(int index)
    {
        if (index < 0 || index >= GetSize()) {
            return FALSE;
        }
        // Later items move down one, so a forward loop must not advance after a removal.
        m_items.erase(m_items.begin() + index);
        return TRUE;
    }

    void RemoveAll() { m_items.clear(); }

    BOOL SetAtIndex(int index, const T& item)
    {
        if (index < 0 || index >= GetSize()) {
            return FALSE;
        }
        m_items[static_cast<std::size_t>(index)] = item;
        return TRUE;
    }

    int Find(const T& item) const
    {
        auto found = std::find(m_items.begin(), m_items.end(), item);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }

    T& operator[](int index)
    {
        assert(index >= 0 && index < GetSize());
        return m_items[static_cast<std::size_t>(index)];
    }

    const T& operator[](int index) const
    {
        assert(index >= 0 && index < GetSize());
        return m_items[static_cast<std::size_t>(index)];
    }

    // The pointer is valid only until an Add reallocates the vector.
    T* GetData() { return m_items.data(); }
    const T* GetData() const { return m_items.data(); }

private:
    std::vector<T> m_items;
};
