/*
 * Keeps a list of the living records and writes a noted call into each of them, so that taking
 * calls from one record leaves the others as they were.
 */
#include "Platform/CallRecord.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

std::vector<CallRecord*>& records() {
    static std::vector<CallRecord*> all;
    return all;
}

}  // namespace

CallRecord::CallRecord() {
    records().push_back(this);
}

CallRecord::~CallRecord() {
    std::erase(records(), this);
}

std::vector<std::string> CallRecord::take(std::string_view prefix) {
    const auto is_wanted = [prefix](const std::string& call) { return call.starts_with(prefix); };
    std::vector<std::string> taken;
    // Copied before the erasure, in call order; an empty prefix matches every call.
    std::ranges::copy_if(_calls, std::back_inserter(taken), is_wanted);
    std::erase_if(_calls, is_wanted);
    return taken;
}

void CallRecord::_add(const std::string& call) {
    for (CallRecord* record : records()) record->_calls.push_back(call);
}

}  // namespace platform
