/*
 * Looks an image up in the shared store and yields null while there is no store.
 */
#include "ui/ResourceImage.h"

#include "shell/ImageResourceStore.h"

// The colour reaches the store unchanged, so both constants must be equal.
static_assert(kRawImageColor == kUndecodedColor);

CImage* GetResourceImage(int id, COLORREF color)
{
    CImageResourceStore* store = CImageResourceStore::GetInstance();
    return store != nullptr ? store->GetImage(id, color) : nullptr;
}
