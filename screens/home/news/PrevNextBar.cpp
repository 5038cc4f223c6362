/*
 * Builds a bar from two picture buttons that are its own members, one at each end.
 */
#include "screens/home/news/PrevNextBar.h"

#include "ui/ImageSource.h"

bool CPrevNextBar::Setup(int id, const RECT& rect, int buttonWidth, int buttonHeight, const SImages& images)
{
    CreateFromRect(id, &rect);
    m_previous.SetImages(GetSourceImage(images.previousNormal, kUndecodedColor),
                         GetSourceImage(images.previousPressed, kUndecodedColor), nullptr, nullptr);
    m_previous.Create(kPreviousId, 0, 0, buttonWidth, buttonHeight);
    AddChild(&m_previous);
    m_next.SetImages(GetSourceImage(images.nextNormal, kUndecodedColor),
                     GetSourceImage(images.nextPressed, kUndecodedColor), nullptr, nullptr);
    m_next.SetAlignment(2);
    // The bar must have its size by now: in a bar 480 wide, a button of 100 starts at 380.
    m_next.Create(kNextId, GetWidth() - buttonWidth, 0, buttonWidth, buttonHeight);
    AddChild(&m_next);
    return true;
}
