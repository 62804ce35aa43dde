// The hub of a role with every gate open, as it stands after signing in.
#include "tools/bench/BenchScene.h"

namespace {

const bench::BenchScene hub("hub", {.times_bare = 1.25, .own_work_ms = 0.5}, nullptr);

}  // namespace
