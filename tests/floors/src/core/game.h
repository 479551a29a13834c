#pragma once
#include "state/climbs.h"
