/*
 * Creates a folder path one level at a time.
 */
#include "ui/FolderMaking.h"

#include "platform/File.h"

void CreateFolderPath(const CString& folder)
{
    // Starting at 1 skips a leading backslash: \A\B\C makes \A, then \A\B, and the full path last.
    for (int next = folder.Find(u'\\', 1); next > 0; next = folder.Find(u'\\', next + 1)) {
        CreateDirectoryW(folder.Left(next).GetString(), nullptr);
    }
    CreateDirectoryW(folder.GetString(), nullptr);
}
