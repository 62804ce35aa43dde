// Looks at what is on stage: the running scene and the overlay above it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"

namespace driver {

// A path is class or widget names joined by "/", each the nearest visible match below the one before;
// "name[2]" is the third match. Gives every match of the last step, nearest first.
std::vector<engine::Node*> nodes_at(std::string_view path);

// The names that lead to a node, for messages.
std::string path_of(const engine::Node& node);

// Every visible text at and below a node, in the order of the tree.
std::vector<std::string> texts_below(const engine::Node& node);

// One line of JSON. What the overlay holds is listed last among the scene's children.
std::string stage_as_json();

// The visible nodes that have a name, a text or a class of the game, one a line, for a person to read.
std::string stage_outline();

}  // namespace driver
