"""Reads the CSV tables, and names the file and line of whatever is wrong in one."""

import csv
import io

from ..errors import BakeError, inside, unknown

FOLDER = "data/tables"
ATTRIBUTES = {"hp": 0, "attack": 1, "defense": 2, "critical": 4, "dodge": 5, "speed": 6}


class Row:
    def __init__(self, place, cells):
        self._place = place
        self._cells = cells

    def text(self, column):
        with inside(self._place):
            if column not in self._cells:
                raise unknown("column", column, self._cells)
        return self._cells[column]

    def number(self, column, kind=int):
        return self._convert(column, self.text(column), kind)

    def numbers(self, column):
        """A cell of numbers between blanks."""
        return [self._convert(column, word, int) for word in self.text(column).split()]

    def rewards(self, column):
        """A cell such as "1*5000 80101*2", as pairs of item and count."""
        pairs = [word.partition("*") for word in self.text(column).split()]
        return [(self._convert(column, item, int), self._convert(column, count, int)) for item, _, count in pairs]

    def pick(self, column, choices):
        """The entry of `choices` that the cell names."""
        name = self.text(column)
        with inside(self._place):
            if name not in choices:
                raise unknown(column, name, choices)
        return choices[name]

    def fault(self, message):
        return BakeError(f"{self._place}: {message}")

    def _convert(self, column, text, kind):
        try:
            return kind(text)
        except ValueError:
            raise self.fault(f'{column}: "{text}" is not a number') from None


class Reader:
    def __init__(self, sources):
        self._sources = sources

    def rows(self, name):
        with inside(f"{name}.csv"):
            lines = csv.reader(io.StringIO(self._sources.text(f"{FOLDER}/{name}.csv")))
        columns = next(lines, [])
        rows = []
        for cells in filter(None, lines):
            rows.append(Row(f"{name}.csv:{lines.line_num}", dict(zip(columns, cells))))
            if len(cells) != len(columns):
                raise rows[-1].fault(f"has {len(cells)} cells, not {len(columns)}")
        return rows

    def by(self, name, column):
        """The rows of a table under the text of one of its columns."""
        return {row.text(column): row for row in self.rows(name)}
