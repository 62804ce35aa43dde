// One frame as triangles, in as few batches as the drawing order allows. It knows no renderer.
#pragma once

#include <span>
#include <vector>

#include "Engine/scene/Texture.h"

namespace engine {

enum class Blend { normal, add };

struct Flip {
    bool x = false;
    bool y = false;
};

// What a node inherits for drawing. The transform leads from its own points to the target's pixels.
struct DrawState {
    Affine transform;
    float opacity = 1;
};

// Positions are the target's pixels, from its top left corner.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class DrawList {
public:
    // Consecutive quads that one call can draw. A quad is four vertices: lower left, lower right, upper
    // right, upper left.
    struct Batch {
        std::shared_ptr<Texture> texture;  // none for plain colour
        Blend blend;
        Rect clip;
        std::size_t first_vertex;
        std::size_t vertex_count;
    };

    // Empties the list, keeping its memory. `viewport` is where the design area lies, in pixels.
    void begin(const Rect& viewport);

    // Empties it again for the same viewport.
    void restart();

    // From design points to pixels.
    const Affine& view() const { return _view; }

    void add_quad(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& box,
                  const Affine& transform, Color color, Blend blend = Blend::normal);
    void add_fill(const Rect& box, const DrawState& state, Color color);
    // Stretches the picture over `box`, as nine slices if it has them.
    void add_picture(const Picture& picture, const Rect& box, const DrawState& state, Color tint,
                     Flip flip = {}, Blend blend = Blend::normal);

    // Clips nest: what is drawn lies inside all of them.
    void push_clip(const Rect& box, const Affine& transform);
    void pop_clip() { _clips.pop_back(); }
    // Whether anything inside the box could be seen.
    bool shows(const Rect& box, const Affine& transform) const {
        return !transform.apply(box).intersection(_clips.back()).is_empty();
    }

    // The pictures drawn larger than their textures' pixels while the picture cache holds one pixel a point,
    // which have no sharper part yet (PictureCache::sharpen). A picture is shown by its sharper part where
    // it has one.
    std::span<const Picture> magnified() const { return _magnified; }

    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Batch> batches() const { return _batches; }

private:
    Affine _view;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    bool _notes_magnified = false;
    std::vector<Picture> _magnified;
};

}  // namespace engine
