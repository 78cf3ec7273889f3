"""Writes Ogg Theora through libtheora itself, because ffmpeg cannot change the quality from one
frame to the next. The films depend on that: each shot has one fine key frame, and the coarser
frames after it take their background from there for nothing.
"""

import ctypes as c

c.CDLL("libtheoradec.so.1", c.RTLD_GLOBAL)  # the encoder borrows from it
theora, ogg = c.CDLL("libtheoraenc.so.1"), c.CDLL("libogg.so.0")
theora.th_encode_alloc.restype = c.c_void_p

SET_KEYFRAME_INTERVAL, SET_SPEED, SET_QUALITY = 4, 14, 28
KEYFRAME_SHIFT = 11  # the game never seeks, so key frames can be far apart
OGG_STREAM_BYTES = 1024  # more than libogg's stream state needs

# From RGB to the studio range of BT.601.
TO_YCBCR = (0.2568, 0.5041, 0.0979, 16,
            -0.1482, -0.2910, 0.4392, 128,
            0.4392, -0.3678, -0.0714, 128)


def _structure(*groups):
    fields = [(name, kind) for kind, names in groups for name in names.split()]
    return type("Structure", (c.Structure,), {"_fields_": fields})


Info = _structure((c.c_ubyte * 3, "version"),
                  (c.c_uint32, "frame_width frame_height width height x y rate rate_divisor "
                               "aspect aspect_divisor"),
                  (c.c_int, "colour_space pixel_format bitrate quality keyframe_shift"))
Comments = _structure((c.c_void_p, "texts lengths"), (c.c_int, "count"), (c.c_void_p, "vendor"))
Plane = _structure((c.c_int, "width height stride"), (c.c_char_p, "data"))
Packet = _structure((c.c_void_p, "data"), (c.c_long, "size first last"),
                    (c.c_int64, "granule number"))
Page = _structure((c.c_void_p, "head"), (c.c_long, "head_size"), (c.c_void_p, "body"),
                  (c.c_long, "body_size"))


def planes(picture):
    """An RGB picture as 4:2:0."""
    luma, blue, red = picture.convert("RGB", TO_YCBCR).split()
    return luma, blue.reduce(2), red.reduce(2)


class Writer:
    """`size` is in multiples of 16 pixels."""

    def __init__(self, file, size, rate):
        self._file = file
        self._stream = c.create_string_buffer(OGG_STREAM_BYTES)
        ogg.ogg_stream_init(self._stream, 1)
        info = Info((3, 2, 1), *size, *size, 0, 0, rate, 1, 1, 1, keyframe_shift=KEYFRAME_SHIFT)
        self._encoder = c.c_void_p(theora.th_encode_alloc(c.byref(info)))
        self._set(SET_KEYFRAME_INTERVAL, 1 << KEYFRAME_SHIFT)
        self._set(SET_SPEED, 0)
        packet = Packet()
        while theora.th_encode_flushheader(self._encoder, c.byref(Comments()), c.byref(packet)) > 0:
            self._write(packet)

    def add(self, frame, quality, key, last):
        """`frame` comes from `planes`; `quality` runs from 0 to 63."""
        self._set(SET_KEYFRAME_INTERVAL, 1 if key else 1 << KEYFRAME_SHIFT)
        self._set(SET_QUALITY, quality)
        buffer = (Plane * 3)(*(Plane(*plane.size, plane.width, plane.tobytes()) for plane in frame))
        if theora.th_encode_ycbcr_in(self._encoder, buffer):
            raise ValueError("the encoder refused a frame")
        packet = Packet()
        while theora.th_encode_packetout(self._encoder, last, c.byref(packet)) > 0:
            self._write(packet)

    def _set(self, setting, value):
        value = c.c_int(value)
        if theora.th_encode_ctl(self._encoder, setting, c.byref(value), c.sizeof(value)):
            raise ValueError(f"the encoder refused setting {setting}")

    def _write(self, packet):
        ogg.ogg_stream_packetin(self._stream, c.byref(packet))
        page = Page()
        while ogg.ogg_stream_flush(self._stream, c.byref(page)):
            self._file.write(c.string_at(page.head, page.head_size))
            self._file.write(c.string_at(page.body, page.body_size))
