#include "ui/Widget.h"

#include "shell/ScreenManager.h"
