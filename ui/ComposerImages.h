// The two image tables of the composer: stickers and page backgrounds, numbered from 1 as the
// pickers hand them back. A sticker has a thumbnail (shown in the picker) and the picture placed
// on the page; a background has a thumbnail and three page pictures (top, middle, bottom), which
// the compose text area draws in this order.
#pragma once

inline constexpr int kStickerCount = 83;
inline constexpr int kBackgroundCount = 31;

inline constexpr int kImageFirstStickerThumbnail = 838;
inline constexpr int kImageFirstStickerPage = 839;
inline constexpr int kImageFirstBackgroundThumbnail = 399;
inline constexpr int kImageFirstBackgroundPage = 400;

// Sticker n (1 to kStickerCount).
constexpr int GetStickerThumbnailId(int number)
{
    return kImageFirstStickerThumbnail + 2 * (number - 1);
}
constexpr int GetStickerPageId(int number)
{
    return kImageFirstStickerPage + 2 * (number - 1);
}

// Background n (1 to kBackgroundCount); part 0 top, 1 middle, 2 bottom.
constexpr int GetBackgroundThumbnailId(int number)
{
    return kImageFirstBackgroundThumbnail + 4 * (number - 1);
}
constexpr int GetBackgroundPageId(int number, int part)
{
    return kImageFirstBackgroundPage + 4 * (number - 1) + part;
}
