#include "Engine/backend/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "Engine/backend/Sdl.h"
#include "Engine/text/Utf8.h"

namespace engine {
namespace {

using Font = sdl::Owned<TTF_Font, TTF_CloseFont>;

// The library measures in whole pixels, which at this size are fine enough.
constexpr float measuring_size = 1000;
constexpr int dots_per_inch = 72;
// Hundreds of letters at the sizes of most texts, a few at the largest.
constexpr std::size_t most_shape_bytes = 1 << 20;

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

struct Metrics {
    int left = 0;
    int right = 0;
    int top = 0;
    int advance = 0;
};

Metrics metrics_of(const Font& font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font.get(), character, &metrics.left, &metrics.right, nullptr, &metrics.top,
                       &metrics.advance);
    return metrics;
}

int width_of(const Font& font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font.get(), text.c_str(), &width, nullptr);
    return width;
}

Font open_font(const std::string& bytes, int hinting) {
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Font font(source ? TTF_OpenFontRW(source, SDL_TRUE, static_cast<int>(measuring_size)) : nullptr);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

}  // namespace

struct FontFace::Handles {
    Library library;
    std::string bytes;
    Font measuring;
    Font drawing;
};

std::unique_ptr<FontFace> FontFace::open(std::string bytes) {
    auto handles = std::make_unique<Handles>();
    handles->bytes = std::move(bytes);
    handles->measuring = open_font(handles->bytes, TTF_HINTING_NONE);
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    handles->drawing = open_font(handles->bytes, TTF_HINTING_LIGHT);
    if (!handles->measuring || !handles->drawing) return nullptr;
    return std::make_unique<FontFace>(std::move(handles));
}

FontFace::FontFace(std::unique_ptr<Handles> handles)
    : _handles(std::move(handles)), _cap_height(metrics_of(_handles->measuring, U'H').top / measuring_size) {}

FontFace::~FontFace() = default;

bool FontFace::has(char32_t character) const {
    return TTF_GlyphIsProvided32(_handles->measuring.get(), character) != 0;
}

float FontFace::advance(char32_t character) {
    const auto [entry, is_new] = _advances.try_emplace(character);
    if (is_new) entry->second = metrics_of(_handles->measuring, character).advance / measuring_size;
    return entry->second;
}

float FontFace::kerning(char32_t first, char32_t second) {
    const auto [entry, is_new] = _kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (is_new) {
        // The library's pair lookup misses the positioning tables that modern fonts kern with, so the pair is
        // set as a text, with a non-joiner to keep it from becoming a ligature.
        const Font& font = _handles->measuring;
        const Metrics a = metrics_of(font, first);
        const Metrics b = metrics_of(font, second);
        const int unkerned =
            std::max(a.right, a.advance + std::max(b.advance, b.right)) - std::min(a.left, 0);
        const int kerned = width_of(font, utf8::encode(first) + "\u200C" + utf8::encode(second));
        entry->second = (kerned - unkerned) / measuring_size;
    }
    return entry->second;
}

const Coverage& FontFace::shape(char32_t character, int size) {
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint32_t>(size);
    if (const auto kept = _shapes.find(key); kept != _shapes.end()) return kept->second;
    Coverage shape = _render(character, size);
    if ((_shape_bytes += shape.values.size()) > most_shape_bytes) {
        _shapes.clear();
        _shape_bytes = shape.values.size();
    }
    return _shapes.emplace(key, std::move(shape)).first->second;
}

Coverage FontFace::_render(char32_t character, int size) {
    const Font& font = _handles->drawing;
    if (std::exchange(_drawing_size, size) != size) {
        constexpr int vertical = dots_per_inch / size_steps_per_pixel;
        TTF_SetFontSizeDPI(font.get(), size, vertical * columns_per_pixel, vertical);
    }
    // A shaded surface has one byte a pixel, which runs from the ground to the ink.
    const sdl::Surface surface(
        TTF_RenderGlyph32_Shaded(font.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    // The surface is a line of text, enlarged where the letter sticks out to the left or at the top.
    const Metrics metrics = metrics_of(font, character);
    Coverage line =
        Coverage::blank(std::min(metrics.left, 0), -std::max(metrics.top, TTF_FontAscent(font.get())),
                        surface->w, surface->h);
    for (int y = 0; y < line.height; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, line.width,
                    &line.at(0, y));
    }
    return trimmed(line);
}

}  // namespace engine
