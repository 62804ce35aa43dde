import itertools
import random

from baker import atlas
from workshop import WorkshopTest, square


class DrawingTest(WorkshopTest):
    def test_inclusions_keep_their_parameters_and_ids_apart(self):
        self.bake({
            "drawings/tile.svg": """<svg><params cloth="{gold}"/>
                <linearGradient id="paint"><stop stop-color="{cloth}"/></linearGradient>
                <rect width="2" height="2" fill="url(#paint)"/></svg>""",
            "pictures/row.svg": """<svg xmlns="http://www.w3.org/2000/svg" width="8" height="2">
                <include href="tile.svg"/>
                <repeat i="1..3"><include if="{i != 2}" href="tile.svg" cloth="{mix('#000', '#00f', i / 3)}"
                                          transform="translate({i * 2})"/></repeat></svg>"""})
        self.assertEqual([self.pixel("row.png", x, 1) for x in (1, 5, 9, 13)],
                         ["#d9b45bff", "#000055ff", "#00000000", "#0000ffff"])

    def test_a_source_yields_a_family_whose_members_can_be_included(self):
        outcome = self.bake({
            "pictures/ui/vip.svg": """<svg width="2" height="2"><params tone="#f00"/>
                <variant name="vip{n}" n="0..1"/><variant name="king" n="9" tone="{gold}"/>
                <rect width="2" height="2" fill="down({tone}, {tone})"/></svg>""",
            "pictures/cut.svg":
                '<svg width="1" height="1"><include href="/pictures/ui/vip.svg" variant="king"/></svg>'})
        self.assertLessEqual({"ui/vip0.png", "ui/vip1.png", "ui/king.png"}, set(outcome.baked))
        self.assertEqual(self.pixel("ui/vip1.png", 0, 0), "#ff0000ff")
        self.assertEqual(self.pixel("cut.png", 0, 0), "#d9b45bff")

    def test_the_two_faces_are_found(self):
        text = '<svg width="60" height="20"><text y="16" font-size="16" font-family="{}">Nine</text></svg>'
        self.bake({f"pictures/{face}.svg": text.format(face) for face in ("plain", "display")})
        self.assertNotEqual((self.out / "plain.png").read_bytes(), (self.out / "display.png").read_bytes())

    def test_faults(self):
        self.write({"drawings/dot.svg": square("#f00"), "drawings/loop.svg": '<svg><include href="loop.svg"/></svg>'})
        self.assert_faults("sheets/ui/main/a.svg", [
            ("<svg><g></svg>", "line 1"),
            ("<svg/>", "needs a width"),
            (square("{glod}"), 'did you mean "gold"'),
            (square("{gold.__class__}"), "only arithmetic"),
            (square("#f00", extra='slice="2"'), "leaves no middle"),
            ('<svg width="1" height="1"><include href="dot.svg" tint="1"/></svg>', 'unknown parameter "tint"'),
            ('<svg width="1" height="1"><include href="loop.svg"/></svg>', "includes itself"),
        ])


class SheetTest(WorkshopTest):
    def test_frames_keep_their_slices_and_are_fenced_by_their_own_edges(self):
        self.bake({"sheets/ui/main/a.svg": square("#f00", 8, 'slice="1 2"'),
                   "sheets/ui/main/deep/b.svg": square("#00f")})
        frames = self.baked_json("ui/main.plist")["frames"]
        self.assertEqual(frames["a.png"]["slice"], [1, 2, 1, 2])
        for name, side, color in (("a.png", 16, "#ff0000ff"), ("b.png", 8, "#0000ffff")):
            x, y, width, height = frames[name]["rect"]
            self.assertEqual((width, height), (side, side))
            self.assertEqual({self.pixel("ui/main.png", x - 2, y - 2),
                              self.pixel("ui/main.png", x + width + 1, y + height + 1)}, {color})

    def test_a_frame_name_belongs_to_one_sheet(self):
        outcome = self.try_bake({"sheets/ui/face/7.svg": square("#f00"), "sheets/ui/item/7.svg": square("#00f")})
        self.assertEqual(outcome.errors, ['sheets/ui/item/7.svg: the name "7.png" is taken by sheets/ui/face/7.svg'])

    def test_packed_boxes_never_overlap(self):
        generator = random.Random(9)
        sizes = {index: (generator.randint(1, 90), generator.randint(1, 90)) for index in range(150)}
        places, (width, height) = atlas.pack(sizes)
        boxes = [(x, y, x + sizes[name][0], y + sizes[name][1]) for name, (x, y) in places.items()]
        self.assertTrue(all(right <= width and bottom <= height for _, _, right, bottom in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))
