// CAtlMap: the ATL hash map. Keys are hashed with the traits class (CElementTraits by default:
// std::hash for numbers and pointers, CStringElementTraits for CString). The bin count and load
// factors of the constructor are kept for the interface; the table grows as it fills.
#pragma once

#include "platform/CString.h"
#include "platform/Position.h"
#include "platform/Types.h"

#include <cstddef>
#include <functional>
#include <vector>

// Maps keys to values with a table of bins, each the head of a singly linked chain of
// heap-allocated pairs. The traits supply hash and equality; a pair stores its full hash, which
// picks its bin, lets searches skip most key comparisons and spares rehashing the key when the
// table grows. Lookups go through FindPair, and insertions through GetOrAdd, which may enlarge the
// table first. A POSITION is the address of a pair, so it survives growth, but growth changes the
// order in which a walk meets the pairs.
template <typename T>
struct CElementTraits
{
    static std::size_t Hash(const T& key) { return std::hash<T>()(key); }
    static bool CompareElements(const T& a, const T& b) { return a == b; }
};

template <>
struct CElementTraits<CString> : CStringElementTraits
{};

template <typename K, typename V, typename KTraits = CElementTraits<K>>
class CAtlMap
{
public:
    class CPair : public __POSITION
    {
    public:
        CPair(const K& key, std::size_t hash) : m_key(key), m_hash(hash) {}
        // Const because the bin follows from the key: a changed key would leave the pair in a
        // chain where it is not looked for.
        const K m_key;
        V m_value{};

    private:
        friend class CAtlMap;
        std::size_t m_hash;
        CPair* m_nextInBin = nullptr; // not owned: the bins own the pairs
    };

    // A bin count of 0 is replaced by 17, since the hash is taken modulo the number of bins.
    explicit CAtlMap(UINT bins = 17, float optimalLoad = 0.75f, float lowLoad = 0.25f, float highLoad = 2.25f,
                     UINT blockSize = 10)
        : m_bins(bins > 0 ? bins : 17, nullptr)
    {}
    ~CAtlMap() { RemoveAll(); }
    CAtlMap(const CAtlMap&) = delete;
    CAtlMap& operator=(const CAtlMap&) = delete;

    std::size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // Leaves value untouched when the key is absent.
    bool Lookup(const K& key, V& value) const
    {
        const CPair* pair = Lookup(key);
        if (pair == nullptr) {
            return false;
        }
        value = pair->m_value;
        return true;
    }

    const CPair* Lookup(const K& key) const { return FindPair(key, KTraits::Hash(key)); }
    CPair* Lookup(const K& key) { return FindPair(key, KTraits::Hash(key)); }

    POSITION SetAt(const K& key, const V& value)
    {
        CPair* pair = GetOrAdd(key);
        pair->m_value = value;
        return pair;
    }

    // A missing key is added with a value-initialised value, so even reading through this operator
    // can enlarge the map; Lookup does not add.
    V& operator[](const K& key) { return GetOrAdd(key)->m_value; }

    bool RemoveKey(const K& key)
    {
        const std::size_t hash = KTraits::Hash(key);
        // link points at whatever refers to the current pair, the bin slot or the previous pair's
        // m_nextInBin, so the first pair of a chain needs no special case when it is cut out.
        CPair** link = &m_bins[hash % m_bins.size()];
        for (CPair* pair = *link; pair != nullptr; link = &pair->m_nextInBin, pair = *link) {
            if (pair->m_hash == hash && KTraits::CompareElements(pair->m_key, key)) {
                *link = pair->m_nextInBin;
                delete pair;
                --m_count;
                return true;
            }
        }
        return false;
    }

    void RemoveAll()
    {
        // The reference lets the inner loop leave each bin slot null, so the map can be filled
        // again with the bins it has.
        for (CPair*& bin : m_bins) {
            while (bin != nullptr) {
                CPair* next = bin->m_nextInBin;
                delete bin;
                bin = next;
            }
        }
        m_count = 0;
    }

    // The key passed on lives inside the pair being removed; RemoveKey does not read it again
    // after the delete.
    void RemoveAtPos(POSITION position) { RemoveKey(static_cast<CPair*>(position)->m_key); }

    POSITION GetStartPosition() const { return FirstFrom(0); }

    void GetNextAssoc(POSITION& position, K& key, V& value) const
    {
        const CPair* pair = static_cast<const CPair*>(position);
        key = pair->m_key;
        value = pair->m_value;
        position = Next(pair);
    }

    // The position has moved on before the pair is returned, so that pair may be removed during a
    // walk. The position must not be null.
    const CPair* GetNext(POSITION& position) const
    {
        const CPair* pair = static_cast<const CPair*>(position);
        position = Next(pair);
        return pair;
    }

    const K& GetKeyAt(POSITION position) const { return static_cast<CPair*>(position)->m_key; }
    V& GetValueAt(POSITION position) { return static_cast<CPair*>(position)->m_value; }

private:
    CPair* FindPair(const K& key, std::size_t hash) const
    {
        for (CPair* pair = m_bins[hash % m_bins.size()]; pair != nullptr; pair = pair->m_nextInBin) {
            if (pair->m_hash == hash && KTraits::CompareElements(pair->m_key, key)) {
                return pair;
            }
        }
        return nullptr;
    }

    CPair* GetOrAdd(const K& key)
    {
        const std::size_t hash = KTraits::Hash(key);
        if (CPair* pair = FindPair(key, hash)) {
            return pair;
        }
        // Allows two pairs per bin on average: with 17 bins the 35th pair triggers growth to 35
        // bins. This must come before the bin is chosen below, as the modulus changes.
        if (m_count + 1 > m_bins.size() * 2) {
            Rehash(m_bins.size() * 2 + 1);
        }
        auto* pair = new CPair(key, hash);
        CPair*& bin = m_bins[hash % m_bins.size()];
        pair->m_nextInBin = bin;
        bin = pair;
        ++m_count;
        return pair;
    }

    void Rehash(std::size_t binCount)
    {
        // The new table is allocated before any pair is relinked, so a failed allocation leaves
        // the map as it was. The pairs themselves stay where they are in memory.
        std::vector<CPair*> bins(binCount, nullptr);
        for (CPair* bin : m_bins) {
            while (bin != nullptr) {
                CPair* next = bin->m_nextInBin;
                CPair*& target = bins[bin->m_hash % binCount];
                bin->m_nextInBin = target;
                target = bin;
                bin = next;
            }
        }
        m_bins.swap(bins);
    }

    POSITION FirstFrom(std::size_t bin) const
    {
        for (; bin < m_bins.size(); ++bin) {
            if (m_bins[bin] != nullptr) {
                return m_bins[bin];
            }
        }
        return nullptr;
    }

    POSITION Next(const CPair* pair) const
    {
        if (pair->m_nextInBin != nullptr) {
            return pair->m_nextInBin;
        }
        // At the end of a chain the walk resumes at the bin after the pair's own, found again from
        // the stored hash.
        return FirstFrom(pair->m_hash % m_bins.size() + 1);
    }

    std::vector<CPair*> m_bins; // each bin owns its chain of pairs
    std::size_t m_count = 0;
};
