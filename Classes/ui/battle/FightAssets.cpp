/*
 * Walks a battle record ahead of its playback and loads the armatures, sounds, pictures and
 * figures that it refers to. The overloads of load follow the nesting of the record: a round leads
 * to states and actions, an attack to its blows, until a table row yields the ids that
 * load_numbered, load_animation and load_figure take. Numbered armatures and figures are noted in
 * two sets shared by the whole namespace, and unload releases what these name. What load_fixed
 * loads is not noted there, which is why it outlasts the battle.
 */
#include "Classes/ui/battle/FightAssets.h"

#include <map>
#include <set>

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/UnitFigure.h"
#include "Classes/ui/kit/Effects.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Layouts.h"
#include "Shared/ReservedIds.h"

namespace fight_assets {
namespace {

// The numbered armatures that are loaded.
std::set<int> ids;
// The figures, by body.
std::set<std::pair<int, UnitFigure::Form>> figures;

// The battle's field is drawn a fifth larger than its design (FightUI), so its figures and effects are held
// sharper all over. Here, before the battle, files may be read.
void load_figure(int body_id, UnitFigure::Form form) {
    // Works through its lifetime, so the preload has to stay in the same scope below it.
    const engine::PictureCache::HoldingSharp drawn_larger;
    UnitFigure::preload(body_id, form);
    figures.emplace(body_id, form);
}

// Ids of zero or less are passed over, and the set lets an id through once. With up = 0 and dn =
// 57 only 57 is loaded, and a later row that names 57 again loads nothing more.
void load_numbered(int id) {
    const engine::PictureCache::HoldingSharp drawn_larger;
    if (id > 0 && ids.insert(id).second) load_armature(concat(id));
}

// The row's sound is not noted in ids, so unload leaves it alone.
void load_animation(int id) {
    const AnimationRes* const row = MetaData::instance()->get_animation(id);
    if (!row) return;
    load_numbered(row->up);
    load_numbered(row->dn);
    if (row->soundId > 0) preload_sound(concat(row->soundId));
}

// Null is accepted because callers hand over the result of a table lookup unchecked.
void load(const ActionView* view) {
    if (!view) return;
    for (const int id : {view->onTargetAnimationId, view->attackAnimationId, view->preAttackAnimationId}) {
        load_animation(id);
    }
    load_numbered(view->bulletId);
}

// Covers the plain form alone. The transformed figure is loaded when a TRANS action turns up in
// the rounds, see Cast.
void load(const FightRecord::UnitInfo& unit) {
    const MetaChess* const hero = MetaData::instance()->get_chess(unit.chessid());
    if (!hero) return;
    load(MetaData::instance()->get_action_view(hero->normalAttackDisplayId));
    load_numbered(hero->deadAnimationId);
    load_figure(hero->bodyId, UnitFigure::Form::plain);
}

void load(const FightRecord::State& state) {
    for (const FightRecord::Additional& addition : state.adi()) load_animation(addition.animationid());
}

// The overload for an element must be declared above this template. The record's types live in
// another namespace, so a lookup by argument would not find one that is declared further down.
template <class Part>
void load(const google::protobuf::RepeatedPtrField<Part>& parts) {
    for (const Part& part : parts) load(part);
}

void load_tactics_skill(int id) {
    const MetaTacticsSkill* const skill = MetaData::instance()->get_tactics_skill(id);
    if (!skill) return;
    load_animation(skill->onTargetAnimationId);
    load_animation(skill->fireAnimationId);
    // The result is dropped on purpose: the call leaves the picture in the cache for
    // FightUI::add_tac_name_pic.
    engine::PictureCache::instance().get(FightUI::tactics_name_picture(skill->iconId));
}

void load_skill(int id) {
    const MetaActiveSkill* const skill = MetaData::instance()->get_active_skill(id);
    if (!skill) return;
    const ActionView* const view = MetaData::instance()->get_action_view(skill->displayId);
    // The log names the skill as well, since the bare display id would not tell which row refers
    // to it. The null view then goes on to load, which ignores it.
    if (!view) engine::log::error("display id ", skill->displayId, " don't exist! refer by skill ", id);
    load(view);
}

// The launcher's id decides which table the skill id belongs to: a commander's is a tactics skill,
// a unit's an active skill. A unit's attack without a skill id adds nothing at this point, because
// load for UnitInfo has fetched the view of normalAttackDisplayId.
void load(const FightRecord::Attack& attack) {
    const int launcher = attack.launcher().id();
    if (launcher == left_commander_id || launcher == right_commander_id) {
        load_tactics_skill(attack.skillid());
    } else if (attack.has_skillid()) {
        load_skill(attack.skillid());
    }
    load(attack.launcher());
    for (const FightRecord::BeAttack& blow : attack.ts()) {
        load(blow.state());
        if (!blow.has_ref()) continue;
        load_animation(blow.ref().animationid());
        load(blow.ref().s());
    }
}

// Which hero each unit is, as far as the record has been read.
class Cast {
public:
    void add(const google::protobuf::RepeatedPtrField<FightRecord::UnitInfo>& units) {
        // A later entry replaces an earlier one. If unit 7 came as hero 12 and a summons brings 7
        // as hero 30, a transformation after that loads the body of 30.
        for (const FightRecord::UnitInfo& unit : units) _heroes[unit.id()] = unit.chessid();
    }

    // A TRANS action names its unit by id and not by hero, hence the detour through the cast.
    // Without a hero row nothing is loaded.
    void load_transformed(int unit_id) const {
        const MetaChess* const hero = MetaData::instance()->get_chess(value_or_empty(_heroes, unit_id));
        if (hero) load_figure(hero->bodyId, UnitFigure::Form::transformed);
    }

private:
    std::map<int, int> _heroes;
};

// Actions must come in the order of the record, since a summoned unit has to be in the cast before
// an action transforms it.
void load(const FightRecord::Action& action, Cast& cast) {
    switch (action.type()) {
        case FightRecord::Action::ATTACK: return load(action.s());
        case FightRecord::Action::TRANS: return cast.load_transformed(action.t().launcher().id());
        case FightRecord::Action::BOMB: load(action.b().launcher()); return load(action.b().ts());
        case FightRecord::Action::REBIRTH: return load(action.r().launcher());
        case FightRecord::Action::NEWUNIT: cast.add(action.n().adds()); return load(action.n().adds());
    }
}

}  // namespace

void load_fixed() {
    auto& pictures = engine::PictureCache::instance();
    // The opening battle comes before the main loading scene, so nothing can be taken for loaded.
    for (const char* sheet : {"fight", "skill", "face"}) pictures.load_sheet(concat("ui/", sheet, ".plist"));
    for (const char* strip : {"health", "hurt", "Crit"}) pictures.get(concat("fight/", strip, "_number.png"));
    for (const char* name :
         {"qjcj", "1101", "zhtb", "SL01", "SL02", "SL03", "SB", "MZ", "TXL", "SJTX", "BSTX", "BSTX2"}) {
        // Covers the armatures of this loop, not the sheets and number strips above.
        const engine::PictureCache::HoldingSharp drawn_larger;
        load_armature(name);
    }
    for (const char* layout : {WinInfo::layout, LoseInfo::layout, WorldBossResultLayer::layout}) {
        // A result opens in the battle's last frames, and its icons are drawn larger than their pixels.
        if (engine::Layouts::instance().preload(layout))
            engine::Director::instance().sharpen_ahead(*engine::Layouts::instance().load(layout));
    }
    for (const char* sound : {victory_sound, defeat_sound}) preload_sound(sound);
}

void load_units(const FightRecord& record) {
    load(record.info());
}

void load_rounds(const FightRecord& record) {
    Cast cast;
    cast.add(record.info());
    for (const FightRecord::Round& round : record.round()) {
        load(round.begin());
        load(round.end());
        for (const FightRecord::CandidateShow& show : round.candi()) {
            // A show without targets is skipped.
            if (!show.ts().empty()) load_animation(show.adnimationid());
        }
        for (const FightRecord::Action& action : round.actions()) load(action, cast);
    }
}

// std::exchange leaves both sets empty before anything is dropped, so the next battle loads its
// armatures anew and a second call in a row has none to drop.
void unload() {
    engine::PictureCache::instance().let_go_of_held();
    for (const int id : std::exchange(ids, {})) drop_armature(concat(id));
    for (const auto& [body_id, form] : std::exchange(figures, {})) UnitFigure::unload(body_id, form);
}

}  // namespace fight_assets
