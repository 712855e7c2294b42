// The kit fixtures live in tests/support/kit_fixture.h; this name still leads there.
#pragma once

#include "tests/support/kit_fixture.h"
