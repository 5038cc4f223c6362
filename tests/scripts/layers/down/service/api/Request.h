#pragma once

#include "service/http/HttpRequest.h"
#include "service/xml/Record.h"
