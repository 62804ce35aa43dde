"""JSON sources: a lenient reader, and the parameters, variants and repeats that all of them share."""

import json
import posixpath
import re

from .errors import BakeError, inside
from .expressions import bind, family, rounds, substitute

_COMMENT = re.compile(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*')
_LENIENCY = re.compile(r'(?P<text>"(?:[^"\\\n]|\\.)*")|(?P<key>[A-Za-z_]\w*)(?=\s*:)|(?P<comma>,(?=\s*[]}]))|(?<!\d)\.')

MAX_INCLUDE_DEPTH = 24


def _strict(match):
    return {"text": match[0], "key": f'"{match[0]}"', "comma": "", None: "0."}[match.lastgroup]


def _object_without_doubles(pairs):
    result = dict(pairs)
    if len(result) != len(pairs):
        keys = [key for key, _ in pairs]
        raise BakeError(f'the key "{max(keys, key=keys.count)}" stands twice in one object')
    return result


def parse(text):
    """Reads a JSON object that may have // comments, bare keys, trailing commas and numbers such as .5."""
    text = _LENIENCY.sub(_strict, _COMMENT.sub(lambda match: match[1] or "", text))
    try:
        document = json.loads(text, object_pairs_hook=_object_without_doubles)
    except json.JSONDecodeError as error:
        raise BakeError(f"line {error.lineno}: {error.msg}") from None
    if not isinstance(document, dict):
        raise BakeError("the file must hold one object")
    return document


def dump(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def members(sources, path, stem):
    """(baked path without a suffix, parameters) of all that a source yields: `stem`, or its variants beside it."""
    variants = sources.document(path).get("variants")
    if not variants:
        return [(stem, {})]
    return [(posixpath.join(posixpath.dirname(stem), name), given) for name, given in family(variants)]


def open_member(sources, path, given):
    """The body of a source, and the scope in which one of its members is read."""
    document = sources.document(path)
    return _open(sources, document, substitute(given, sources.palette() | given), dict.fromkeys(given))


def open_part(sources, folder, entry, scope, depth):
    """Opens the part that `entry` includes: its path, body and scope, and the entry's keys that are no parameters."""
    path = f"{folder}/{substitute(entry['include'], scope)}.json"
    with inside(path):
        if depth > MAX_INCLUDE_DEPTH:
            raise BakeError("includes itself")
        document = sources.document(path)
        declared = document.get("params", {})
        given = substitute({key: value for key, value in entry.items() if key in declared}, scope)
        body, part_scope = _open(sources, document, given, {})
    return path, body, part_scope, {key: value for key, value in entry.items() if key not in {"include", *declared}}


def _open(sources, document, given, implied):
    scope = bind(implied | document.get("params", {}), given, sources.palette())
    return {key: value for key, value in document.items() if key not in ("params", "variants")}, scope


def unrolled(entries, scope):
    """(entry, scope) for each entry of a list: once for each round of its `repeat`, and only where its `if` holds."""
    if not isinstance(entries, list) or not all(isinstance(entry, dict) for entry in entries):
        raise BakeError("expected a list of objects")
    for entry in entries:
        body = {key: value for key, value in entry.items() if key not in ("repeat", "if")}
        for inner in rounds(entry.get("repeat", {}), scope):
            if substitute(entry.get("if", True), inner):
                yield body, inner
