// CTypedOpening: what a screen is opened with, as a small struct declared beside the screen's
// factory. The factory takes the struct by value and the screen keeps its own copy from the start,
// so the opener hands the navigation manager no argument for it and the screen casts none.
//
// The screen's first OnArgs is its opening: TakeOpening gives the struct then, and null on every
// later OnArgs (the screen shown again, or given what a child screen hands back).
//
// The opening of a screen that is opened for its result names every result the screen can hand
// back, so that its opener cannot forget one (CScreenResults::OpenForResult, ScreenResults.h):
//
//   struct SAlbumFolderOpening
//   {
//       ...
//       using TResults = SResultList<SAlbumFolderChosen, SAlbumFolderLeft>;
//   };
#pragma once

#include <utility>

// The results a screen hands back, as its opening names them.
template <class... TResult>
struct SResultList
{};

template <class TOpening>
class CTypedOpening
{
public:
    explicit CTypedOpening(TOpening opening) : m_opening(std::move(opening)) {}

    const TOpening& GetOpening() const { return m_opening; }

protected:
    const TOpening* TakeOpening()
    {
        if (m_taken) {
            return nullptr;
        }
        m_taken = true;
        return &m_opening;
    }

private:
    TOpening m_opening;
    bool m_taken = false;
};
