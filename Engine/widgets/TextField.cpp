#include "Engine/widgets/TextField.h"

#include <limits>

#include "Engine/scene/Director.h"
#include "Engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float picture_margin = 12;
constexpr float caret_width = 2;
constexpr float blink_period = 1;
constexpr std::string_view password_dot = "•";

std::string typeable(std::string_view text) {
    std::string kept;
    for (const char32_t character : utf8::decode(text)) {
        if (!utf8::is_control(character)) kept += utf8::encode(character);
    }
    return kept;
}

}  // namespace

TextField::TextField(const TextStyle& style)
    : _look{.line = TextBlock({}, style), .placeholder = TextBlock({}, style)} {
    set_touchable(true);
}

TextField::TextField(const TextField& other) : Image(other), TextSink(), _look(other._look) {}

TextField& TextField::set_text(std::string_view text) {
    const std::string wanted(text);
    _erase(0, _look.text.size());
    insert_text(wanted);
    return *this;
}

TextField& TextField::set_placeholder(std::string text) {
    _look.placeholder.set_text(std::move(text));
    return *this;
}

TextField& TextField::set_placeholder_color(Color color) {
    _look.placeholder_color = color;
    return *this;
}

TextField& TextField::set_max_length(std::size_t characters) {
    _look.max_length = characters;
    return *this;
}

TextField& TextField::set_password(bool password) {
    _look.password = password;
    _refresh();
    return *this;
}

// ---- Focus

bool TextField::has_focus() const {
    return Director::instance().keyboard().focus() == this;
}

void TextField::take_focus() {
    if (has_focus() || !is_on_stage()) return;
    Director& director = Director::instance();
    director.keyboard().set_focus(this);
    _outside_touches =
        director.touches().listen(std::numeric_limits<int>::min(), {[this](const Touch& touch) {
                                      if (!hit_test(touch.location)) _give_up_focus();
                                      return false;
                                  }});
    _caret = text().size();
    _refresh();
    set_advancing(true);
}

void TextField::_give_up_focus() {
    if (has_focus()) Director::instance().keyboard().set_focus(nullptr);
}

void TextField::onFocusLost() {
    _outside_touches.reset();
    set_advancing(false);
    compose_text({});
}

void TextField::onTouchEnded(const Touch& touch) {
    if (hit_test(touch.location)) {
        take_focus();
        compose_text({});
        const std::size_t shown_bytes =
            _look.line.offset_at(to_local(touch.location).x - _text_box().left() + _scrolled);
        _caret = utf8::prefix(text(), utf8::count(_look.line.text().substr(0, shown_bytes))).size();
        _refresh();
    }
    Image::onTouchEnded(touch);
}

// ---- Editing

void TextField::insert_text(std::string_view utf8) {
    std::string typed = typeable(utf8);
    if (_look.max_length > 0) {
        // A text that was there before the limit may be longer.
        const std::size_t room = _look.max_length - std::min(_look.max_length, utf8::count(text()));
        typed.resize(utf8::prefix(typed, room).size());
    }
    _look.text.insert(_caret, typed);
    _caret += typed.size();
    compose_text({});
}

void TextField::compose_text(std::string_view utf8) {
    _composing = typeable(utf8);
    _refresh();
}

void TextField::press(EditKey key) {
    // While the input method composes, the keys are its own.
    if (!_composing.empty()) return;
    switch (key) {
        case EditKey::backspace: _erase(utf8::previous(text(), _caret), _caret); break;
        case EditKey::erase: _erase(_caret, utf8::next(text(), _caret)); break;
        case EditKey::left: _caret = utf8::previous(text(), _caret); break;
        case EditKey::right: _caret = utf8::next(text(), _caret); break;
        case EditKey::home: _caret = 0; break;
        case EditKey::end: _caret = text().size(); break;
        case EditKey::enter:
            _give_up_focus();
            if (const auto returned = _returned) contain_failure(returned);
            break;
    }
    _refresh();
}

void TextField::_erase(std::size_t from, std::size_t to) {
    _look.text.erase(from, to - from);
    _caret = from;
}

// ---- Showing

std::string TextField::_masked(std::string_view text) const {
    if (!_look.password) return std::string(text);
    std::string dots;
    for (std::size_t left = utf8::count(text); left > 0; --left) dots += password_dot;
    return dots;
}

Rect TextField::_text_box() const {
    const float margin = picture() ? picture_margin : 0;
    return Rect::between({margin, 0}, {size().width - margin, size().height});
}

float TextField::_x_after(std::string_view start_of_text) const {
    return _look.line.caret_x(_masked(start_of_text).size());
}

void TextField::_refresh() {
    _look.line.set_text(_masked(std::string(text()).insert(_caret, _composing)));
    _blink_time = 0;

    // Keeps the caret in view, and no more space behind the text than there has to be.
    const float room = _text_box().size.width - caret_width;
    const float caret = _x_after(text().substr(0, _caret) + _composing);
    _scrolled = std::min({std::max(_scrolled, caret - room), caret, _look.line.size().width - room});
    if (_scrolled < 0 || !has_focus()) _scrolled = 0;
}

void TextField::advance(float seconds) {
    _blink_time = std::fmod(_blink_time + seconds, blink_period);
    if (!can_take_input()) _give_up_focus();
}

void TextField::draw(DrawList& list, const DrawState& state) {
    // The node's colour is the text's, so the picture is not tinted.
    list.add_picture(picture(), {{}, size()}, state, colors::white);

    const float line_height = _look.line.line_height();
    const Vec2 origin{_text_box().left() - _scrolled, (size().height - line_height) / 2};
    list.push_clip(_text_box(), state.transform);
    if (_look.line.text().empty()) {
        _look.placeholder.draw(list, state, origin, _look.placeholder_color);
    } else {
        _look.line.draw(list, state, origin, color());
    }
    if (has_focus()) {
        const std::string before = text().substr(0, _caret);
        const float caret = _x_after(before + _composing);
        const Rect underline = Rect::between(origin + Vec2{_x_after(before), 0}, origin + Vec2{caret, 1.5f});
        list.add_fill(underline, state, color());
        if (_blink_time < blink_period / 2)
            list.add_fill({origin + Vec2{caret, 0}, {caret_width, line_height}}, state, color());
    }
    list.pop_clip();
}

}  // namespace engine
