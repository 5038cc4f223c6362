// This platform's own addition to the Imaging API: what a thread's picture decodings are for, and
// how whoever asked for them withdraws them.
//
// A JPEG decoding checks, at each row it reads and each scan it takes in, whether it was withdrawn;
// a withdrawn one stops there and gives back its memory at once, and the call that ran it fails as
// for a damaged picture.
//
// A progressive (or otherwise multi-scan) JPEG holds the coefficients of its whole picture while it
// is decoded (32 MB for a photo of 3800 x 2800). Such decodings take turns: one holds its buffer at
// a time in the process, the others wait for their turn before they take theirs. A decoding of a
// picture the member is to be shown (EDecodeUrgency::Shown) goes before every decoding made ahead
// (EDecodeUrgency::Ahead, such as the thumbnails of a folder), and one made ahead that holds the
// turn when a shown one asks for it gives way at its next row or scan: it lets its buffer go and
// starts again, waiting for its turn, after the shown one. A withdrawn decoding waiting for its turn
// leaves the queue at once.
//
// A thread says what its decodings are with a CImageDecodeScope: while the scope lives, every
// decoding the thread runs has the scope's urgency and stops when the scope's withdrawal is
// withdrawn. Without a scope a decoding is one to be shown, and nothing withdraws it.
#pragma once

#include <atomic>

namespace platform {

enum class EDecodeUrgency
{
    Shown, // the member waits to see the picture
    Ahead, // made before the member asks for it (thumbnails): gives way to a shown one
};

class CDecodeWithdrawal
{
public:
    CDecodeWithdrawal() = default;
    CDecodeWithdrawal(const CDecodeWithdrawal&) = delete;
    CDecodeWithdrawal& operator=(const CDecodeWithdrawal&) = delete;

    // Any thread: the decodings under this withdrawal stop at their next row or scan, or leave the
    // queue of their turns, and those started later stop at once. It cannot be taken back.
    void Withdraw();
    bool IsWithdrawn() const { return m_withdrawn.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_withdrawn{false};
};

class CImageDecodeScope
{
public:
    // The withdrawal is not owned and must outlive the scope; null: nothing withdraws the
    // decodings. Scopes nest: the previous one holds again when this one ends.
    CImageDecodeScope(EDecodeUrgency urgency, const CDecodeWithdrawal* withdrawal);
    ~CImageDecodeScope();
    CImageDecodeScope(const CImageDecodeScope&) = delete;
    CImageDecodeScope& operator=(const CImageDecodeScope&) = delete;

    // Of the calling thread's innermost scope; Shown and null without one.
    static EDecodeUrgency GetUrgency();
    static const CDecodeWithdrawal* GetWithdrawal();

private:
    EDecodeUrgency m_urgency;
    const CDecodeWithdrawal* m_withdrawal; // not owned
    CImageDecodeScope* m_previous;         // not owned: the scope this one hides, null when none
};

} // namespace platform
