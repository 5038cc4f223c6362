// IImageSource: where the toolkit's own pictures come from (the title bar, the tab bar, the
// message boxes and popup backgrounds), by the image id of the program's image resource file.
// The shell's image resource store is the program's source; the shell installs it at start-up
// (shell/ShellHost.h). With none installed GetImageSource is null and those pictures are left
// out. The images belong to the source.
#pragma once

#include "platform/Types.h"

class CImage;

// The colour that asks for an image undecoded: the image holds the encoded bytes.
inline constexpr COLORREF kUndecodedColor = 0xFFFFFFFFu;

class IImageSource
{
public:
    IImageSource() = default;
    IImageSource(const IImageSource&) = delete;
    IImageSource& operator=(const IImageSource&) = delete;
    virtual ~IImageSource() = default;

    // The image of that id drawn on that colour (or undecoded for kUndecodedColor), or null.
    virtual CImage* GetImage(int id, COLORREF color) = 0;
};

// The installed source, or null. Safe from any thread once installed at start-up.
IImageSource* GetImageSource();
// Null uninstalls.
void SetImageSource(IImageSource* source);

// GetImageSource()->GetImage, or null without a source.
CImage* GetSourceImage(int id, COLORREF color);
