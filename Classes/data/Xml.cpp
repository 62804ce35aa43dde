/*
 * Parses XML text with TinyXML-2 after putting a guard character before each element name, and
 * hands out light handles that hide the guard again. XmlDocument does the guarding and parsing,
 * root() gives the first handle, and each lookup from there guards the wanted name in the same
 * way. Copies of a document share one parsed tree, and the handles point into it without owning
 * it, so at least one copy has to outlive them.
 */
#include "Classes/data/Xml.h"

#include <tinyxml2.h>

#include "Classes/data/Parse.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

namespace {

// Put before every element name on the way in, and taken off again by name().
constexpr char name_guard = '_';

// The length of the comment, character data or declaration that `text` starts with; 0 for an element's tag.
std::size_t verbatim_length(std::string_view text) {
    // The bare "<!" has to stay last: it also begins a comment and character data, and would end
    // them at their first ">".
    static constexpr std::pair<std::string_view, std::string_view> brackets[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
    for (const auto& [open, close] : brackets) {
        if (!text.starts_with(open)) continue;
        // The search starts behind the opener, so that its own characters cannot close it: "<!-->"
        // is still an open comment. A piece that is never closed runs to the end of the text.
        const std::size_t end = text.find(close, open.size());
        return end == text.npos ? text.size() : end + close.size();
    }
    return 0;
}

// "<21014>5</21014>" becomes "<_21014>5</_21014>". Attributes and text pass through unchanged.
std::string guard_names(std::string_view text) {
    std::string guarded;
    // Moves the next `length` characters from the input to the output, so `text` is always the
    // part not yet handled.
    const auto copy = [&](std::size_t length) {
        guarded += text.substr(0, length);
        text.remove_prefix(length);
    };
    for (std::size_t tag; (tag = text.find('<')) != text.npos;) {
        copy(tag);
        if (const std::size_t length = verbatim_length(text)) {
            copy(length);
        } else {
            copy(text.starts_with("</") ? 2 : 1);
            guarded += name_guard;
        }
    }
    copy(text.size());
    return guarded;
}

}  // namespace

std::string_view XmlElement::name() const {
    // Drops the one guard character: "_21014" reads as "21014". The view points into the
    // document's memory.
    return _element ? std::string_view(_element->Name()).substr(sizeof name_guard) : std::string_view();
}

std::string XmlElement::text() const {
    const char* text = _element ? _element->GetText() : nullptr;
    return text ? text : "";
}

std::string XmlElement::attribute(const char* name) const {
    const char* value = _element ? _element->Attribute(name) : nullptr;
    return value ? value : "";
}

std::optional<int> XmlElement::number() const {
    return parse_int(name());
}

std::optional<int> XmlElement::integer() const {
    return parse_int(text());
}

XmlElement XmlElement::operator[](std::string_view name) const {
    if (!_element) return {};
    return XmlElement(_element->FirstChildElement(engine::concat(name_guard, name).c_str()));
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> children;
    if (!_element) return children;
    for (auto* child = _element->FirstChildElement(); child; child = child->NextSiblingElement())
        children.emplace_back(child);
    return children;
}

XmlDocument XmlDocument::load(std::string_view path) {
    XmlDocument document("");
    // Each candidate text replaces the document, so the last one tried is the one that stays.
    const auto fault =
        engine::Files::instance().parse_first_sound(path, [&document](const std::string& text) {
            document = XmlDocument(text);
            return document._error;
        });
    // Overwrites the error of the empty placeholder as well. An empty fault means success, and
    // root() then works.
    document._error = fault.value_or("cannot be read");
    if (!document._error.empty()) engine::log::error(path, ": ", document._error);
    return document;
}

XmlDocument::XmlDocument(std::string_view text) : _document(std::make_shared<tinyxml2::XMLDocument>()) {
    const std::string guarded = guard_names(text);
    // Guarding adds no line breaks, so the reported line number also fits the file as written.
    if (_document->Parse(guarded.data(), guarded.size()) != tinyxml2::XML_SUCCESS)
        _error = engine::concat(_document->ErrorName(), " at line ", _document->ErrorLineNum());
}

XmlElement XmlDocument::root() const {
    return XmlElement(_error.empty() ? _document->RootElement() : nullptr);
}
