#include "app/Main.h"
#include "shell/Host.h"
