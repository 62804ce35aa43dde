/*
 * Makes the live node tree addressable by text: it resolves paths of names or class names, gives
 * the path of a node, and writes the tree as JSON or as an outline. Each step of a path is
 * searched at any depth below the node that the step before it found. Searches, texts and the
 * outline pass over a hidden node with all below it, while the JSON lists it with its flag. The
 * node pointers handed out are borrowed from the tree.
 */
#include "tools/driver/Stage.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <typeindex>
#include <unordered_map>

#include "Engine/scene/Director.h"
#include "Engine/widgets/Widget.h"

namespace driver {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;
using Nodes = std::vector<Node*>;

// Each search reads the class of every node on screen, so each class's readable name is made once.
const std::string& class_of(const Node& node) {
    // One map per thread needs no lock. References into an unordered_map survive its growth, so a
    // returned name stays valid as more classes are added.
    thread_local std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(node);
    auto known = names.find(type);
    if (known == names.end()) known = names.emplace(type, class_name(type)).first;
    return known->second;
}

std::string label_of(const Node& node) {
    return node.name().empty() ? class_of(node) : node.name();
}

std::string text_of(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->shown_text() : "";
}

std::string picture_of(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->shown_picture() : "";
}

Nodes roots() {
    // The overlay goes first, so its nodes are found before the scene's at the same depth.
    Nodes nodes{&Director::instance().overlay()};
    if (Node* const scene = Director::instance().running_scene()) nodes.push_back(scene);
    return nodes;
}

void append_children(const Node& node, Nodes& nodes) {
    for (const auto& child : node.children()) nodes.push_back(child.get());
}

// Searches the nodes and all below them, breadth first.
Nodes matches(Nodes queue, std::string_view step) {
    std::optional<std::size_t> wanted;
    if (const auto bracket = step.rfind('['); bracket != step.npos && step.ends_with(']')) {
        // In "Cell[2]" the parsed range is "2", which picks the third match, as the index counts
        // from zero. "Cell[]", "Cell[x]" and "Cell[2x]" find nothing.
        const auto [end, failure] = std::from_chars(&step[bracket + 1], &step.back(), wanted.emplace());
        if (failure != std::errc() || end != &step.back()) return {};
        step = step.substr(0, bracket);
    }
    // An empty step, as in "a//b", would otherwise match every visible node without a name.
    if (step.empty()) return {};

    Nodes found;
    // The loop goes by index because the queue grows inside it, which can invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* const node = queue[next];
        if (!node->is_visible()) continue;
        if (node->name() == step || class_of(*node) == step) found.push_back(node);
        append_children(*node, queue);
    }
    if (!wanted) return found;
    return *wanted < found.size() ? Nodes{found[*wanted]} : Nodes{};
}

Json to_json(const Node& node) {
    // Worked out in double, so that 12.34 is written as 12.3; a float result would be widened and
    // show stray digits.
    const auto rounded = [](float value) { return std::round(value * 10.0) / 10; };
    const Rect box = node.world_box();
    Json children = Json::array();
    for (const auto& child : node.children()) children.push_back(to_json(*child));
    return {{"class", class_of(node)},
            {"name", node.name()},
            {"tag", node.tag()},
            {"box",
             {rounded(box.left()), rounded(box.bottom()), rounded(box.size.width), rounded(box.size.height)}},
            {"visible", node.is_visible()},
            {"text", text_of(node)},
            {"picture", picture_of(node)},
            {"children", std::move(children)}};
}

void outline(const Node& node, std::string indent, std::string& lines) {
    if (!node.is_visible()) return;
    const std::string text = text_of(node);
    // A widget with neither name nor text gets no line, and its children move up to its
    // indentation. `indent` is a copy, so the deeper level does not reach the siblings.
    const bool is_plain_widget = dynamic_cast<const Widget*>(&node) && node.name().empty() && text.empty();
    if (!is_plain_widget) {
        lines += indent + label_of(node) + (text.empty() ? "" : " \"" + text + "\"") + "\n";
        indent += "  ";
    }
    for (const auto& child : node.children()) outline(*child, indent, lines);
}

}  // namespace

std::vector<Node*> nodes_at(std::string_view path) {
    Nodes searched = roots();
    while (true) {
        const auto slash = path.find('/');
        Nodes found = matches(std::exchange(searched, {}), path.substr(0, slash));
        if (slash == path.npos || found.empty()) return found;
        // Only the first match is followed: "A/B" finds nothing if just the second A holds a B,
        // and "A[1]/B" reaches it. The exchange above emptied the list, so the next step sees
        // these children alone.
        append_children(*found.front(), searched);
        path.remove_prefix(slash + 1);
    }
}

std::string path_of(const Node& node) {
    const Node* const parent = node.parent();
    // The topmost node is left out, so a button in MainUI in a scene gives "MainUI/button_shop".
    // No index is added, so siblings with the same label share a path.
    return parent && parent->parent() ? path_of(*parent) + "/" + label_of(node) : label_of(node);
}

std::vector<std::string> texts_below(const Node& node) {
    std::vector<std::string> texts;
    if (!node.is_visible()) return texts;
    // A node's own text comes before those of its children, which follow in order, depth first.
    if (std::string text = text_of(node); !text.empty()) texts.push_back(std::move(text));
    for (const auto& child : node.children())
        std::ranges::move(texts_below(*child), std::back_inserter(texts));
    return texts;
}

std::string stage_as_json() {
    const Director& director = Director::instance();
    if (!director.running_scene()) return "null";
    Json scene = to_json(*director.running_scene());
    // The overlay's children are listed after the scene's own, so the result is a single tree.
    for (const auto& child : director.overlay().children()) scene["children"].push_back(to_json(*child));
    // By default dump() throws on text that is not valid UTF-8; this handler puts a replacement
    // character there. The indent of -1 keeps everything on one line.
    return scene.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string stage_outline() {
    std::string lines;
    for (const Node* root : roots()) {
        // Starts at the children, so the overlay and the scene get no line of their own.
        for (const auto& child : root->children()) outline(*child, "  ", lines);
    }
    return lines;
}

}  // namespace driver
