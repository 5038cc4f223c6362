#include "service/api/Request.h"
#include "ui/Widget.h"
#include <vector>
