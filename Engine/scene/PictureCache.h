// Every loaded picture by name: the frames of all sheets in one namespace, and picture files.
#pragma once

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/io/Subscription.h"
#include "Engine/scene/Density.h"
#include "Engine/scene/Texture.h"

namespace engine {

class PictureCache {
public:
    static PictureCache& instance();

    // Adds a sheet's frames to the namespace. Loading it again is harmless; a bad sheet is logged.
    bool load_sheet(std::string_view file);
    // Its frames are gone, but its texture is kept among the released pictures.
    void drop_sheet(std::string_view file);

    // A frame of that name, or else a file. A name that is neither is logged and gives an empty picture.
    Picture get(std::string_view name);
    // Whether there is a frame or a file of that name, for pictures that may well be absent.
    bool exists(std::string_view name) const;

    // The picture's shape in white.
    Picture silhouette(std::string_view name) { return _derived(name, Variant::silhouette); }
    // White where the picture is transparent, and transparent where it is not.
    Picture cutout(std::string_view name) { return _derived(name, Variant::cutout); }
    // The picture without its colours.
    Picture greyed(std::string_view name) { return _derived(name, Variant::greyed); }

    // Forgets a picture file and what was derived from it. Nodes that show it keep it.
    //
    // A screen lets go of its large pictures as it closes. The most recently released of them stay, up to
    // this weight in pixels, so that the screen opens again without reading a file; the least recently
    // released go first.
    static constexpr std::size_t released_bytes = 32 << 20;
    void drop(std::string_view file);
    // Released pictures too.
    void clear();

    // Hands each texture to a renderer as soon as it is loaded, so that no later frame waits for the upload.
    // While there is no renderer a PNG is only measured, which is all that a scene needs to be played.
    // `prepare` readies pixels for it on any thread, as a change of density decodes them; `upload_rows`
    // fills a texture that nothing draws yet a band of prepared rows at a time (Renderer::upload_rows).
    using UploadRows = std::function<void(std::unique_ptr<Texture::Upload>&, const Bitmap&, int, int)>;
    Subscription upload_with(std::function<void(Texture&)> upload, std::function<void(Bitmap&)> prepare = {},
                             UploadRows upload_rows = {});

    // Pixels a point of the textures (Density.h): two until a window shows fewer.
    int density() const { return _density; }
    // Gives every texture that the cache has made and that anyone still holds its pixels at that density, in
    // place, reading their files again. Pictures keep their sizes and their places in their textures, so
    // until a texture is replaced its old pixels show.
    //
    // The files are read and decoded on threads of their own; replace_ready() then replaces the textures
    // whose new pixels are ready, so that a frame goes on while the rest are decoded. A change while another
    // is under way starts over from the textures as they stand.
    void change_density(int density);
    // Replaces textures whose pixels are ready until that much time has passed, at least one if any is ready,
    // and while time is left waits for the decoders to ready more. A window gives it `replacing_per_frame` of
    // each frame. A texture of more than `band_bytes` is given its pixels a band of rows of that weight at a
    // time, over as many frames as it takes, and takes its old pixels' place only when it is whole: no frame
    // bears a large texture in one piece.
    static constexpr std::chrono::milliseconds replacing_per_frame{8};
    static constexpr std::size_t band_bytes = 1 << 20;
    void replace_ready(std::chrono::steady_clock::duration budget);
    // Waits for the rest of the change and replaces them all.
    void replace_all();
    bool replacing() const { return _replacing != nullptr; }
    // A change made at once.
    void set_density(int density) {
        change_density(density);
        replace_all();
    }

    // ---- Pictures drawn larger than their size
    //
    // While the textures hold one pixel a point, a picture drawn larger than that would look softer than its
    // file. Such a part of a texture gets a texture of its own at the files' two pixels a point, which the
    // draw list shows in its place. The cache learns the parts from the pictures that a frame draws larger
    // (sharpen()) and remembers them by file, so that they are made whenever the file is decoded again: as it
    // loads, and as the density changes back.

    // How much larger than its pixels a picture may be drawn without its part: room for rounding.
    static constexpr float most_magnification = 1.02f;
    // The picture as its sharper part shows it, if it has one.
    std::optional<Picture> sharper(const Picture& picture) const;
    // The same without a picture of its own: the part's texture, as the cache holds it until its parts
    // change, and where the picture lies in it. The draw list asks it of every picture drawn, and a copy of
    // the texture's pointer would count its owners up and down again, on a line of its own.
    struct SharperPlace {
        const std::shared_ptr<Texture>& texture;
        Rect uv;
    };
    std::optional<SharperPlace> sharper_place(const Picture& picture) const;
    // Makes the parts of pictures that a frame has drawn larger, reading their files; whether it made any.
    bool sharpen(std::span<const Picture> magnified);
    bool is_sharper_part(const std::shared_ptr<Texture>& texture) const;
    // When the scene that held pictures sharper all over has ended.
    void let_go_of_held();
    // While one lives, every picture loaded or asked for is held sharper all over: for a scene that draws its
    // pictures larger as a whole, and must not read a file once it has begun.
    // Its parts are let go of, and forgotten, by let_go_of_held().
    class HoldingSharp {
    public:
        HoldingSharp() { ++instance()._holding_sharp; }
        ~HoldingSharp() { --instance()._holding_sharp; }
        HoldingSharp(const HoldingSharp&) = delete;
        HoldingSharp& operator=(const HoldingSharp&) = delete;
    };

    // The picture file that a texture's pixels come from, or nothing for a texture that the cache did not
    // make.
    std::string_view file_of(const std::shared_ptr<Texture>& texture) const;

    // One line for the log: how many textures there are and what they weigh.
    std::string summary() const;

private:
    enum class Variant { silhouette, cutout, greyed };

    struct Frame {
        Picture picture;
        std::string sheet;
    };

    // A picture file, or a sheet's frames, let go of but kept for now.
    struct Released {
        std::string file;
        bool is_sheet;
        std::map<std::string, Frame, std::less<>> frames;
        std::optional<Picture> picture;
        std::vector<std::pair<Variant, Picture>> variants;
        std::size_t bytes;
    };

    // Where a texture's pixels come from: a picture file, or a variant of a part of one.
    struct Source {
        std::string file;
        struct Derived {
            Variant variant;
            Rect uv;  // in the file's texture
            std::weak_ptr<Texture> from;
        };
        std::optional<Derived> derived;
    };

    // Of a file or its variant, the parts learned, as fractions of its texture.
    using PartsKey = std::pair<std::string, std::optional<Variant>>;
    static PartsKey parts_key(const Source& source) {
        return {source.file, source.derived ? std::optional(source.derived->variant) : std::nullopt};
    }
    struct SharpPart {
        Rect uv;  // in the texture that it stands in for
        std::shared_ptr<Texture> texture;
    };

    // A file whose pixels nobody has needed yet.
    struct Undecoded {
        std::string file;
        std::string bytes;
    };

    struct Replacing;

    PictureCache();
    ~PictureCache();

    Picture _get(std::string_view name);
    Picture _load(std::string_view file);
    void _decode(const std::shared_ptr<Texture>& texture);
    // The picture of all of a texture of pixels at that density that shows `size` points from its top left
    // corner.
    Picture _whole_picture(Bitmap bitmap, Size size, Source source, int density);
    Picture _derived(std::string_view name, Variant variant);
    static Bitmap _variant_of(Bitmap part, Variant variant);
    // With the opacity of its pixels, if it is known.
    void _replace(Texture& texture, Bitmap bitmap, std::vector<std::uint64_t> clear_blocks = {},
                  bool prepared = false);
    void _remake_variant(Texture& texture, const Source::Derived& how, const Bitmap& file_pixels);
    // Puts in the new pixels of the change's `at`th texture, waiting for them if need be.
    void _take_replacement(std::size_t at);
    // Gives the renderer the next band of a large texture's new pixels, or of its sharper parts': whether
    // they are now whole. Small textures, and a variant whose file's texture is gone, are put in whole.
    bool _fill_band(std::size_t at);
    // Then the change is over.
    void _end_replacing_if_done();
    // A texture's pixels at the files' density, read from its file.
    std::optional<Bitmap> _dense_pixels(const Source& source) const;
    // The parts of the texture at those uv, from its pixels at the files' density.
    void _make_parts(const std::shared_ptr<Texture>& texture, const Bitmap& dense,
                     const std::vector<Rect>& uvs);
    // On any thread.
    static std::vector<SharpPart> _cut_parts(const Bitmap& dense, const std::vector<Rect>& uvs,
                                             const std::function<void(Bitmap&)>& prepare);
    void _add_parts(const std::shared_ptr<Texture>& texture, std::vector<SharpPart> made);
    void _make_known_parts(const std::shared_ptr<Texture>& texture, const Source& source,
                           const Bitmap& dense);
    void _drop_parts(Texture& texture);
    // After `_parts` has gained or lost a texture.
    void _index_parts();
    // While a HoldingSharp lives: the whole of a file to be loaded is to be sharper, and so is the whole of
    // the picture's texture.
    void _expect_whole(std::string_view file);
    void _learn_whole(const PartsKey& key);
    void _hold_if_asked(const Picture& picture);
    // In pixels, with their sharper parts.
    std::size_t _weight_of(const Released& released) const;
    void _release(Released released);
    void _trim_released();
    std::optional<Released> _take_released(std::string_view file, bool is_sheet);

    std::map<std::string, Frame, std::less<>> _frames;
    std::map<std::string, Picture, std::less<>> _files;
    std::map<std::pair<std::string, Variant>, Picture> _variants;
    std::set<std::string, std::less<>> _sheets;
    std::map<std::weak_ptr<Texture>, Undecoded, std::owner_less<>> _undecoded;
    std::map<std::weak_ptr<Texture>, Source, std::owner_less<>> _sources;
    int _density = high_density;
    std::function<void(Texture&)> _upload;
    std::function<void(Bitmap&)> _prepare;
    UploadRows _upload_rows;
    std::list<Released> _released;  // the most recently released last
    std::size_t _released_weight = 0;
    std::unique_ptr<Replacing> _replacing;  // while the density changes
    std::map<std::weak_ptr<Texture>, std::vector<SharpPart>, std::owner_less<>> _parts;
    // The same by the textures that live, in order, a part an entry and each texture's in its own order, for
    // sharper(), which every picture drawn asks: each part lies beside its texture's address, so that finding
    // it reads no other memory. The map's weak pointers keep the storage of each texture, which the cache
    // makes with make_shared, so that no other texture can come to stand at an address in it.
    std::vector<std::pair<const Texture*, SharpPart>> _parts_by_texture;
    std::map<PartsKey, std::vector<Rect>> _known_parts;
    std::set<PartsKey> _held;  // whose whole a HoldingSharp asked for
    int _holding_sharp = 0;
};

}  // namespace engine
