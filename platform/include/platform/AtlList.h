// CAtlList: the ATL doubly linked list. A POSITION names a node and stays valid until that node
// is removed; GetNext and GetPrev return the element at the position and move it on.
#pragma once

#include "platform/Position.h"
#include "platform/Types.h"

#include <cassert>
#include <cstddef>

// Stores copies of elements in heap nodes linked both ways, with pointers to the first and last
// node and a running count. Insertions end in Link and removals in Unlink, which keep neighbours,
// ends and count in step. A POSITION is the node's own address seen through its base type, so
// reaching an element from it needs no search, but it dangles once the node is removed. Null means
// "no position": the ends of an empty list, or a walk that has passed the last element.
template <typename T>
class CAtlList
{
public:
    explicit CAtlList(UINT blockSize = 10) {}
    ~CAtlList() { RemoveAll(); }
    CAtlList(const CAtlList&) = delete;
    CAtlList& operator=(const CAtlList&) = delete;

    std::size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    POSITION AddHead(const T& element) { return InsertBefore(GetHeadPosition(), element); }
    POSITION AddTail(const T& element) { return InsertAfter(GetTailPosition(), element); }

    // The list must not be empty: the null position of an empty list would be dereferenced here,
    // and likewise in GetTail.
    T& GetHead() { return AsNode(GetHeadPosition())->value; }
    const T& GetHead() const { return AsNode(GetHeadPosition())->value; }
    T& GetTail() { return AsNode(GetTailPosition())->value; }
    const T& GetTail() const { return AsNode(GetTailPosition())->value; }

    T RemoveHead()
    {
        assert(m_head != nullptr);
        // Copied out first, because Unlink deletes the node that holds the value.
        T element = m_head->value;
        Unlink(m_head);
        return element;
    }

    T RemoveTail()
    {
        assert(m_tail != nullptr);
        T element = m_tail->value;
        Unlink(m_tail);
        return element;
    }

    void RemoveHeadNoReturn() { Unlink(m_head); }
    void RemoveTailNoReturn() { Unlink(m_tail); }

    void RemoveAt(POSITION position) { Unlink(AsNode(position)); }

    void RemoveAll()
    {
        // Unlink moves m_head on to the next node, so the loop ends with both ends null and the
        // count at 0.
        while (m_head != nullptr) {
            Unlink(m_head);
        }
    }

    POSITION GetHeadPosition() const { return AsPosition(m_head); }
    POSITION GetTailPosition() const { return AsPosition(m_tail); }

    // Moves the position on before returning, so the caller may remove the returned element and
    // still continue the walk. The position passed in must not be null.
    T& GetNext(POSITION& position)
    {
        Node* node = AsNode(position);
        position = AsPosition(node->next);
        return node->value;
    }

    const T& GetNext(POSITION& position) const
    {
        Node* node = AsNode(position);
        position = AsPosition(node->next);
        return node->value;
    }

    T& GetPrev(POSITION& position)
    {
        Node* node = AsNode(position);
        position = AsPosition(node->prev);
        return node->value;
    }

    const T& GetPrev(POSITION& position) const
    {
        Node* node = AsNode(position);
        position = AsPosition(node->prev);
        return node->value;
    }

    T& GetAt(POSITION position) { return AsNode(position)->value; }
    const T& GetAt(POSITION position) const { return AsNode(position)->value; }
    void SetAt(POSITION position, const T& element) { AsNode(position)->value = element; }

    POSITION InsertBefore(POSITION position, const T& element)
    {
        Node* next = AsNode(position);
        // Inserting before "no position" appends, which serves AddHead on an empty list.
        Node* node = new Node{element, next != nullptr ? next->prev : m_tail, next};
        Link(node);
        return AsPosition(node);
    }

    POSITION InsertAfter(POSITION position, const T& element)
    {
        Node* prev = AsNode(position);
        // The mirror of InsertBefore: inserting after "no position" puts the node in front of the
        // head. On an empty list both neighbours are null, so AddTail makes the node head and tail
        // at once.
        Node* node = new Node{element, prev, prev != nullptr ? prev->next : m_head};
        Link(node);
        return AsPosition(node);
    }

    // The search starts behind startAfter, so passing the last result back in finds the next
    // duplicate. Null starts at the head.
    POSITION Find(const T& element, POSITION startAfter = nullptr) const
    {
        Node* node = startAfter != nullptr ? AsNode(startAfter)->next : m_head;
        for (; node != nullptr; node = node->next) {
            if (node->value == element) {
                return AsPosition(node);
            }
        }
        return nullptr;
    }

    POSITION FindIndex(std::size_t index) const
    {
        Node* node = m_head;
        // With 3 elements, index 2 follows two links to the last node, and index 3 runs off the
        // end and gives null.
        for (std::size_t i = 0; node != nullptr && i < index; ++i) {
            node = node->next;
        }
        return AsPosition(node);
    }

private:
    // The base type lets a node's address serve as a POSITION. AsNode casts back without a check,
    // so a position must come from a list of this same type.
    struct Node : __POSITION
    {
        Node(const T& element, Node* before, Node* after) : value(element), prev(before), next(after) {}
        T value;
        Node* prev; // not owned: neighbours belong to the list
        Node* next;
    };

    static Node* AsNode(POSITION position) { return static_cast<Node*>(position); }
    static POSITION AsPosition(Node* node) { return node; }

    // Expects prev and next of the node to be set already; a missing neighbour means that the node
    // becomes that end of the list.
    void Link(Node* node)
    {
        if (node->prev != nullptr) {
            node->prev->next = node;
        } else {
            m_head = node;
        }
        if (node->next != nullptr) {
            node->next->prev = node;
        } else {
            m_tail = node;
        }
        ++m_count;
    }

    // The pointer is taken by value, so a call with m_head still deletes the right node after
    // m_head has been changed below.
    void Unlink(Node* node)
    {
        assert(node != nullptr);
        if (node->prev != nullptr) {
            node->prev->next = node->next;
        } else {
            m_head = node->next;
        }
        if (node->next != nullptr) {
            node->next->prev = node->prev;
        } else {
            m_tail = node->prev;
        }
        --m_count;
        delete node;
    }

    Node* m_head = nullptr; // owned, with every node after it
    Node* m_tail = nullptr; // not owned
    std::size_t m_count = 0;
};
