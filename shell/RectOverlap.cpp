#include "shell/RectOverlap.h"

namespace {

// Whether the span [firstA, lastA] meets [firstB, lastB], ends included.
bool SpansMeet(LONG firstA, LONG lastA, LONG firstB, LONG lastB)
{
    const bool firstInside = firstA >= firstB && firstA <= lastB;
    const bool lastInside = lastA >= firstB && lastA <= lastB;
    const bool encloses = firstA < firstB && lastA > lastB;
    return firstInside || lastInside || encloses;
}

} // namespace

bool RectsOverlap(const RECT* a, const RECT* b)
{
    return SpansMeet(a->top, a->bottom, b->top, b->bottom) && SpansMeet(a->left, a->right, b->left, b->right);
}
