// The baked tables, for the tests that hold the sample content to its rules.
#pragma once

#include "Sandbox/Tables.h"
#include "tools/support/BakedAssets.h"

inline const sandbox::Tables& tables() {
    static const sandbox::Tables result(baked_asset("data/MetaData"));
    return result;
}
