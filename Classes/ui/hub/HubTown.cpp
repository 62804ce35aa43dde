/*
 * Fills the hub's layout with moving scenery. bring_town_to_life() adds the islands, starts
 * effects at marker nodes that the layout holds, and hangs a repeating timer on the sky, whose
 * runs may each send off a crane through xianhe_animation().
 */
#include "Classes/ui/hub/HubTown.h"

#include "Classes/data/Probability.h"
#include "Classes/ui/kit/Effects.h"
#include "Engine/widgets/Layouts.h"

namespace {

struct Flight {
    int draw;    // which of the `draws` starts it
    Vec2 scale;  // mirrored for a flight to the left
    Vec2 start, control_1, control_2, end;
};

constexpr int draws = 30;
constexpr float flight_seconds = 20;
constexpr Flight flights[] = {
    {0, {0.2f, 0.2f}, {-50, 409}, {600, 509}, {300, 609}, {967, 709}},
    {5, {0.1f, 0.1f}, {-50, 409}, {600, 609}, {300, 209}, {967, 409}},
    {10, {-0.2f, 0.2f}, {967, 589}, {300, 469}, {600, 389}, {-50, 309}},
    {13, {-0.1f, 0.1f}, {967, 309}, {600, 259}, {300, 559}, {-50, 359}},
};

// Now and then sends a crane across the sky.
void xianhe_animation(Node& sky, int z) {
    // The draws 0, 5, 10 and 13 each start one flight, and the others none. A flight takes 20
    // seconds and the draws go on meanwhile, so several cranes can be in the sky at once.
    const int draw = Probability::chose_between(0, draws - 1);
    for (const Flight& flight : flights) {
        if (flight.draw != draw) continue;
        Armature& crane = play_armature(sky, "XH", flight.start, z);
        crane.set_scale(flight.scale);
        crane.run(
            act::sequence(act::bezier_to(flight_seconds, flight.control_1, flight.control_2, flight.end),
                          act::remove_self()));
    }
}

// Adds the effect beside the marker, under the same parent, so the marker's position and z hold
// for it unchanged.
void play_in_place_of(const Node& marker, std::string_view armature) {
    play_armature(*marker.parent(), armature, marker.position(), marker.z());
}

}  // namespace

void bring_town_to_life(Widget& root) {
    constexpr int islands_z = 2;
    ScrollView& town = root.get<ScrollView>("ScrollView_pve");
    town.add<Image>("ui/bg_pingtai1.png").set_position({332, 320}).set_z(islands_z);
    town.add<Image>("ui/bg_pingtai2.png").set_position({1332, 320}).set_z(islands_z);

    play_in_place_of(town.get("img_xuanwo"), "GKTX");
    play_in_place_of(town.get("img_xianling"), "XLDH");
    Node& halo = town.get("img_qixian_guang");
    // A child of the halo, so the offset of 50 counts from the halo's own centre.
    play_armature(halo, "XJT", halo.center() + Vec2{0, 50});

    Node& sky = root.get("bg");
    sky.every("cranes", 1, [&sky, z = sky.get("img_xianhe").z()] { xianhe_animation(sky, z); });

    for (const auto* animation : {"Animation2", "Animation3", "Animation4", "Animation5"})
        engine::Layouts::instance().play(root, animation);
}
