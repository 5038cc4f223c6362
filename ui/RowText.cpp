/*
 * Finds fonts by height, prepares row labels, and measures or scales source images for the list
 * rows. Absent input leads to an empty result: a null font, a 0 x 0 size or an emptied
 * destination. Row layout can therefore add up image widths without checking for a missing picture
 * first.
 */
#include "ui/RowText.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/TextStyle.h"

HFONT GetRowFont(int height)
{
    CFontTable* fonts = CFontTable::GetInstance();
    if (fonts == nullptr) {
        return nullptr;
    }
    switch (height) {
    case 18:
        return fonts->GetFont18();
    case 20:
        return fonts->GetFont20();
    case 22:
        return fonts->GetFont22();
    case 24:
        return fonts->GetFont24();
    case 26:
        return fonts->GetFont26();
    case 28:
        return fonts->GetFont28();
    case 32:
        return fonts->GetFont32();
    // A new height needs its own case above; 30, for example, yields null.
    default:
        return nullptr;
    }
}

void SetUpRowLabel(CLabel& label, CTextStyle& style, HFONT font, COLORREF color, UINT format, int ellipsis,
                   int lineSpacing, const CString& text)
{
    style.Set(color, format, ellipsis != 0, lineSpacing);
    style.m_transparent = 1;
    label.m_font = font;
    label.m_textColor = color;
    label.m_format = format;
    label.m_transparent = 1;
    label.m_text = text;
    label.SetTextStyle(&style);
}

SIZE GetImageSize(CImage* image)
{
    SIZE size{};
    if (image != nullptr) {
        image->GetSize(&size);
    }
    return size;
}

void ScaleSourceImage(int id, CImage* destination, int width, int height)
{
    CImage* source = GetSourceImage(id, 0);
    if (source == nullptr || width < 1 || height < 1) {
        // Releasing here keeps a picture from an earlier call from staying in the destination.
        destination->Release();
        return;
    }
    source->ScaleTo(destination, width, height);
}
