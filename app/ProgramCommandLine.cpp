/*
 * Keeps one string, made on the first call, that callers change through the reference.
 */
#include "app/ProgramCommandLine.h"

CString& GetProgramCommandLine()
{
    static CString commandLine;
    return commandLine;
}
