// Where the encoded bytes of a picture come from: the program's own image resource file, whose
// pictures its build wrote, or anywhere else (the service, files, the camera). Outside pictures
// are decoded with every check of their format; the program's own skip a PNG's zlib stream
// checksum over the inflated rows (platform::CreateResourceImageFromBuffer).
#pragma once

enum class EPictureOrigin
{
    Outside,
    ProgramResource,
};
