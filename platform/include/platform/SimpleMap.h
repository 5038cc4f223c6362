// CSimpleMap: the ATL key/value array. Entries keep their insertion order; Add appends even when
// the key is already present, and look-ups reach the first entry of a key.
#pragma once

#include "platform/Types.h"

#include <cassert>
#include <vector>

template <typename TKey, typename TValue>
class CSimpleMap
{
public:
    int GetSize() const { return static_cast<int>(m_keys.size()); }

    BOOL Add(const TKey& key, const TValue& value)
    {
        m_keys.push_back(key);
        m_values.push_back(value);
        return TRUE;
    }

    BOOL Remove(const TKey& key)
    {
        int index = FindKey(key);
        return index >= 0 ? RemoveAt(index) : FALSE;
    }

    BOOL RemoveAt(int index)
    {
        if (index < 0 || index >= GetSize()) {
            return FALSE;
        }
        m_keys.erase(m_keys.begin() + index);
        m_values.erase(m_values.begin() + index);
        return TRUE;
    }

    void RemoveAll()
    {
        m_keys.clear();
        m_values.clear();
    }

    // Sets the value of the first entry of the key; FALSE when the key is not present.
    BOOL SetAt(const TKey& key, const TValue& value)
    {
        int index = FindKey(key);
        if (index < 0) {
            return FALSE;
        }
        m_values[static_cast<std::size_t>(index)] = value;
        return TRUE;
    }

    BOOL SetAtIndex(int index, const TKey& key, const TValue& value)
    {
        if (index < 0 || index >= GetSize()) {
            return FALSE;
        }
        m_keys[static_cast<std::size_t>(index)] = key;
        m_values[static_cast<std::size_t>(index)] = value;
        return TRUE;
    }

    // The value of the first entry of the key, or a default value.
    TValue Lookup(const TKey& key) const
    {
        int index = FindKey(key);
        return index >= 0 ? m_values[static_cast<std::size_t>(index)] : TValue();
    }

    int FindKey(const TKey& key) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    int FindVal(const TValue& value) const
    {
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            if (m_values[i] == value) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    TKey& GetKeyAt(int index)
    {
        assert(index >= 0 && index < GetSize());
        return m_keys[static_cast<std::size_t>(index)];
    }

    const TKey& GetKeyAt(int index) const
    {
        assert(index >= 0 && index < GetSize());
        return m_keys[static_cast<std::size_t>(index)];
    }

    TValue& GetValueAt(int index)
    {
        assert(index >= 0 && index < GetSize());
        return m_values[static_cast<std::size_t>(index)];
    }

    const TValue& GetValueAt(int index) const
    {
        assert(index >= 0 && index < GetSize());
        return m_values[static_cast<std::size_t>(index)];
    }

private:
    std::vector<TKey> m_keys;
    std::vector<TValue> m_values;
};
