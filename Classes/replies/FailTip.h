// How a refusal from any of the three servers is shown.
#pragma once

#include <common.pb.h>

#include "Classes/data/TipsMsg.h"

inline void show_fail_tip(const common::Fail& fail) {
    if (fail.reason() != common::Fail::no_reason) TipsMsg::instance()->show(fail.reason());
}
