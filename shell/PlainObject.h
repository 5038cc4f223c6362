// CPlainObject: a toolkit object that overrides nothing; the base of small records of the shell.
#pragma once

#include "ui/UiObject.h"

class CPlainObject : public CUiObject
{};
