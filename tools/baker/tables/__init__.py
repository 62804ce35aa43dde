"""Turns the CSV tables into the fields of client_game.MetaData. docs/tables.md says what the columns mean."""

from . import campaign, heroes, items, progress
from .reader import FOLDER, Reader

__all__ = ["FOLDER", "meta_data"]


def meta_data(sources):
    reader = Reader(sources)
    return heroes.fields(reader) | items.fields(reader) | campaign.fields(reader) | progress.fields(reader)
