/*
 * Turns fills and pictures into quads of four vertices, in drawing order, and gathers neighbouring
 * quads that share texture, blend and clip into batches. begin() sets the view and the outermost
 * clip, so it must come before anything is added; restart() empties the list but keeps both, for a
 * second pass over the same frame. Pictures are first swapped for a sharper part if the cache has
 * one, then flipped and sliced, and end in add_quad() as fills do.
 */
#include "Engine/scene/DrawList.h"

#include <array>

#include "Engine/scene/PictureCache.h"

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

// Where a length is cut into border, middle and border. The borders shrink if they do not fit.
Cuts cuts(float start, float length, float first, float last) {
    // Borders of 10 and 30 in a length of 20 give a fit of 0.5: the cuts fall at 0, 5, 5 and 20,
    // so the middle is empty and no cut passes the next.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {start, start + first * fit, start + length - last * fit, start + length};
}

}  // namespace

namespace {

// How many pixels of the target one pixel of the picture's texture spans, along the side where it spans
// fewer. The borders of a nine-slice keep their size as the picture is stretched, so only its transform
// enlarges them.
float drawn_scale(const Picture& picture, const Rect& box, const Affine& transform) {
    const Size drawn = picture.slice == Insets{} ? box.size : picture.size;
    // The length of the transformed axis, so that rotation and mirroring do not change the scale.
    const float across = std::hypot(transform.a, transform.b) * drawn.width;
    const float up = std::hypot(transform.c, transform.d) * drawn.height;
    const Bitmap& pixels = picture.texture->bitmap;
    return std::min(across / (picture.uv.size.width * static_cast<float>(pixels.width)),
                    up / (picture.uv.size.height * static_cast<float>(pixels.height)));
}

}  // namespace

void DrawList::begin(const Rect& viewport) {
    // Design y runs up and the target's runs down, hence the negative scale: y = 0 lands on the
    // viewport's lower edge.
    _view = {viewport.size.width / design_size.width,
             0,
             0,
             -viewport.size.height / design_size.height,
             viewport.origin.x,
             viewport.origin.y + viewport.size.height};
    _clips.assign(1, viewport);
    restart();
}

void DrawList::restart() {
    _clips.resize(1);
    _vertices.clear();
    _batches.clear();
    _magnified.clear();
    _notes_magnified = PictureCache::instance().density() == low_density;
}

void DrawList::add_quad(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& box,
                        const Affine& transform, Color color, Blend blend) {
    const Rect& clip = _clips.back();
    // Leaving before a batch is opened means that an unseen quad neither splits a run nor leaves
    // an empty batch.
    if (color.a == 0 || !shows(box, transform)) return;

    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Only the last batch may grow, since joining an earlier one would change what covers what:
    // textures A, B, A make three batches.
    if (!last || last->texture != texture || last->blend != blend || last->clip != clip) {
        _batches.push_back({texture, blend, clip, _vertices.size(), 0});
    }
    _batches.back().vertex_count += 4;

    // v runs down the texture while y runs up the box.
    const float upper_v = uv.origin.y;
    const float lower_v = uv.origin.y + uv.size.height;
    _vertices.resize(_vertices.size() + 4);
    // Taken after the resize, which may move the vertices.
    Vertex* const quad = &_vertices.back() - 3;
    quad[0] = {transform.apply(Vec2{box.left(), box.bottom()}), color, {uv.left(), lower_v}};
    quad[1] = {transform.apply(Vec2{box.right(), box.bottom()}), color, {uv.right(), lower_v}};
    quad[2] = {transform.apply(Vec2{box.right(), box.top()}), color, {uv.right(), upper_v}};
    quad[3] = {transform.apply(Vec2{box.left(), box.top()}), color, {uv.left(), upper_v}};
}

void DrawList::add_fill(const Rect& box, const DrawState& state, Color color) {
    add_quad(nullptr, {}, box, state.transform, color.faded(state.opacity));
}

void DrawList::add_picture(const Picture& given, const Rect& box, const DrawState& state, Color tint,
                           Flip flip, Blend blend) {
    if (!given || box.is_empty()) return;
    const std::optional<PictureCache::SharperPlace> sharper = PictureCache::instance().sharper_place(given);
    // Noted as given, since that is what the cache is asked to sharpen before the list is drawn
    // again.
    if (!sharper && _notes_magnified &&
        drawn_scale(given, box, state.transform) > PictureCache::most_magnification)
        _magnified.push_back(given);
    const std::shared_ptr<Texture>& texture = sharper ? sharper->texture : given.texture;
    const Rect& uv = sharper ? sharper->uv : given.uv;
    const Color color = tint.faded(state.opacity);
    Affine transform = state.transform;
    if (flip.x || flip.y) {
        // Mirrored about the box's own centre, before the node's transform, so that the box stays
        // in place.
        transform =
            transform * Affine::place(box.center(), {flip.x ? -1 : 1, flip.y ? -1 : 1}, 0, box.center());
    }
    const Insets& slice = given.slice;
    if (slice == Insets{} || box.size == given.size) {
        add_quad(texture, uv, box, transform, color, blend);
        return;
    }

    const Picture picture{texture, uv, given.size, slice};
    // A picture 100 wide with borders of 10, drawn 300 wide, is cut at 0, 10, 90, 100 and laid at
    // 0, 10, 290, 300: only the middle stretches.
    const Cuts to_x = cuts(box.left(), box.size.width, slice.left, slice.right);
    const Cuts to_y = cuts(box.bottom(), box.size.height, slice.bottom, slice.top);
    const Cuts from_x = cuts(0, picture.size.width, slice.left, slice.right);
    const Cuts from_y = cuts(0, picture.size.height, slice.bottom, slice.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect to = Rect::between({to_x[column], to_y[row]}, {to_x[column + 1], to_y[row + 1]});
            const Rect from =
                Rect::between({from_x[column], from_y[row]}, {from_x[column + 1], from_y[row + 1]});
            add_quad(picture.texture, picture.uv_of(from), to, transform, color, blend);
        }
    }
}

void DrawList::push_clip(const Rect& box, const Affine& transform) {
    // Cut to the clip around it, so that a nested clip can never show more than its parent.
    _clips.push_back(transform.apply(box).intersection(_clips.back()));
}

}  // namespace engine
