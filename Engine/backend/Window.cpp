#include "Engine/backend/Window.h"

#include <stdexcept>
#include <utility>

#include "Engine/backend/ScreenSleep.h"
#include "Engine/backend/Sdl.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/text/TextBlock.h"

namespace engine {
namespace {

constexpr int design_width = static_cast<int>(design_size.width);
constexpr int design_height = static_cast<int>(design_size.height);

// With no display SDL quietly settles for a driver that shows nothing.
bool is_invisible_by_accident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The design size, enlarged in halves on a screen that would make it look small.
float opening_scale() {
    constexpr float largest_share = 0.8f;
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    const float room = Viewport({screen.w, screen.h}).scale();
    return std::min(room, std::max(1.f, std::floor(room * largest_share * 2) / 2));
}

}  // namespace

struct Window::Native {
    sdl::Subsystem video{SDL_INIT_VIDEO};
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window;

    bool open(const char* title, float scale, Uint32 flags) {
        // Everything is drawn in order, in 2D. A depth buffer would only weigh on memory, and it keeps the
        // software rasteriser from its fast path for quads square to the window.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(design_width * scale),
                                      static_cast<int>(design_height * scale), flags));
        return window != nullptr;
    }

    static std::unique_ptr<Native> on_desktop(const std::string& title) {
        SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Through EGL the window can be asked to keep its pixels over a swap, which GLX cannot promise.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        auto native = std::make_unique<Native>();
        if (!native->video || is_invisible_by_accident()) throw std::runtime_error("there is no display");
        if (!native->open(title.c_str(), opening_scale(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
            throw std::runtime_error(concat("cannot open a window: ", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(native->window.get(), design_width / 2, design_height / 2);
        allow_screen_sleep(is_screen_sleep_allowed());
        return native;
    }

    // The first driver has OpenGL, and is many times faster than the second.
    static std::unique_ptr<Native> offscreen() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        for (const auto& [driver, flags] :
             {std::pair<const char*, Uint32>{"offscreen", SDL_WINDOW_OPENGL}, {"dummy", 0}}) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
            auto native = std::make_unique<Native>();
            if (native->video && native->open("", 1, flags)) return native;
        }
        throw std::runtime_error(concat("cannot draw offscreen: ", SDL_GetError()));
    }
};

Window::Window(const std::string& title) : Window(Native::on_desktop(title), true) {}

Window::Window(Offscreen) : Window(Native::offscreen(), false) {}

Window::Window(std::unique_ptr<Native> native, bool wait_for_refresh)
    : _native(std::move(native)), _renderer(_native->window.get(), wait_for_refresh) {
    // Pictures that were only measured are decoded once, at the window's density.
    _follow_density(_renderer.output_size());
    PictureCache::instance().replace_all();
    _uploads = PictureCache::instance().upload_with(
        [this](Texture& texture) { _renderer.upload(texture); },
        [this](Bitmap& bitmap) { _renderer.prepare(bitmap); },
        [this](std::unique_ptr<Texture::Upload>& filling, const Bitmap& bitmap, int first_row, int rows) {
            _renderer.upload_rows(filling, bitmap, first_row, rows);
        });
}

Window::~Window() = default;

Viewport Window::pointer_viewport() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_native->window.get(), &width, &height);
    return Viewport({width, height});
}

// Only the window's crossing of the line replaces the pictures: one may compare another density for a while.
void Window::_follow_density(Size pixels) {
    // A window on its way to being minimised may have no pixels for a frame: that is no density.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const int density = density_for(Viewport(pixels).scale());
    if (std::exchange(_density, density) != density) PictureCache::instance().change_density(density);
}

void Window::_list_frame(Size pixels) {
    _list.begin(Viewport(pixels).box);
    Director::instance().draw(_list);
}

void Window::_list_next_frame(Size pixels) {
    _follow_density(pixels);
    PictureCache::instance().replace_ready(PictureCache::replacing_per_frame);
    _list_frame(pixels);
}

void Window::show_frame() {
    const Size pixels = _renderer.output_size();
    _list_next_frame(pixels);
    const Damage& damage =
        _damage.compare(_list, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (_renderer.update(_list, damage)) _renderer.present();
}

Bitmap Window::capture_frame(int width, int height) {
    _follow_density({width, height});
    PictureCache::instance().replace_all();
    // A scaled text turns sharp once it has kept its scale for a few drawings.
    for (int drawing = 0; drawing < TextBlock::drawings_at_rest; ++drawing) _list_frame({width, height});
    return _renderer.capture(_list, width, height);
}

Window::Drawings Window::draw_both_ways(int width, int height) {
    _list_next_frame({width, height});
    const bool changed = _renderer.update(_list, _damage.compare(_list, width, height));
    Drawings drawings{.shown = _renderer.drawn_picture(), .whole = _renderer.redraw_whole(_list)};
    // The next frame is drawn onto what a swap has left.
    if (changed) _renderer.present();
    return drawings;
}

}  // namespace engine
