"""The game's audio workshop: scoring, effects, mastering and measuring.

A clip is a NumPy array of shape (samples, 2) at 44.1 kHz. To make a film's sound track, from a
script in tools/:

    from audio import dsp, files, mastering, mix, orchestra
    from audio.foley import BELL, Take
    from audio.score import Score

    music = orchestra.record(Score(text))    # score.py has the notation, instruments.py the cast
    take = Take("harbour")
    take.rub(0, 8, band=(200, 1500), swell=(0, 1, 0.4, 0.8, 0), grain=2)    # surf
    take.strike(2.5, BELL, 294)
    track = dsp.overlay(music, take.shot(8) * dsp.gain(-22))
    track = mastering.master(dsp.cut(track, 8, fall=1), mix.FILM.in_file)
    files.write("harbour.wav", track)

At tempo 60 an eighth note lasts half a second; `performance.seconds` gives the time of any place
in a score, to cut pictures to. The theme is section A of assets/music/source/track_0.score. The
notes D, E and A sit well over every track.

Needs Debian's fluidsynth, musescore-general-soundfont-lossless, sox, python3-numpy, python3-scipy
and python3-mido, and python3-matplotlib to draw sheets.
"""
