#include "screens/home/login/StartScreen.h"
#include "screens/home/HomeOpenings.h"
