// Which way a figure faces or walks.
#pragma once

#include "core/util/named_enum.h"

NAMED_ENUM(MoveDirection, left, right, up, down, upleft, upright, downleft, downright, none)
