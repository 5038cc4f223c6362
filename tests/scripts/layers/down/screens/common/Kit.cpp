#include "screens/common/AnswerPolicy.h"
#include "shell/ScreenManager.h"
