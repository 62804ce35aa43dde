// A screen that cannot be built is given up, with a line in the log, and the game goes on.
#pragma once

#include <stdexcept>

#include "Engine/io/Log.h"

namespace engine {

// Thrown for a layout that cannot be loaded or lacks a widget. The text names the file and the widget.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine calls into the game through this. Tells whether the work ran to its end.
template <class Work>
bool contain_failure(Work&& work) {
    try {
        work();
        return true;
    } catch (const BuildError& failure) {
        log::error(failure.what());
        return false;
    }
}

}  // namespace engine
