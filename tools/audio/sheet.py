"""Draws clips on one sheet, each as a waveform above a spectrogram, for checking by eye."""

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

from . import dsp

RANGE = 70  # dB shown, down from a spectrogram's loudest point


def draw(path, clips, columns):
    """`clips` maps titles to clips."""
    rows = -(-len(clips) // columns)
    figure = Figure(figsize=(20, 3 * rows))
    grid = figure.add_gridspec(2 * rows, columns, height_ratios=[1, 2] * rows, left=0.03,
                               right=0.99, top=0.98, bottom=0.02, hspace=0.35, wspace=0.16)
    for index, (title, clip) in enumerate(clips.items()):
        row, column = divmod(index, columns)
        _waveform(figure.add_subplot(grid[2 * row, column]), title, clip)
        _spectrogram(figure.add_subplot(grid[2 * row + 1, column]), clip)
    figure.savefig(path, dpi=95)


def _waveform(axes, title, clip):
    starts = np.arange(0, len(clip), max(1, len(clip) // 2000))
    axes.fill_between(starts, np.minimum.reduceat(clip.min(axis=1), starts),
                      np.maximum.reduceat(clip.max(axis=1), starts), linewidth=0.4, color="teal")
    axes.set(xlim=(0, len(clip)), xticks=[])
    axes.set_title(title, pad=2)


def _spectrogram(axes, clip):
    # A longer clip can afford a longer window, which tells its notes apart.
    window = int(np.clip(len(clip) // 60, 256, 4096))
    hertz, time, magnitude = signal.stft(clip.mean(axis=1), dsp.RATE, nperseg=window,
                                         noverlap=window * 3 // 4)
    level = dsp.decibels(np.abs(magnitude))
    axes.pcolormesh(time, hertz, level, vmin=level.max() - RANGE, cmap="magma")
    axes.set(yscale="log", ylim=(45, 16000), xlim=(0, len(clip) / dsp.RATE))
