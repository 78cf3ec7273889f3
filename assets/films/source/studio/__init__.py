"""What the films add to the print shop and the audio workshop.

A film is a module with a list of `SHOTS` and a function `sound`. A shot is a function that
prints the frame for a time in seconds, on a sheet of 320 x 180 units. The first two inks of
every sheet are the paper and the lamp's gold.

    reel, motion, theora    cutting, timing and encoding
    beacon, water           the turning light and the moving sea
    boy, ferry, trees       what is seen from close by
    noises                  sea, wind, oars, engines and birds
"""
