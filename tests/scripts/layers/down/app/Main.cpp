#include "shell/Host.h"
