from baker import documents
from baker.sound import mixer, score
from baker.sound.voice import RATE
from baker.sources import Sources
from workshop import WorkshopTest


def pitch_of(samples):
    return sum(a < 0 <= b for a, b in zip(samples, samples[1:])) * RATE / len(samples)


class SoundTest(WorkshopTest):
    def setUp(self):
        super().setUp()
        self.write({"sounds/parts/pipe.json": '{voices: [{pitch: "{hz}", length: "{hold}"}]}'})

    def mix(self, text):
        return mixer.mix(score.read(Sources(self.sources), documents.parse(text), {}))

    def test_notes_sound_at_their_pitch_time_and_side(self):
        left, right = self.mix(
            '{tempo: 120, volume: .5, tracks: [{include: "pipe", pan: -1, notes: "A4 -:.5 | C#5:2"}]}')
        self.assertAlmostEqual(pitch_of(left[:RATE // 2]), 440, delta=3)
        self.assertFalse(any(left[RATE // 2:RATE * 3 // 4]))
        self.assertAlmostEqual(pitch_of(left[RATE * 3 // 4:]), 554, delta=3)
        self.assertAlmostEqual(len(left) / RATE, 1.75, delta=0.01)
        self.assertAlmostEqual(max(left), 0.5, delta=0.001)
        self.assertFalse(any(right))

    def test_a_loop_has_its_exact_length_and_no_step_at_the_seam(self):
        for channel in self.mix("{loop: 1, reverb: .5, tracks: [{at: .7, pitch: 101, decay: 2}]}"):
            self.assertEqual(len(channel), RATE)
            self.assertGreater(max(channel[:500]), 0.1)
            self.assertLessEqual(abs(channel[0] - channel[-1]), max(abs(a - b) for a, b in zip(channel, channel[1:])))

    def test_filters_pass_their_own_band(self):
        low, band, high = (
            pitch_of(self.mix(f'{{tracks: [{{wave: "noise", length: .3, {name}: 2000, resonance: 4}}]}}')[0])
            for name in ("lowpass", "bandpass", "highpass"))
        self.assertLess(low, band)
        self.assertLess(band, high / 2)

    def test_a_family_is_encoded(self):
        self.bake({"sounds/hit.json":
                   '{variants: [{name: "ZD0{n}", n: "1..2"}], tracks: [{pitch: "{n * 200}", decay: .1}]}'})
        first, second = ((self.out / f"sounds/ZD0{n}.ogg").read_bytes() for n in (1, 2))
        self.assertEqual(first[:4], b"OggS")
        self.assertNotEqual(first, second)

    def test_faults(self):
        self.assert_faults("sounds/a.json", [
            ("{tracks: []}", "nothing to hear"),
            ('{tracks: [{include: "pipe", notes: "H4"}]}', '"H4" is not a note'),
            ("{tracks: [{decay: 1}, {pitch: 100}]}", 'track 2: a voice needs a "length"'),
            ('{tracks: [{wave: "sin", decay: 1}]}', 'did you mean "sine"'),
        ])
