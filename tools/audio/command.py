"""The command line that the audio tools share."""

import argparse


def chosen(names, description):
    """The names given as arguments, or all of them when none is."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("names", nargs="*", help="any of: " + ", ".join(names))
    given = parser.parse_args().names
    for name in given:
        if name not in names:
            parser.error(f"there is no '{name}'")
    return given or list(names)
