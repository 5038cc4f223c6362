#include "screens/home/login/StartScreen.h"
