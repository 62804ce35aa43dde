// The help text of "data/help.xml". Its last chapter describes the VIP levels, one section for each.
#pragma once

#include <string>
#include <vector>

class XmlDocument;

class HelpData {
public:
    struct Section {
        std::string title;
        std::string content;
    };

    struct Chapter {
        std::string title;
        std::vector<Section> sections;
    };

    static const HelpData* instance();
    // The chapters of a document of the file's form.
    explicit HelpData(const XmlDocument& document);

    std::vector<Chapter> chapters;
    std::vector<Section> last_sections;
};
