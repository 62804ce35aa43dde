// The loader of every XML data file. Those files use numbers and titles as element names ("<21014>"), which
// TinyXML-2 alone would refuse.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// An element, valid while its document lives. A missing one is false and reads as empty, so lookups chain:
// root["ui"]["login"]["title"].text().
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(const tinyxml2::XMLElement* element) : _element(element) {}
    explicit operator bool() const { return _element != nullptr; }

    // As the file spells it.
    std::string_view name() const;
    std::string text() const;
    std::string attribute(const char* name) const;

    // The name or the text as a whole decimal number, if it is one.
    std::optional<int> number() const;
    std::optional<int> integer() const;

    // The first child of that name.
    XmlElement operator[](std::string_view name) const;
    std::vector<XmlElement> children() const;

private:
    const tinyxml2::XMLElement* _element = nullptr;
};

class XmlDocument {
public:
    // Reads a file along the search paths. One that is missing or broken is logged and has no root.
    static XmlDocument load(std::string_view path);

    // Parses without logging, for a caller that reports error() itself.
    explicit XmlDocument(std::string_view text);

    XmlElement root() const;
    // Empty when the text parsed.
    const std::string& error() const { return _error; }

private:
    std::shared_ptr<tinyxml2::XMLDocument> _document;
    std::string _error;
};
