"""Sound synthesis: `score` reads a source into notes, `voice` makes their samples, and `mixer` the finished file.

Working on whole runs of samples, and on each distinct note once, keeps pure Python fast enough for music.
"""
