"""One row of the virtual screen, read often enough to see every frame."""

import ctypes
import time


class XImage(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ["width", "height", "xoffset", "format"]] + [("data", ctypes.c_void_p)]


ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XGetImage.restype = ctypes.POINTER(XImage)
display = ctypes.c_void_p(xlib.XOpenDisplay(None))
root = ctypes.c_ulong(xlib.XDefaultRootWindow(display))


def read_row(x, y, width):
    """Four bytes a pixel: blue, green, red and one unused."""
    image = xlib.XGetImage(display, root, x, y, width, 1, ctypes.c_ulong(ALL_PLANES), Z_PIXMAP)
    row = ctypes.string_at(image.contents.data, 4 * width)
    xlib.XDestroyImage(image)
    return row


def read_pixel(x, y):
    return tuple(reversed(read_row(x, y, 1)[:3]))


def changes(read, seconds):
    """Each new value of `read` in the next seconds, with the monotonic time at which it was first seen."""
    seen = [(time.monotonic(), read())]
    while time.monotonic() < seen[0][0] + seconds:
        time.sleep(0.002)
        if (value := read()) != seen[-1][1]:
            seen.append((time.monotonic(), value))
    return seen[1:]
