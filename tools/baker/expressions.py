"""The "{expression}" placeholders that every kind of source may hold, and the ranges of its loops."""

import ast
import functools
import hashlib
import itertools
import math
import re

from . import colors
from .errors import BakeError, unknown

_PLACEHOLDER = re.compile(r"\{([^{}]+)\}")
_NUMBER = re.compile(r"-?(0|[1-9]\d*)(\.\d+)?|-?\.\d+")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")

# Arithmetic, comparisons, lists and calls by name. Without attributes an expression cannot leave its scope.
_ALLOWED_SYNTAX = (ast.Expression, ast.Constant, ast.Name, ast.Load, ast.BinOp, ast.UnaryOp, ast.BoolOp, ast.Compare,
                   ast.IfExp, ast.Call, ast.List, ast.Tuple, ast.Subscript, ast.operator, ast.unaryop, ast.boolop,
                   ast.cmpop)


def _rand(*seeds):
    """A number from 0 up to 1 that depends on the seeds alone."""
    return int.from_bytes(hashlib.sha256(repr(seeds).encode()).digest()[:4], "big") / 2**32


_FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "range": lambda *bounds: list(range(*bounds)),
    "pad": lambda number, digits: str(number).zfill(digits),
    "sqrt": math.sqrt, "min": min, "max": max, "abs": abs, "round": round, "int": int, "len": len, "rand": _rand,
    "mix": colors.mix, "light": colors.light, "dark": colors.dark, "alpha": colors.alpha,
    "true": True, "false": False,
}


@functools.cache
def _compile(expression):
    tree = ast.parse(expression.strip(), mode="eval")
    if not all(isinstance(node, _ALLOWED_SYNTAX) for node in ast.walk(tree)):
        raise SyntaxError("only arithmetic, comparisons, lists and the built-in functions are allowed")
    return compile(tree, "<expression>", "eval")


def evaluate(expression, scope):
    try:
        return eval(_compile(expression), {"__builtins__": _FUNCTIONS}, scope)
    except NameError as error:
        raise unknown("name", error.name, [*scope, *_FUNCTIONS]) from None
    except (SyntaxError, ArithmeticError, TypeError, ValueError, LookupError) as error:
        raise BakeError(f"{{{expression}}}: {error}") from None


def as_text(value):
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def as_value(text):
    """Text that spells a number or a truth value becomes one, so that an attribute can be computed with."""
    if not isinstance(text, str):
        return text
    if _NUMBER.fullmatch(text):
        return float(text) if "." in text else int(text)
    return {"true": True, "false": False}.get(text, text)


def substitute(value, scope):
    """Fills the placeholders in a text, list or object. A text that is one placeholder takes its value's type."""
    if isinstance(value, list):
        return [substitute(item, scope) for item in value]
    if isinstance(value, dict):
        return {key: substitute(item, scope) for key, item in value.items()}
    if not isinstance(value, str) or "{" not in value:
        return value
    if whole := _PLACEHOLDER.fullmatch(value):
        return evaluate(whole[1], scope)
    return _PLACEHOLDER.sub(lambda match: as_text(evaluate(match[1], scope)), value)


def span(value):
    """The numbers of a range such as "1..9" or "9..1", both ends included; None for any other value."""
    match = _RANGE.fullmatch(value) if isinstance(value, str) else None
    if not match:
        return None
    first, last = int(match[1]), int(match[2])
    step = 1 if first <= last else -1
    return list(range(first, last + step, step))


def rounds(loops, scope):
    """The scopes of a loop over each variable in `loops`, the last running fastest."""
    if not isinstance(loops, dict):
        raise BakeError('a repeat is an object such as {i: "1..9"}')
    series = []
    for name, values in substitute(loops, scope).items():
        values = values if isinstance(values, list) else span(values)
        if values is None:
            raise BakeError(f'"{name}" must run over a range such as "1..9" or over a list')
        series.append(values)
    return [scope | dict(zip(loops, values)) for values in itertools.product(*series)]


def bind(defaults, given, scope, convert=lambda value: value):
    """`scope` with a source's parameters: those `given`, else their defaults, which may use the ones before."""
    for name in given:
        if name not in defaults:
            raise unknown("parameter", name, defaults)
    scope = scope | given
    for name, default in defaults.items():
        if name not in given:
            if default is None:
                raise BakeError(f'the parameter "{name}" has no default and must be given')
            scope[name] = convert(substitute(default, scope))
    return scope


def family(variants):
    """(name, parameters) of each member of a family. A parameter that is a range yields a member for each number."""
    for variant in variants:
        if "name" not in variant:
            raise BakeError("a variant needs a name")
        parameters = {key: value for key, value in variant.items() if key != "name"}
        for numbers in rounds({key: value for key, value in parameters.items() if span(value)}, {}):
            member = parameters | numbers
            yield as_text(substitute(variant["name"], member)), member
