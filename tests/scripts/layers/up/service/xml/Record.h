#pragma once

#include "service/api/ApiRecord.h"
