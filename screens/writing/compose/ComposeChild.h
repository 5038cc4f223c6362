// EComposeChild: the child screen a composer screen opened last, kept while the child is open and
// after it returns: it says how the child's result is read. The view screen uses every code; the
// photo decoration screen only the sticker picker's.
#pragma once

enum EComposeChild
{
    COMPOSE_CHILD_NONE = 0,
    COMPOSE_CHILD_BACKGROUND = 5,
    COMPOSE_CHILD_ALBUM = 6,
    COMPOSE_CHILD_STICKER = 7,
    COMPOSE_CHILD_WRITE = 8,
};
