#include "Engine/backend/ImageCodec.h"

#include <SDL_image.h>
#include <spng.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/backend/Sdl.h"

namespace engine {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";

// What takes a file's rows: first its size, then each row of its pixels in turn, from the top.
struct RowSink {
    std::function<void(int width, int height)> start;
    std::function<void(const Color* row)> add;
};

// As SDL refuses a surface of more: a file that claims a larger size is taken for a damaged one.
bool fits(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 &&
           std::uint64_t{width} * height * sizeof(Color) <= std::numeric_limits<int>::max();
}

// The most that deflate makes of one byte.
constexpr std::uint64_t most_inflated_per_byte = 1032;

// A header that claims more bits of samples than the whole file could inflate to lies about its size, and is
// refused before a picture of that size is made.
bool could_hold(const spng_ihdr& header, std::size_t file_bytes) {
    const int channels = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                         : header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                         : header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                                                                                : 1;
    // Sides of up to 2^31 - 1 pixels each: their product fits, and is compared without overflow.
    const std::uint64_t pixels = std::uint64_t{header.width} * header.height;
    constexpr std::uint64_t bits_per_byte = 8;
    return pixels <= bits_per_byte * most_inflated_per_byte * file_bytes / (channels * header.bit_depth);
}

// What libspng may hold of the chunks beside the image, inflated text and colour profiles among them, which
// the game does not use: without a bound a compressed chunk of a few kilobytes takes a gigabyte to read.
constexpr std::size_t chunks_bytes = 8 << 20;

// Whether the file stops inside a chunk before its end (IEND), as one cut short does.
bool cut_inside_a_chunk(std::string_view bytes) {
    // A chunk's length and type come before its data, and its CRC after it.
    constexpr std::size_t head = 8, tail = 4;
    for (std::size_t at = png_signature.size(); at + head <= bytes.size();) {
        if (bytes.substr(at + 4, 4) == "IEND") return false;
        Uint32 length;
        std::memcpy(&length, bytes.data() + at, sizeof length);
        at += head + std::size_t{SDL_SwapBE32(length)} + tail;
        if (at > bytes.size()) return true;
    }
    return false;
}

// The image's last rows can come before the end of its last chunk, whose CRC is checked there: the chunks
// after them are read too. A file that ends after a whole chunk, with no IEND, is taken as it is.
bool finish_png(spng_ctx* context, std::string_view bytes) {
    const int error = spng_decode_chunks(context);
    return error == 0 || (error == SPNG_IO_EOF && !cut_inside_a_chunk(bytes));
}

// A PNG, inflated and unfiltered a row at a time into one row of our own, with no surface of the whole file.
// The inflated bytes' checksum is not computed: each chunk's own CRC still is, so a damaged file still fails.
bool read_png(std::string_view bytes, const RowSink& sink) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> owned(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32),
                                                                    &spng_ctx_free);
    spng_ctx* const context = owned.get();
    spng_ihdr header{};
    if (!context || spng_set_chunk_limits(context, chunks_bytes, chunks_bytes) != 0 ||
        spng_set_png_buffer(context, bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(context, &header) != 0 || !fits(header.width, header.height) ||
        !could_hold(header, bytes.size()))
        return false;
    // Every kind comes as four bytes a pixel, a 16-bit channel as its high byte, and the transparency of a
    // tRNS chunk as alpha: a palette's alphas, or a grey or colour that comes out clear.
    constexpr int format = SPNG_FMT_RGBA8, flags = SPNG_DECODE_TRNS;
    const int width = static_cast<int>(header.width), height = static_cast<int>(header.height);
    const std::size_t row_bytes = sizeof(Color) * width;
    // An interlaced file's rows come in seven passes over the whole picture, so it is decoded whole first.
    if (header.interlace_method != SPNG_INTERLACE_NONE) {
        std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
        if (spng_decode_image(context, pixels.data(), row_bytes * height, format, flags) != 0 ||
            !finish_png(context, bytes))
            return false;
        sink.start(width, height);
        for (int y = 0; y < height; ++y) sink.add(pixels.data() + static_cast<std::size_t>(y) * width);
        return true;
    }
    if (spng_decode_image(context, nullptr, 0, format, flags | SPNG_DECODE_PROGRESSIVE) != 0) return false;
    std::vector<Color> row(static_cast<std::size_t>(width));
    sink.start(width, height);
    for (int y = 0; y < height; ++y) {
        // The last row ends the image; any other is one of more to come.
        const int error = spng_decode_row(context, row.data(), row_bytes);
        if (error != (y == height - 1 ? SPNG_EOI : 0)) return false;
        sink.add(row.data());
    }
    return finish_png(context, bytes);
}

// A JPEG, or any other kind that SDL_image reads.
bool read_other(std::string_view bytes, const RowSink& sink) {
    if (bytes.empty()) return false;
    sdl::Surface surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface) return false;
    // Three bytes a pixel, as a JPEG's, are widened a row at a time rather than into another surface first. A
    // colour key is left to the conversion, which makes that colour clear.
    if (surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())) {
        const int width = surface->w, height = surface->h;
        std::vector<Color> line(static_cast<std::size_t>(width));
        sink.start(width, height);
        for (int y = 0; y < height; ++y) {
            const auto* const row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) line[x] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
            sink.add(line.data());
        }
        return true;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return false;
    }
    sink.start(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        sink.add(reinterpret_cast<const Color*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                y * surface->pitch));
    return true;
}

bool read_rows(std::string_view bytes, const RowSink& sink) {
    return bytes.starts_with(png_signature) ? read_png(bytes, sink) : read_other(bytes, sink);
}

}  // namespace

std::optional<DecodedImage> decode_image(std::string_view bytes, int density) {
    std::optional<RowsAtDensity> rows;
    int file_width = 0, file_height = 0;
    const bool read = read_rows(bytes, {.start =
                                            [&](int width, int height) {
                                                file_width = width;
                                                file_height = height;
                                                rows.emplace(width, height, density);
                                            },
                                        .add = [&](const Color* row) { rows->add(row); }});
    if (!read) return std::nullopt;
    return DecodedImage{std::move(*rows).take(), file_width, file_height};
}

std::optional<Bitmap> decode_image(std::string_view bytes) {
    Bitmap bitmap;
    const bool read = read_rows(
        bytes,
        {.start =
             [&](int width, int height) {
                 bitmap = Bitmap{width, height};
                 bitmap.pixels.reserve(static_cast<std::size_t>(width) * height);
             },
         .add =
             [&](const Color* row) { bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width); }});
    return read ? std::optional(std::move(bitmap)) : std::nullopt;
}

std::optional<Bitmap> measure_png(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr auto start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto end = "IEND\xae\x42\x60\x82"sv;
    std::array<Uint32, 2> sides;
    if (!bytes.starts_with(start) || !bytes.ends_with(end) || bytes.size() < start.size() + sizeof sides)
        return std::nullopt;
    std::memcpy(sides.data(), bytes.data() + start.size(), sizeof sides);
    // Sized as the decoder would take it: one as large as a file may say would overflow its texture's sides.
    const Uint32 width = SDL_SwapBE32(sides[0]), height = SDL_SwapBE32(sides[1]);
    if (!fits(width, height)) return std::nullopt;
    return Bitmap{static_cast<int>(width), static_cast<int>(height)};
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * sizeof(Color),
        bitmap.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
