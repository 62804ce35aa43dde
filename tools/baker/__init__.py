"""The asset baker: turns the text sources under assets/ into the files that the game loads.

`kinds` has one module for each kind of asset, which plans jobs. `oven` runs those that are out of date.
docs/asset-formats.md describes the sources and what they become.
"""
