"""A layout is baked in two steps: `tree` expands parts and repeats, and `widgets` styles, checks and places it."""
