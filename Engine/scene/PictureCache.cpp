#include "Engine/scene/PictureCache.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "Engine/backend/ImageCodec.h"
#include "Engine/backend/Memory.h"
#include "Engine/io/Files.h"
#include "Engine/io/Json.h"
#include "Engine/io/Log.h"
#include "Engine/scene/Damage.h"

namespace engine {
namespace {

// The fractions of all of a texture.
constexpr Rect whole_texture{{0, 0}, {1, 1}};

// Of the heap's room for a change's textures (HeapAhead). Its threads write about a megabyte a millisecond,
// and the first textures come some 100 ms after the change begins: what is not written by the time the frames
// need it stays free, and goes back to the system in one piece as the change ends, which holds the heap for
// tens of milliseconds while the frame waits to allocate.
constexpr std::size_t most_room_bytes = std::size_t{256} << 20;

// Pixels with their opacity noted, as a renderer needs it.
std::pair<Bitmap, std::vector<std::uint64_t>> noted(Bitmap pixels) {
    Texture noting(std::move(pixels));
    DamageTracker::note_opacity(noting);
    return {std::move(noting.bitmap), std::move(noting.clear_blocks)};
}

Picture read_frame(const Json& frame, const Picture& sheet) {
    const auto [x, y, width, height] = frame.at("rect").get<std::array<float, 4>>();
    const Size size{width / pixels_per_point, height / pixels_per_point};
    const Rect box{{x / pixels_per_point, sheet.size.height - y / pixels_per_point - size.height}, size};
    if (box.is_empty() || box.intersection({{}, sheet.size}) != box) {
        throw std::out_of_range("a frame lies outside the picture");
    }
    Picture picture = sheet.part(box);
    const auto [left, top, right, bottom] = frame.value("slice", std::array<float, 4>{});
    picture.slice = {left, top, right, bottom};
    return picture;
}

// Where a part given in fractions lies in a bitmap of that size, in whole pixels. Never empty, even where one
// clear pixel stands in for a malformed sheet.
Texture::Region region_of(const Bitmap& source, const Rect& uv) {
    const auto whole = [](float fraction, int of) { return static_cast<int>(std::lround(fraction * of)); };
    const int left = std::min(whole(uv.origin.x, source.width), source.width - 1);
    const int top = std::min(whole(uv.origin.y, source.height), source.height - 1);
    return {left, top, std::clamp(whole(uv.size.width, source.width), 1, source.width - left),
            std::clamp(whole(uv.size.height, source.height), 1, source.height - top)};
}

// Where a variant of a picture lies in its texture, of pixels at that density: the part that the picture
// shows, in whole points, so that the variant spans whole points as its file does and shows the same
// fractions of itself at either density.
Texture::Region variant_region(const Bitmap& source, const Rect& uv, int density) {
    const auto [x, y, width, height] = region_of({source.width / density, source.height / density}, uv);
    return {x * density, y * density, width * density, height * density};
}

// Of the pixels of a picture's texture: the cache's, unless its file could not be read again as it changed.
int density_of(const Picture& picture, int otherwise) {
    if (picture.size.width <= 0) return otherwise;
    const float pixels = picture.uv.size.width * static_cast<float>(picture.texture->bitmap.width);
    return pixels > (low_density + high_density) / 2.f * picture.size.width ? high_density : low_density;
}

Bitmap crop(const Bitmap& source, const Texture::Region& region) {
    Bitmap part{region.width, region.height};
    for (int y = region.y; y < region.y + region.height; ++y) {
        const auto row = source.pixels.begin() + y * source.width + region.x;
        part.pixels.insert(part.pixels.end(), row, row + region.width);
    }
    return part;
}

// In pixels, each texture once.
std::size_t weight_of(const std::vector<const Picture*>& pictures) {
    std::set<const Texture*> textures;
    std::size_t bytes = 0;
    for (const Picture* picture : pictures) {
        const Texture* const texture = picture->texture.get();
        if (texture && textures.insert(texture).second)
            bytes += sizeof(Color) * texture->bitmap.width * texture->bitmap.height;
    }
    return bytes;
}

}  // namespace

// The files of a density change, found when it began, which a few threads read and decode in turn.
struct PictureCache::Replacing {
    // Made on a decoder's thread, so that a frame only puts them in.
    struct Decoded {
        Bitmap pixels;
        std::vector<std::uint64_t> clear_blocks;  // of a file's pixels
        std::vector<SharpPart> parts;             // of the file's texture
        std::optional<Bitmap> dense;              // the file's, for the parts of its variants
        // Of the file's texture, in the order of Reread's, with their own opacity.
        std::vector<std::pair<Bitmap, std::vector<std::uint64_t>>> variants;
        bool prepared = false;
    };
    // A large texture that goes to the renderer a band of rows at a time.
    struct Filling {
        std::unique_ptr<Texture::Upload> upload;
        int rows = 0;
    };
    struct Reread {
        std::weak_ptr<Texture> texture;
        Source source;
        std::optional<std::filesystem::path> path;
        std::vector<Rect> part_uvs;
        bool keeps_dense = false;
        // A file's pixels are readied for the renderer, and so are those of the variants held of its texture,
        // once cut.
        bool prepares = false;
        std::vector<std::pair<std::weak_ptr<Texture>, Source>> variants;
        std::promise<std::optional<Decoded>> decoded;
        std::future<std::optional<Decoded>> pixels;
        bool taken = false;
        // Of its pixels, then of its sharper parts.
        std::vector<Filling> fillings;

        bool ready() const {
            return !pixels.valid() || pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }
        // Waits for them the first time.
        std::optional<Decoded>& decoded_pixels() {
            if (pixels.valid()) got = pixels.get();
            return got;
        }

    private:
        std::optional<Decoded> got;
    };
    std::vector<Reread> rereads;
    std::size_t left = 0;               // not yet taken
    std::atomic<std::size_t> next = 0;  // the first that no decoder has begun

    // How many the decoders have done, for a frame that waits for the next.
    void done_one() {
        {
            const std::scoped_lock lock(done_mutex);
            ++done;
        }
        one_done.notify_all();
    }
    std::size_t done_count() {
        const std::scoped_lock lock(done_mutex);
        return done;
    }
    // Whether more than `seen` were done before that time.
    bool wait_for_more_than(std::size_t seen, std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(done_mutex);
        return one_done.wait_until(lock, until, [&] { return done > seen; });
    }
    std::mutex done_mutex;
    std::condition_variable one_done;
    std::size_t done = 0;

    // Towards more pixels, the heap's room for the textures made anew, written ahead of them; it goes after
    // the discarder below has freed what it has. Towards fewer, the textures replaced free more than their
    // replacements take, and their pages are handed back as the change goes on rather than all at its end.
    std::optional<HeapAhead> room;
    bool to_fewer_pixels = false;
    bool freed_large = false;  // since the pages were last handed back

    // Frees pixels that the frames have put in on a thread of its own: unmapping a large block waits for
    // every core that runs a thread of the process, and the frame would wait with it.
    void discard(Bitmap pixels) {
        const std::scoped_lock lock(discard_mutex);
        discarded.push_back(std::move(pixels));
        discard_ready.notify_one();
    }
    std::mutex discard_mutex;
    std::condition_variable_any discard_ready;
    std::vector<Bitmap> discarded;
    // Until it has freed them all.
    std::jthread discarder{[this](const std::stop_token& stop) {
        std::unique_lock lock(discard_mutex);
        while (discard_ready.wait(lock, stop, [this] { return !discarded.empty(); })) {
            auto freed = std::exchange(discarded, {});
            lock.unlock();
            freed.clear();
            lock.lock();
        }
    }};
    std::vector<std::jthread> decoders;  // last, so that they stop before what they work on goes
};

// Its pixels, decoded on any thread, are large.
PictureCache::PictureCache() {
    hand_back_large_blocks_when_freed();
}
PictureCache::~PictureCache() = default;

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

Subscription PictureCache::upload_with(std::function<void(Texture&)> upload,
                                       std::function<void(Bitmap&)> prepare, UploadRows upload_rows) {
    for (auto entry = _undecoded.begin(); entry != _undecoded.end();) {
        if (const auto texture = (entry++)->first.lock()) _decode(texture);
    }
    _upload = std::move(upload);
    _prepare = std::move(prepare);
    _upload_rows = std::move(upload_rows);
    return Subscription([this] {
        // A change under way readies pixels for this renderer, which is still there.
        replace_all();
        _upload = nullptr;
        _prepare = nullptr;
        _upload_rows = nullptr;
    });
}

Picture PictureCache::_load(std::string_view file) {
    auto bytes = Files::instance().read(file);
    if (!bytes) {
        log::error("missing picture ", file);
        return {};
    }
    const Source source{std::string(file)};
    if (auto measured = _upload ? std::nullopt : measure_png(*bytes)) {
        std::erase_if(_undecoded, [](const auto& entry) { return entry.first.expired(); });
        const Size size{measured->width / pixels_per_point, measured->height / pixels_per_point};
        Picture picture =
            _whole_picture({pixels_at(measured->width, _density), pixels_at(measured->height, _density)},
                           size, source, _density);
        _undecoded[picture.texture] = {std::string(file), std::move(*bytes)};
        return picture;
    }
    const auto known = _known_parts.find(parts_key(source));
    const bool with_parts = _density == low_density && known != _known_parts.end();
    // At the cache's density, or at the files' for its parts.
    auto decoded = decode_image(*bytes, with_parts ? high_density : _density);
    if (!decoded) {
        log::error("malformed picture ", file);
        return {};
    }
    Bitmap bitmap = std::move(decoded->pixels);
    const Size size{decoded->file_width / pixels_per_point, decoded->file_height / pixels_per_point};
    if (!with_parts) return _whole_picture(std::move(bitmap), size, source, _density);
    const Bitmap dense = std::move(bitmap);
    Picture picture = _whole_picture(at_density(rows_of(dense), _density), size, source, _density);
    _make_parts(picture.texture, dense, known->second);
    return picture;
}

void PictureCache::_decode(const std::shared_ptr<Texture>& texture) {
    const auto entry = _undecoded.extract(texture);
    if (!entry) return;
    if (auto decoded = decode_image(entry.mapped().bytes, _density)) {
        texture->bitmap = std::move(decoded->pixels);
    } else {
        log::error("malformed picture ", entry.mapped().file);
        texture->bitmap = {1, 1, {colors::clear}};
    }
}

Picture PictureCache::_whole_picture(Bitmap bitmap, Size size, Source source, int density) {
    const auto pixels = static_cast<float>(density);
    const Rect uv{{0, 0}, {size.width * pixels / bitmap.width, size.height * pixels / bitmap.height}};
    auto texture = std::make_shared<Texture>(std::move(bitmap));
    std::erase_if(_sources, [](const auto& entry) { return entry.first.expired(); });
    _sources.emplace(texture, std::move(source));
    if (_upload) _upload(*texture);
    return {.texture = std::move(texture), .uv = uv, .size = size};
}

void PictureCache::_replace(Texture& texture, Bitmap bitmap, std::vector<std::uint64_t> clear_blocks,
                            bool prepared) {
    texture.replace(std::move(bitmap));
    texture.clear_blocks = std::move(clear_blocks);
    texture.prepared = prepared;
    if (_upload) _upload(texture);
}

bool PictureCache::load_sheet(std::string_view file) {
    const auto hold_if_asked = [&] {
        const auto frame =
            std::ranges::find(_frames, file, [](const auto& entry) { return entry.second.sheet; });
        if (frame != _frames.end()) _hold_if_asked(frame->second.picture);
    };
    if (_sheets.contains(file)) {
        hold_if_asked();
        return true;
    }
    if (auto released = _take_released(file, true)) {
        for (auto& [name, frame] : released->frames) _frames.insert_or_assign(name, std::move(frame));
        _sheets.emplace(file);
        hold_if_asked();
        return true;
    }
    try {
        const Json sheet = read_json(file);
        const auto texture_file = sheet.at("picture").get<std::string>();
        _expect_whole(texture_file);
        const Picture whole = _load(texture_file);
        _hold_if_asked(whole);
        if (!whole) throw std::runtime_error("its picture cannot be read");

        // A sheet is taken whole or not at all.
        decltype(_frames) frames;
        for (const auto& [name, frame] : sheet.at("frames").items()) {
            frames[name] = {read_frame(frame, whole), std::string(file)};
        }
        for (auto& [name, frame] : frames) _frames.insert_or_assign(name, std::move(frame));
    } catch (const std::exception& failure) {
        log::error("cannot load the sheet ", file, ": ", failure.what());
        return false;
    }
    _sheets.emplace(file);
    return true;
}

void PictureCache::drop_sheet(std::string_view file) {
    if (!_sheets.contains(file)) return;
    Released released{.file = std::string(file), .is_sheet = true};
    for (auto frame = _frames.begin(); frame != _frames.end();) {
        if (frame->second.sheet == file) {
            released.frames.insert(_frames.extract(frame++));
        } else {
            ++frame;
        }
    }
    _sheets.erase(std::string(file));
    _release(std::move(released));
}

Picture PictureCache::get(std::string_view name) {
    Picture picture = _get(name);
    _hold_if_asked(picture);
    return picture;
}

Picture PictureCache::_get(std::string_view name) {
    if (const auto frame = _frames.find(name); frame != _frames.end()) return frame->second.picture;
    if (const auto file = _files.find(name); file != _files.end()) return file->second;
    if (auto released = _take_released(name, false)) {
        for (auto& [variant, derived] : released->variants) _variants[{std::string(name), variant}] = derived;
        return _files[std::string(name)] = *released->picture;
    }
    _expect_whole(name);
    Picture picture = _load(name);
    if (picture) _files[std::string(name)] = picture;
    return picture;
}

bool PictureCache::exists(std::string_view name) const {
    return _frames.contains(name) || _files.contains(name) || Files::instance().exists(name);
}

Bitmap PictureCache::_variant_of(Bitmap part, Variant variant) {
    for (Color& pixel : part.pixels) {
        const auto grey = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
        switch (variant) {
            case Variant::silhouette: pixel = {255, 255, 255, pixel.a}; break;
            case Variant::cutout: pixel = {255, 255, 255, static_cast<std::uint8_t>(255 - pixel.a)}; break;
            case Variant::greyed: pixel = {grey, grey, grey, pixel.a}; break;
        }
    }
    return part;
}

Picture PictureCache::_derived(std::string_view name, Variant variant) {
    // Taking a released picture back brings what was derived from it.
    const Picture source = get(name);
    const std::pair key{std::string(name), variant};
    if (const auto known = _variants.find(key); known != _variants.end()) {
        _hold_if_asked(known->second);
        return known->second;
    }
    if (!source) return {};

    _decode(source.texture);
    // A variant takes its picture's pixels at the new density: a picture still waiting for them gets them
    // now.
    if (_replacing) {
        const auto& rereads = _replacing->rereads;
        const auto waiting = std::ranges::find_if(rereads, [&](const Replacing::Reread& reread) {
            return !reread.taken && reread.texture.lock() == source.texture;
        });
        if (waiting != rereads.end()) _take_replacement(static_cast<std::size_t>(waiting - rereads.begin()));
        _end_replacing_if_done();
    }
    const Texture& texture = *source.texture;
    const int density = density_of(source, _density);
    const Texture::Region region = variant_region(texture.bitmap, source.uv, density);
    // A renderer frees the pixels that it has uploaded.
    Bitmap part =
        texture.bitmap.pixels.empty() ? texture.uploaded->read_back(region) : crop(texture.bitmap, region);
    Source origin = _sources.at(source.texture);
    origin.derived = Source::Derived{variant, source.uv, source.texture};
    Picture derived =
        _whole_picture(_variant_of(std::move(part), variant), source.size, std::move(origin), density);
    derived.slice = source.slice;
    _hold_if_asked(derived);
    return _variants[key] = derived;
}

void PictureCache::drop(std::string_view file) {
    const auto known = _files.find(file);
    Released released{.file = std::string(file), .is_sheet = false};
    if (known != _files.end()) released.picture = std::move(_files.extract(known).mapped());
    for (auto derived = _variants.begin(); derived != _variants.end();) {
        if (derived->first.first == file) {
            released.variants.emplace_back(derived->first.second, std::move(derived->second));
            derived = _variants.erase(derived);
        } else {
            ++derived;
        }
    }
    // What was only derived is made again from the file when it is needed.
    if (released.picture) _release(std::move(released));
}

std::size_t PictureCache::_weight_of(const Released& released) const {
    std::vector<const Picture*> pictures;
    for (const auto& [name, frame] : released.frames) pictures.push_back(&frame.picture);
    if (released.picture) pictures.push_back(&*released.picture);
    for (const auto& [variant, derived] : released.variants) pictures.push_back(&derived);
    std::size_t bytes = weight_of(pictures);
    // and their sharper parts
    for (const Picture* picture : pictures) {
        const auto parts = _parts.find(picture->texture);
        if (parts == _parts.end()) continue;
        for (const SharpPart& part : parts->second)
            bytes += sizeof(Color) * part.texture->bitmap.width * part.texture->bitmap.height;
    }
    return bytes;
}

void PictureCache::_release(Released released) {
    released.bytes = _weight_of(released);
    _released_weight += released.bytes;
    _released.push_back(std::move(released));
    _trim_released();
}

void PictureCache::_trim_released() {
    while (_released_weight > released_bytes) {
        _released_weight -= _released.front().bytes;
        _released.pop_front();
    }
}

void PictureCache::change_density(int density) {
    if (density == _density) return;
    // What an earlier change has not yet replaced keeps the pixels that it has, and is read again below.
    _replacing.reset();
    const int before = std::exchange(_density, density);
    // Released pictures that no longer fit their share go before their files are read again.
    _released_weight = 0;
    for (Released& released : _released) {
        released.bytes = released.bytes * density * density / (before * before);
        _released_weight += released.bytes;
    }
    _trim_released();

    std::erase_if(_sources, [](const auto& entry) { return entry.first.expired(); });
    // What needs its file read: each file's texture that has pixels, and a variant whose file's texture is
    // gone. A variant of a texture that is still held is made along with it.
    auto replacing = std::make_unique<Replacing>();
    for (const auto& [held, source] : _sources) {
        const std::shared_ptr<Texture> texture = held.lock();
        if (!source.derived && _undecoded.contains(texture)) {
            const Bitmap& old = texture->bitmap;
            texture->replace({old.width / before * density, old.height / before * density});
        } else if (!source.derived || source.derived->from.expired()) {
            Replacing::Reread& reread = replacing->rereads.emplace_back();
            reread.texture = texture;
            reread.source = source;
            reread.path = Files::instance().find_to_read(source.file);
            reread.prepares = _prepare && !source.derived;
            for (const auto& [other, derived] : _sources) {
                if (!source.derived && derived.derived && derived.derived->from.lock() == texture)
                    reread.variants.emplace_back(other, derived);
            }
            if (density != low_density) continue;
            if (const auto known = _known_parts.find(parts_key(source));
                known != _known_parts.end() && !source.derived)
                reread.part_uvs = known->second;
            reread.keeps_dense = std::ranges::any_of(_known_parts, [&file = source.file](const auto& known) {
                return known.first.first == file && known.first.second.has_value();
            });
        }
    }
    if (replacing->rereads.empty()) return;
    // The largest first, as the last file to be decoded bounds the change.
    std::ranges::stable_sort(replacing->rereads, std::greater{}, [](const Replacing::Reread& reread) {
        const std::shared_ptr<Texture> texture = reread.texture.lock();
        return texture ? static_cast<long>(texture->bitmap.width) * texture->bitmap.height : 0L;
    });
    for (Replacing::Reread& reread : replacing->rereads) reread.pixels = reread.decoded.get_future();
    replacing->left = replacing->rereads.size();
    // What the new textures weigh: each texture read again, the variants cut with it, and its sharper parts.
    std::size_t new_bytes = 0;
    const auto add_texture = [&](const std::weak_ptr<Texture>& held, const std::vector<Rect>& part_uvs) {
        const std::shared_ptr<Texture> texture = held.lock();
        if (!texture) return;
        const auto pixels_of = [&](int side, int at) { return static_cast<std::size_t>(side) * at / before; };
        const Bitmap& old = texture->bitmap;
        new_bytes += sizeof(Color) * pixels_of(old.width, density) * pixels_of(old.height, density);
        for (const Rect& uv : part_uvs) {
            new_bytes += static_cast<std::size_t>(sizeof(Color) * uv.size.width * uv.size.height *
                                                  pixels_of(old.width, high_density) *
                                                  pixels_of(old.height, high_density));
        }
    };
    for (const Replacing::Reread& reread : replacing->rereads) {
        add_texture(reread.texture, reread.part_uvs);
        for (const auto& [variant, derived] : reread.variants) add_texture(variant, {});
    }
    replacing->to_fewer_pixels = density < before;
    // With a little to spare for the renderer's own rounding.
    if (!replacing->to_fewer_pixels)
        replacing->room.emplace(std::min(new_bytes + new_bytes / 16, most_room_bytes));
    const auto decode = [&replacing = *replacing, density, prepare = _prepare](const std::stop_token& stop) {
        for (std::size_t at; !stop.stop_requested() && (at = replacing.next++) < replacing.rereads.size();) {
            Replacing::Reread& reread = replacing.rereads[at];
            const auto bytes = reread.path ? read_file(*reread.path) : std::nullopt;
            // Halved, if need be, as it is decoded, unless its pixels at the files' density are wanted too.
            const bool whole_only = reread.part_uvs.empty() && !reread.keeps_dense;
            auto file = bytes ? decode_image(*bytes, whole_only ? density : high_density) : std::nullopt;
            if (!file) {
                reread.decoded.set_value(std::nullopt);
                replacing.done_one();
                continue;
            }
            Replacing::Decoded decoded;
            if (whole_only) {
                decoded.pixels = std::move(file->pixels);
            } else {
                Bitmap dense = std::move(file->pixels);
                decoded.parts = _cut_parts(dense, reread.part_uvs, prepare);
                decoded.pixels = at_density(rows_of(dense), density);
                if (reread.keeps_dense) decoded.dense = std::move(dense);
            }
            for (const auto& [held, derived] : reread.variants) {
                const Source::Derived& how = *derived.derived;
                auto cut = noted(_variant_of(
                    crop(decoded.pixels, variant_region(decoded.pixels, how.uv, density)), how.variant));
                if (reread.prepares) prepare(cut.first);
                decoded.variants.push_back(std::move(cut));
            }
            // A variant's opacity is its own.
            if (!reread.source.derived)
                std::tie(decoded.pixels, decoded.clear_blocks) = noted(std::move(decoded.pixels));
            if (reread.prepares) {
                prepare(decoded.pixels);
                decoded.prepared = true;
            }
            reread.decoded.set_value(std::move(decoded));
            replacing.done_one();
        }
    };
    // Half the cores. The frames' putting in bounds the change, and more decoders only take cores from the
    // frames' own thread and from the rasteriser's, which draw them.
    const unsigned decoders = std::max(std::thread::hardware_concurrency() / 2, 1u);
    for (unsigned decoder = 0; decoder < decoders; ++decoder) replacing->decoders.emplace_back(decode);
    _replacing = std::move(replacing);
}

void PictureCache::replace_ready(std::chrono::steady_clock::duration budget) {
    if (!_replacing) return;
    // The renderer has let go of them by now.
    if (std::exchange(_replacing->freed_large, false)) release_free_memory_aside();
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + budget;
    const auto spent = [&] { return std::chrono::steady_clock::now() >= until; };
    // What is ready, then, while the share lasts, what the decoders finish meanwhile: a frame that finds
    // nothing ready waits for it within its share, as it would wait for the display's next refresh.
    while (_replacing->left > 0) {
        const std::size_t done = _replacing->done_count();
        bool put_in = false;
        for (std::size_t at = 0; at < _replacing->rereads.size(); ++at) {
            const Replacing::Reread& reread = _replacing->rereads[at];
            if (reread.taken || !reread.ready()) continue;
            // A large texture a band at a time, at least one a frame.
            bool whole = _fill_band(at);
            while (!whole && !spent()) whole = _fill_band(at);
            if (whole) _take_replacement(at);
            put_in = true;
            if (spent()) break;
        }
        if (spent() || (!put_in && !_replacing->wait_for_more_than(done, until))) break;
    }
    _end_replacing_if_done();
}

bool PictureCache::_fill_band(std::size_t at) {
    Replacing::Reread& reread = _replacing->rereads[at];
    const std::optional<Replacing::Decoded>& decoded = reread.decoded_pixels();
    if (!_upload_rows || !decoded || !decoded->prepared || reread.texture.expired()) return true;
    std::vector<const Bitmap*> targets{&decoded->pixels};
    for (const SharpPart& part : decoded->parts) targets.push_back(&part.texture->bitmap);
    reread.fillings.resize(targets.size());
    const auto rows_left = [&](std::size_t target) {
        const Bitmap& pixels = *targets[target];
        const int filled = reread.fillings[target].rows;
        const bool small = sizeof(Color) * pixels.width * pixels.height <= band_bytes;
        return filled == 0 && small ? 0 : pixels.height - filled;
    };
    bool banded = false;
    for (std::size_t target = 0; target < targets.size(); ++target) {
        if (rows_left(target) == 0) continue;
        if (banded) return false;
        const Bitmap& pixels = *targets[target];
        Replacing::Filling& filling = reread.fillings[target];
        const int band = static_cast<int>(band_bytes / (sizeof(Color) * pixels.width));
        const int rows = std::min(std::max(band, 1), rows_left(target));
        _upload_rows(filling.upload, pixels, filling.rows, rows);
        filling.rows += rows;
        banded = true;
        if (rows_left(target) > 0) return false;
    }
    return true;
}

void PictureCache::replace_all() {
    if (!_replacing) return;
    for (std::size_t at = 0; at < _replacing->rereads.size(); ++at) {
        if (!_replacing->rereads[at].taken) _take_replacement(at);
    }
    _end_replacing_if_done();
}

void PictureCache::_remake_variant(Texture& texture, const Source::Derived& how, const Bitmap& file_pixels) {
    _replace(texture,
             _variant_of(crop(file_pixels, variant_region(file_pixels, how.uv, _density)), how.variant));
}

void PictureCache::_take_replacement(std::size_t at) {
    Replacing::Reread& reread = _replacing->rereads[at];
    reread.taken = true;
    --_replacing->left;
    std::optional<Replacing::Decoded>& decoded = reread.decoded_pixels();
    const std::shared_ptr<Texture> texture = reread.texture.lock();
    if (!texture) return;
    const Source& source = reread.source;
    if (!decoded) {
        // It keeps the pixels that it has.
        log::error("cannot read the picture ", source.file, " again");
        return;
    }
    const Bitmap& old = texture->bitmap;
    _replacing->freed_large = _replacing->freed_large || (_replacing->to_fewer_pixels &&
                                                          sizeof(Color) * old.width * old.height >=
                                                              static_cast<std::size_t>(large_block_bytes));
    // The parts of a texture at the files' density would be as dense as it is; at one pixel a point they are
    // made from the file's pixels. Those that it has were cut from its file too, and may have been made since
    // the change began, as a battle loads or a frame draws a picture larger: they stay, but give way to those
    // cut from the file as it was read again with the new pixels, which may have been updated since.
    const auto remake = [&](const std::shared_ptr<Texture>& remade, const Source& as) {
        if (_density != low_density) return _drop_parts(*remade);
        if (!as.derived) {
            // A scene that held the picture sharper all over may have let go of it since the change began.
            const auto known = _known_parts.find(parts_key(as));
            if (known == _known_parts.end() ||
                std::ranges::find(known->second, whole_texture) == known->second.end())
                std::erase_if(decoded->parts, [](const SharpPart& part) { return part.uv == whole_texture; });
            if (const auto had = _parts.find(remade); had != _parts.end()) {
                std::erase_if(had->second, [&](const SharpPart& part) {
                    return std::ranges::find(decoded->parts, part.uv, &SharpPart::uv) != decoded->parts.end();
                });
            }
            return _add_parts(remade, std::move(decoded->parts));
        }
        // Every part known of a variant is cut again from the file's pixels, if they were kept.
        if (!decoded->dense) return;
        _drop_parts(*remade);
        const Bitmap& dense = *decoded->dense;
        _make_known_parts(remade, as,
                          _variant_of(crop(dense, variant_region(dense, as.derived->uv, high_density)),
                                      as.derived->variant));
    };
    if (source.derived) {
        _remake_variant(*texture, *source.derived, decoded->pixels);
        remake(texture, source);
        return;
    }
    // The variants cut as it was decoded.
    for (std::size_t index = 0; index < reread.variants.size(); ++index) {
        const auto& [held, derived] = reread.variants[index];
        if (const std::shared_ptr<Texture> variant = held.lock()) {
            auto& [pixels, clear_blocks] = decoded->variants[index];
            _replace(*variant, std::move(pixels), std::move(clear_blocks), reread.prepares);
            remake(variant, derived);
        }
    }
    // Whatever bands are left, at once. A texture that was filled in bands, and its parts, take their
    // uploads; the rest is uploaded whole.
    for (bool whole = false; !whole;) whole = _fill_band(at);
    const auto filled = [&](std::size_t target) -> std::unique_ptr<Texture::Upload> {
        return target < reread.fillings.size() ? std::move(reread.fillings[target].upload) : nullptr;
    };
    for (std::size_t part = 0; part < decoded->parts.size(); ++part) {
        Texture& into = *decoded->parts[part].texture;
        if (auto upload = filled(part + 1)) {
            Bitmap given = std::exchange(into.bitmap, {});
            into.replace(given.width, given.height, std::move(upload), std::move(into.clear_blocks));
            _replacing->discard(std::move(given));
        }
    }
    Bitmap& pixels = decoded->pixels;
    if (auto upload = filled(0)) {
        texture->replace(pixels.width, pixels.height, std::move(upload), std::move(decoded->clear_blocks));
    } else {
        _replace(*texture, std::move(pixels), std::move(decoded->clear_blocks), decoded->prepared);
    }
    remake(texture, source);
    // What is left: the pixels that the renderer has been given in bands, and the file's.
    _replacing->discard(std::move(pixels));
    if (decoded->dense) _replacing->discard(std::move(*decoded->dense));
    decoded.reset();
}

void PictureCache::_end_replacing_if_done() {
    if (_replacing->left > 0) return;
    _replacing.reset();
    // They were weighed as the change began, before the files read again gave them their sharper parts.
    _released_weight = 0;
    for (Released& released : _released) {
        released.bytes = _weight_of(released);
        _released_weight += released.bytes;
    }
    _trim_released();
    // What the decoding and the textures of the other density used lies free.
    release_free_memory_aside();
}

std::optional<PictureCache::Released> PictureCache::_take_released(std::string_view file, bool is_sheet) {
    const auto found = std::ranges::find_if(_released, [&](const Released& released) {
        return released.file == file && released.is_sheet == is_sheet;
    });
    if (found == _released.end()) return std::nullopt;
    _released_weight -= found->bytes;
    Released released = std::move(*found);
    _released.erase(found);
    return released;
}

void PictureCache::clear() {
    _frames.clear();
    _files.clear();
    _variants.clear();
    _sheets.clear();
    _released.clear();
    _released_weight = 0;
}

std::optional<Picture> PictureCache::sharper(const Picture& picture) const {
    const std::optional<SharperPlace> place = sharper_place(picture);
    if (!place) return std::nullopt;
    return Picture{place->texture, place->uv, picture.size, picture.slice};
}

std::optional<PictureCache::SharperPlace> PictureCache::sharper_place(const Picture& picture) const {
    // Asked of every picture drawn, and so without touching its texture.
    const Texture* const texture = picture.texture.get();
    auto entry = std::ranges::lower_bound(_parts_by_texture, texture, {},
                                          &decltype(_parts_by_texture)::value_type::first);
    // Of a texture's width or height: rounding in the fractions of a frame.
    constexpr float slack = 1e-4f;
    const Rect& uv = picture.uv;
    for (; entry != _parts_by_texture.end() && entry->first == texture; ++entry) {
        const SharpPart& part = entry->second;
        const Rect& in = part.uv;
        if (uv.left() < in.left() - slack || uv.right() > in.right() + slack ||
            uv.bottom() < in.bottom() - slack || uv.top() > in.top() + slack)
            continue;
        return SharperPlace{
            part.texture,
            {{(uv.origin.x - in.origin.x) / in.size.width, (uv.origin.y - in.origin.y) / in.size.height},
             {uv.size.width / in.size.width, uv.size.height / in.size.height}}};
    }
    return std::nullopt;
}

bool PictureCache::sharpen(std::span<const Picture> magnified) {
    if (_density != low_density || magnified.empty()) return false;
    std::map<std::shared_ptr<Texture>, std::vector<Rect>> wanted;
    for (const Picture& picture : magnified) {
        const auto parts = _parts.find(picture.texture);
        const bool given_up = parts != _parts.end() && parts->second.empty();
        if (!_sources.contains(picture.texture) || given_up || sharper(picture)) continue;
        std::vector<Rect>& uvs = wanted[picture.texture];
        if (std::ranges::find(uvs, picture.uv) == uvs.end()) uvs.push_back(picture.uv);
    }
    // A frame drawn larger is one of a kind, such as the icons of heroes, that take turns in its place: the
    // frames of its sheet of the same size are learned with it, so that the next one reads no file.
    for (auto& [texture, uvs] : wanted) {
        const std::size_t asked = uvs.size();
        for (const auto& [name, frame] : _frames) {
            const Picture& sibling = frame.picture;
            if (sibling.texture != texture || std::ranges::find(uvs, sibling.uv) != uvs.end()) continue;
            if (std::any_of(uvs.begin(), uvs.begin() + static_cast<std::ptrdiff_t>(asked),
                            [&](const Rect& uv) { return uv.size == sibling.uv.size; }))
                uvs.push_back(sibling.uv);
        }
    }
    std::erase_if(_parts, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [texture, uvs] : wanted) {
        const Source& source = _sources.find(texture)->second;
        std::vector<Rect>& known = _known_parts[parts_key(source)];
        for (const Rect& uv : uvs) {
            if (std::ranges::find(known, uv) == known.end()) known.push_back(uv);
        }
        // A texture whose file cannot be read is shown as it is, with no parts, and not tried again.
        if (const auto dense = _dense_pixels(source)) {
            _make_parts(texture, *dense, uvs);
        } else {
            _parts[texture];
        }
    }
    _index_parts();
    return !wanted.empty();
}

void PictureCache::let_go_of_held() {
    const Rect& whole = whole_texture;
    for (const PartsKey& key : std::exchange(_held, {})) {
        const auto known = _known_parts.find(key);
        if (known == _known_parts.end()) continue;
        std::erase(known->second, whole);
        if (known->second.empty()) _known_parts.erase(known);
    }
    for (auto entry = _parts.begin(); entry != _parts.end();) {
        const std::shared_ptr<Texture> texture = entry->first.lock();
        const auto source = texture ? _sources.find(texture) : _sources.end();
        auto& parts = entry->second;
        const auto known =
            source != _sources.end() ? _known_parts.find(parts_key(source->second)) : _known_parts.end();
        if (source != _sources.end() &&
            (known == _known_parts.end() || std::ranges::find(known->second, whole) == known->second.end()))
            std::erase_if(parts, [&](const SharpPart& part) { return part.uv == whole; });
        if (texture) texture->has_sharper_parts = !parts.empty();
        entry = texture && !parts.empty() ? std::next(entry) : _parts.erase(entry);
    }
    _index_parts();
}

bool PictureCache::is_sharper_part(const std::shared_ptr<Texture>& texture) const {
    return std::ranges::any_of(_parts, [&](const auto& entry) {
        return std::ranges::find(entry.second, texture, &SharpPart::texture) != entry.second.end();
    });
}

std::optional<Bitmap> PictureCache::_dense_pixels(const Source& source) const {
    const auto bytes = Files::instance().read(source.file);
    auto decoded = bytes ? decode_image(*bytes, high_density) : std::nullopt;
    if (!decoded) {
        log::error("cannot read the picture ", source.file, " again");
        return std::nullopt;
    }
    Bitmap dense = std::move(decoded->pixels);
    if (!source.derived) return dense;
    return _variant_of(crop(dense, variant_region(dense, source.derived->uv, high_density)),
                       source.derived->variant);
}

std::vector<PictureCache::SharpPart> PictureCache::_cut_parts(const Bitmap& dense,
                                                              const std::vector<Rect>& uvs,
                                                              const std::function<void(Bitmap&)>& prepare) {
    std::vector<SharpPart> parts;
    for (const Rect& uv : uvs) {
        // The part spans whole pixels, and its fractions say which.
        const Texture::Region region = region_of(dense, uv);
        const auto width = static_cast<float>(dense.width);
        const auto height = static_cast<float>(dense.height);
        const Rect exact{{region.x / width, region.y / height},
                         {region.width / width, region.height / height}};
        if (std::ranges::find(parts, exact, &SharpPart::uv) != parts.end()) continue;
        auto [pixels, clear_blocks] = noted(crop(dense, region));
        auto part = std::make_shared<Texture>(std::move(pixels));
        part->clear_blocks = std::move(clear_blocks);
        if (prepare) {
            prepare(part->bitmap);
            part->prepared = true;
        }
        parts.push_back({exact, std::move(part)});
    }
    return parts;
}

void PictureCache::_add_parts(const std::shared_ptr<Texture>& texture, std::vector<SharpPart> made) {
    if (made.empty()) return;
    std::vector<SharpPart>& parts = _parts[texture];
    for (SharpPart& part : made) {
        if (std::ranges::find(parts, part.uv, &SharpPart::uv) != parts.end()) continue;
        if (_upload) _upload(*part.texture);
        parts.push_back(std::move(part));
    }
    texture->has_sharper_parts = !parts.empty();
    _index_parts();
}

void PictureCache::_make_parts(const std::shared_ptr<Texture>& texture, const Bitmap& dense,
                               const std::vector<Rect>& uvs) {
    _add_parts(texture, _cut_parts(dense, uvs, _prepare));
}

void PictureCache::_make_known_parts(const std::shared_ptr<Texture>& texture, const Source& source,
                                     const Bitmap& dense) {
    const auto known = _known_parts.find(parts_key(source));
    if (_density == low_density && known != _known_parts.end()) _make_parts(texture, dense, known->second);
}

void PictureCache::_drop_parts(Texture& texture) {
    if (!texture.has_sharper_parts) return;
    texture.has_sharper_parts = false;
    std::erase_if(_parts, [&](const auto& entry) { return entry.first.lock().get() == &texture; });
    _index_parts();
}

void PictureCache::_index_parts() {
    _parts_by_texture.clear();
    for (const auto& [texture, parts] : _parts) {
        if (const std::shared_ptr<Texture> held = texture.lock()) {
            for (const SharpPart& part : parts) _parts_by_texture.emplace_back(held.get(), part);
        }
    }
    std::ranges::stable_sort(_parts_by_texture, {}, &decltype(_parts_by_texture)::value_type::first);
}

void PictureCache::_expect_whole(std::string_view file) {
    if (_holding_sharp > 0) _learn_whole({std::string(file), std::nullopt});
}

void PictureCache::_learn_whole(const PartsKey& key) {
    _held.insert(key);
    std::vector<Rect>& known = _known_parts[key];
    if (std::ranges::find(known, whole_texture) == known.end()) known.push_back(whole_texture);
}

// At the files' density it is learned all the same, for a change to one pixel a point.
void PictureCache::_hold_if_asked(const Picture& picture) {
    if (_holding_sharp == 0 || !picture) return;
    const auto source = _sources.find(picture.texture);
    if (source == _sources.end()) return;
    _learn_whole(parts_key(source->second));
    if (_density != low_density || sharper({picture.texture})) return;
    if (const auto dense = _dense_pixels(source->second))
        _make_parts(picture.texture, *dense, {whole_texture});
}

std::string_view PictureCache::file_of(const std::shared_ptr<Texture>& texture) const {
    const auto source = _sources.find(texture);
    return source == _sources.end() ? std::string_view() : std::string_view(source->second.file);
}

std::string PictureCache::summary() const {
    std::set<const Texture*> textures;
    for (const auto& [name, frame] : _frames) textures.insert(frame.picture.texture.get());
    for (const auto& [name, picture] : _files) textures.insert(picture.texture.get());
    for (const auto& [key, picture] : _variants) textures.insert(picture.texture.get());
    const auto weight = [](const auto& textures) {
        std::size_t bytes = 0;
        for (const Texture* texture : textures)
            bytes += sizeof(Color) * texture->bitmap.width * texture->bitmap.height;
        return bytes / 1024;
    };
    std::vector<const Texture*> parts;
    for (const auto& [texture, its] : _parts) {
        for (const SharpPart& part : its) parts.push_back(part.texture.get());
    }
    return concat(textures.size(), " textures, ", weight(textures), " KiB, ", parts.size(),
                  " sharper parts, ", weight(parts), " KiB, and ", _released.size(), " released, ",
                  _released_weight / 1024, " KiB");
}

}  // namespace engine
