#include "ui/Widget.h"
#include "screens/home/Home.h"
