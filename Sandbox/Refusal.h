// How a rule says no. The refusal unwinds the request, undoes its changes and reaches the client as a Fail.
#pragma once

#include <common.pb.h>

namespace sandbox {

using common::Fail;
using Reason = Fail::Reason;

struct Refusal {
    Reason reason;
};

[[noreturn]] inline void refuse(Reason reason) {
    throw Refusal{reason};
}

// The protocol has few reasons: most refusals are of what the client's own checks never let through.
inline void require(bool condition, Reason reason = Fail::no_reason) {
    if (!condition) refuse(reason);
}

// The result of a lookup that has to succeed.
template <class T>
T& required(T* found) {
    require(found != nullptr);
    return *found;
}

}  // namespace sandbox
