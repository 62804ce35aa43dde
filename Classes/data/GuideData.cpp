/*
 * Reads the guides out of XML once and hands out pointers to them by id. The constructor walks the
 * root's children, read_guide takes one of them apart and read_step one of its steps, so that
 * `find` is left with a map lookup. Fields without a readable number become 0 rather than an
 * error.
 */
#include "Classes/data/GuideData.h"

#include <sstream>

#include "Classes/data/Xml.h"
#include "Engine/io/Log.h"

namespace {

constexpr std::string_view file = "data/guide.xml";

bool is_filled(XmlElement element) {
    return !element.children().empty();
}

// A failed extraction leaves 0; otherwise reading stops at the first character that cannot belong
// to the number.
float decimal(XmlElement element) {
    float value = 0;
    std::istringstream(element.text()) >> value;
    return value;
}

GuideData::StepData read_step(XmlElement element) {
    GuideData::StepData step;
    if (const XmlElement dialog = element["dialog"]; is_filled(dialog))
        step.dialog = {.pic = dialog["pic"].text(), .str = dialog["str"].text()};
    // `png` is read only along with a filled rectangle. A centre of (100, 50) and a size of 40 by
    // 20 span x from 80 to 120.
    if (const XmlElement rect = element["rect"]; is_filled(rect)) {
        const engine::Vec2 center{decimal(rect["pos_x"]), decimal(rect["pos_y"])};
        const engine::Size size{decimal(rect["w"]), decimal(rect["h"])};
        step.rect = engine::Rect::around(center, size);
        step.png = rect["png"].text();
    }
    step.delay_time = decimal(element["delay_time"]);
    step.pve_id = element["pve_id"].integer().value_or(0);
    engine::log::debug("goto_pve_id:", step.pve_id);
    return step;
}

GuideData::Step read_guide(XmlElement element) {
    GuideData::Step guide;
    guide.display_ui = element["display_ui"].integer().value_or(0);
    guide.trigger_type = element["trigger_type"].integer().value_or(0);
    guide.v1 = element["v1"].integer().value_or(0);
    for (const XmlElement step : element["step"].children()) guide.steps.push_back(read_step(step));
    return guide;
}

}  // namespace

GuideData* GuideData::instance() {
    static GuideData data(XmlDocument::load(file));
    return &data;
}

GuideData::GuideData(const XmlDocument& document) {
    for (const XmlElement guide : document.root().children()) {
        if (const std::optional<int> id = guide.number()) {
            // Of two guides with the same number, the later one in the file replaces the earlier.
            _guides[*id] = read_guide(guide);
        } else {
            engine::log::warning(file, ": \"", guide.name(), "\" is not a guide's number");
        }
    }
}

const GuideData::Step* GuideData::find(int id) const {
    const auto guide = _guides.find(id);
    return guide == _guides.end() ? nullptr : &guide->second;
}
