#pragma once

#include "service/xml/Record.h"
  #  include "shell/Settings.h"
