/*
 * Turns element names into titles, in the order of the file: the root's children become chapters,
 * and their children sections.
 */
#include "Classes/data/HelpData.h"

#include <algorithm>

#include "Classes/data/Xml.h"

const HelpData* HelpData::instance() {
    static const HelpData data(XmlDocument::load("data/help.xml"));
    return &data;
}

HelpData::HelpData(const XmlDocument& document) {
    for (const XmlElement element : document.root().children()) {
        Chapter& chapter = chapters.emplace_back();
        chapter.title = element.name();
        for (const XmlElement section : element.children()) {
            std::string content = section["content"].text();
            std::ranges::replace(content, '#', ' ');
            chapter.sections.push_back({std::string(section.name()), std::move(content)});
        }
    }
    // A copy, which later changes to `chapters` do not reach; it stays empty for a file without
    // chapters.
    if (!chapters.empty()) last_sections = chapters.back().sections;
}
