/*
 * Passes SDL events to the director's touch dispatcher and to its keyboard, whose focused text
 * field takes the typing. Each event goes through the mouse step, then typing, then key releases,
 * so a field sees a key go down before the keyboard hears it come up. Text input is switched apart
 * from the events, in follow_focus, which compares the focused field's box with the last one.
 * Presses, moves and the wheel share one pointer position in design coordinates.
 */
#include "Engine/backend/Input.h"

#include "Engine/backend/Sdl.h"
#include "Engine/io/Log.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

using OwnedText = sdl::Owned<char, SDL_free>;

std::optional<EditKey> edit_key(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::backspace;
        case SDLK_DELETE: return EditKey::erase;
        case SDLK_LEFT: return EditKey::left;
        case SDLK_RIGHT: return EditKey::right;
        case SDLK_HOME: return EditKey::home;
        case SDLK_END: return EditKey::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::enter;
        default: return std::nullopt;
    }
}

bool is_paste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Escape and the system's back key share one code and are passed on even while a field has the
// focus.
void release_key(SDL_Keycode key) {
    Keyboard& keyboard = Director::instance().keyboard();
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        keyboard.release(back_key);
    } else if (!keyboard.focus()) {
        // What is typed into a field may be a password, and is no listener's business.
        keyboard.release(key);
    }
}

}  // namespace

Input::Input() {
    // SDL can begin with text input on; off matches the empty _input_box, from which follow_focus
    // starts.
    SDL_StopTextInput();
}

void Input::handle(const SDL_Event& event, const Viewport& viewport) {
    contain_failure([&] {
        _handle_mouse(event, viewport);
        _handle_typing(event);
        if (event.type == SDL_KEYUP) release_key(event.key.keysym.sym);
    });
}

void Input::_handle_mouse(const SDL_Event& event, const Viewport& viewport) {
    TouchDispatcher& touches = Director::instance().touches();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _pointer = viewport.to_design({event.button.x, event.button.y});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // Widgets that wait outside the design area must not be reachable through the borders.
                _touching = Rect{{}, design_size}.contains(_pointer);
                if (_touching) touches.begin(_pointer);
            } else if (std::exchange(_touching, false)) {
                // Only a press that began inside the design area is ended, and only once.
                touches.end(_pointer);
            }
            return;
        case SDL_MOUSEMOTION:
            _pointer = viewport.to_design({event.motion.x, event.motion.y});
            // The position is kept without a touch too, since the wheel acts at it.
            if (_touching) touches.move(_pointer);
            return;
        case SDL_MOUSEWHEEL: return touches.wheel(_pointer, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_WINDOWEVENT:
            // The button may come up over another window, so the touch is cancelled now and a
            // later release ends nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(_touching, false))
                touches.cancel();
            return;
    }
}

void Input::_handle_typing(const SDL_Event& event) {
    // The receiver of a long composition must free its text, so it is owned before the return for
    // want of a field.
    const OwnedText long_composition(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text : nullptr);
    TextSink* const field = Director::instance().keyboard().focus();
    if (!field) return;

    if (event.type == SDL_TEXTEDITING || long_composition) {
        const std::string_view text = long_composition ? long_composition.get() : event.edit.text;
        _composing = !text.empty();
        field->compose_text(text);
    } else if (event.type == SDL_TEXTINPUT) {
        // The composition is cleared first, or it would stand beside the text that replaces it.
        if (std::exchange(_composing, false)) field->compose_text({});
        field->insert_text(event.text.text);
    } else if (event.type == SDL_KEYDOWN && !_composing) {
        if (is_paste(event.key.keysym)) {
            if (const OwnedText clipboard{SDL_GetClipboardText()}) field->insert_text(clipboard.get());
        } else if (const auto key = edit_key(event.key.keysym.sym)) {
            field->press(*key);
        }
    }
}

void Input::follow_focus(const Viewport& viewport) {
    const TextSink* const field = Director::instance().keyboard().focus();
    std::optional<Rect> box;
    if (field) {
        const Rect design = field->input_box();
        box = Rect::between(viewport.to_window({design.left(), design.top()}),
                            viewport.to_window({design.right(), design.bottom()}));
    }
    // Compared in window coordinates, so a changed viewport moves the candidates as a moved field
    // does.
    if (box == _input_box) return;
    _input_box = box;
    if (!box) {
        // A composition left open would keep the next field from getting its editing keys.
        _composing = false;
        return SDL_StopTextInput();
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const SDL_Rect area{static_cast<int>(box->origin.x), static_cast<int>(box->origin.y),
                        static_cast<int>(box->size.width), static_cast<int>(box->size.height)};
    SDL_SetTextInputRect(&area);
    log::debug("text input at ", area.x, ", ", area.y);
}

}  // namespace engine
