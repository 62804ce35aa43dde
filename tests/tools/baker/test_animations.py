from baker import cli, motion
from workshop import WorkshopTest, square

RAYS = """{params: {tone: "#f00"}, bones: [
  {name: "hub"},
  {repeat: {i: "0..1"}, parent: "hub", picture: {href: "ray.svg", tone: "{tone}"}, rotation: "{i * 180}",
   delay: "{i * .1}", color: "gold", keys: [{t: 0, scale: 0}, {t: .5, scale: 1, ease: "out"}]},  // staggered
]}"""


class AnimationTest(WorkshopTest):
    def setUp(self):
        super().setUp()
        self.write({"drawings/ray.svg": square("{tone}").replace("<rect", '<params tone="#fff"/><rect'),
                    "animations/parts/rays.json": RAYS})

    def test_parts_repeat_under_joints_of_their_own(self):
        self.bake({"animations/fight/XH.json": """{sheets: 2, duration: 1, bones: [
            {include: "rays"}, {include: "rays", tone: "#00f", delay: .2, at: [5, 0]}]}"""})
        bones = self.baked_json("fight/XH.ExportJson")["animations"][0]["bones"]
        names = [bone["name"] for bone in bones]
        self.assertEqual([names.index(bone["parent"]) if "parent" in bone else None for bone in bones],
                         [None, 0, 1, 1, None, 4, 5, 5])
        self.assertEqual([key["t"] for key in bones[7]["keys"]], [0.3, 0.8])
        self.assertEqual((bones[4]["at"], bones[7]["rotation"], bones[7]["color"]), ([5, 0], 180, "#d9b45b"))
        self.assertEqual([list(self.baked_json(f"fight/XH{index}.plist")["frames"]) for index in (0, 1)],
                         [[bones[2]["picture"]], [bones[6]["picture"]]])

    def test_variants_share_no_frame_name_and_can_be_filmed(self):
        self.bake({"animations/fight/hit.json": """{variants: [{name: "HJ0{n}", n: "1..2"}], duration: "{n}",
                                                    bones: [{include: "rays"}]}"""})
        self.assertEqual(self.baked_json("fight/HJ02.ExportJson")["animations"][0]["duration"], 2)
        first, second = (set(self.baked_json(f"fight/HJ0{n}0.plist")["frames"]) for n in (1, 2))
        self.assertFalse(first & second)
        self.assertEqual(cli.main(["--sources", str(self.sources), "--film", str(self.out / "film.png"), "fight/"]), 0)

    def test_a_delay_in_a_loop_shifts_its_phase(self):
        keys = [{"t": 0, "rotation": 0, "opacity": 0}, {"t": 0.5, "opacity": 200, "ease": "step"},
                {"t": 1.5, "rotation": 90, "ease": "in_out"}, {"t": 2, "opacity": 50}]
        for delay in (0.3, 0.5, 1.2, 1.8, 2.7):
            shifted = motion.delayed(keys, delay, 2, loop=True)
            for time in (0.03 + step / 10 for step in range(20)):
                for name in ("rotation", "opacity"):
                    self.assertAlmostEqual(motion.value_at(shifted, name, time),
                                           motion.value_at(keys, name, (time - delay) % 2), delta=2)

    def test_faults(self):
        self.assert_faults("animations/fight/XH.json", [
            ("{duration: 1,\n bones: [}", "line 2"),
            ("{bones: []}", '"duration" must be a number'),
            ('{duration: 1, bones: [{name: "arm", parent: "body"}]}', 'bone "arm": unknown parent'),
            ('{duration: 1, bones: [{keys: [{t: 0, ease: "bounce"}]}]}', "unknown ease"),
            ('{duration: 1, bones: [{include: "rays", tnoe: 1}]}', 'unknown key "tnoe"'),
            ('{duration: 1, bones: [{picture: "none.svg"}]}', "drawings/none.svg"),
        ])
