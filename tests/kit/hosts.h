// The kit hosts live in tests/support/kit_hosts.h; this name still leads there.
#pragma once

#include "tests/support/kit_hosts.h"
