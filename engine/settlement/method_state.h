#pragma once

// States of the load-settlement methods kept between their calls.
#include "rock_state.h"
#include "tz_state.h"
