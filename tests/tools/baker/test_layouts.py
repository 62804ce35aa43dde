from workshop import WorkshopTest, square

THEME = """{colors: {gold: "#d9b45b"}, styles: {
  Text: {font: "plain", font_size: 20},
  title: {font: "display", color: "gold", outline: {color: "#000", width: 2}},
  large: {style: "title", font_size: 40},
  button: {type: "Button", picture: "button.png"},
}}"""

POPUP = """{params: {title: null}, touchable: true, children: [
  {name: "frame", size: [400, 200], slot: true, children: [
    {name: "title", text: "{title}"}, {name: "help"}, {name: "close", style: "button"}]}]}"""


class LayoutTest(WorkshopTest):
    def setUp(self):
        super().setUp()
        self.write({"layouts/theme.json": THEME, "layouts/parts/popup.json": POPUP,
                    "sheets/ui/main/button.svg": square("#f00", 40), "sheets/ui/item/7.svg": square("#f00")})

    def layout(self, text):
        self.bake({"layouts/scene/a.json": text})
        return self.baked_json("scene/a.ExportJson")

    def test_placement(self):
        cases = [
            ('{style: "button"}', {"at": [100, 50]}),
            ('{style: "button", at: ["right-10", "top"], scale: .5}', {"at": [180, 90]}),
            ('{style: "button", at: ["25%+1", 7], size: ["100%-20", null]}', {"at": [51, 7], "size": [180, 40]}),
            ('{size: [50, 20], at: ["center", "bottom+5"]}', {"at": [75, 5]}),
            ("{inset: [1, 2, 3, 4]}", {"at": [1, 4], "size": [196, 94]}),
            ('{text: "a", at: ["left+8", "top-4"]}', {"at": [8, 96], "anchor": [0, 1]}),
        ]
        root = self.layout(f'{{size: [200, 100], children: [{",".join(text for text, _ in cases)}]}}')["root"]
        for (text, expected), child in zip(cases, root["children"], strict=True):
            self.assertEqual({key: child[key] for key in expected}, expected, text)

    def test_a_grid_arranges_the_children_that_have_no_place(self):
        root = self.layout("""{size: 100, grid: {columns: 2, step: [40, 30]}, children: [
            {style: "button", at: [1, 2]},
            {repeat: {i: "1..4"}, if: "{i != 2}", name: "chess{i}", tag: "{i}", style: "button"}]}""")["root"]
        self.assertEqual([(child.get("name"), child.get("tag"), child["at"]) for child in root["children"]],
                         [(None, None, [1, 2]), ("chess1", 1, [30, 65]), ("chess3", 3, [70, 65]),
                          ("chess4", 4, [30, 35])])

    def test_a_widget_overrides_its_styles_and_they_their_type(self):
        text = self.layout('{style: "large", text: "{3 * 4}", color: "#fff", outline: null}')["root"]
        self.assertEqual(text, {"type": "Text", "text": "12", "font": "fonts/HZGB.TTF", "font_size": 40,
                                "color": "#ffffff", "at": [480, 320]})

    def test_a_part_takes_parameters_changes_and_children(self):
        layout = self.layout("""{include: "popup", title: "Bag", name: "root", sheets: ["ui/item.plist"],
            set: {help: null, close: {name: "Button_close"}}, children: [{name: "list", inset: 10}]}""")
        children = layout["root"]["children"][0]["children"]
        self.assertEqual([child["name"] for child in children], ["title", "Button_close", "list"])
        self.assertEqual((layout["root"]["name"], children[0]["text"], children[2]["size"]),
                         ("root", "Bag", [380, 180]))
        self.assertEqual(layout["sheets"], ["ui/item.plist", "ui/main.plist"])

    def test_follows_the_size_of_a_picture(self):
        text = '{style: "button", at: ["left", 0]}'
        self.assertEqual(self.layout(text)["root"]["at"], [20, 0])
        self.bake({"sheets/ui/main/button.svg": square("#f00", 100)})
        self.assertEqual(self.baked_json("scene/a.ExportJson")["root"]["at"], [50, 0])

    def test_faults(self):
        self.assert_faults("layouts/scene/a.json", [
            ('{children: [{name: "price", text: "", colour: "gold"}]}', '"price": unknown key "colour"'),
            ('{name: "a", style: "titel"}', '"a": unknown style "titel"'),
            ('{picture: "buton.png"}', 'did you mean "button.png"'),
            ('{picture: "button.png", text: "a", type: "Image"}', 'unknown key "text"'),
            ('{at: ["top", 0]}', "left, center, right"),
            ('{visible: "no"}', "true or false"),
            ('{name: "a", name: "b"}', "twice"),
            ('{text: "a", children: [{style: "button"}]}', "needs a parent with a size"),
            ('{include: "popup"}', '"title" has no default'),
            ('{include: "popup", title: "", set: {clsoe: null}}', 'unknown widget "clsoe"'),
            ('{animations: {sway: {duration: 1, tracks: [{widget: "lamp"}]}}}', 'animation "sway": unknown widget'),
        ])
