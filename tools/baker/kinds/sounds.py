"""Music and effects, synthesised from scores and recipes."""

from .. import cache, documents, sound
from ..errors import inside
from ..sound import mixer, score


def plan(plan):
    for path in plan.sources.find("sounds", ".json"):
        if not path.startswith(f"{score.PARTS}/"):
            with plan.reading(path):
                for stem, given in documents.members(plan.sources, path, path.removesuffix(".json")):
                    plan.add_job(path, [f"{stem}.ogg"], _bake, path, f"{stem}.ogg", given)


def _bake(sources, path, output, given):
    with inside(path):
        piece = score.read(sources, *documents.open_member(sources, path, given))
        synthesiser = cache.code_digest(sound.__path__[0])
        return {output: cache.cached((synthesiser, piece), lambda: mixer.ogg(mixer.mix(piece)))}
