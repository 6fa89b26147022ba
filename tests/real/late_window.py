#!/usr/bin/python3
"""A stand-in for a program that names its window some time before it shows it.

Creates a 640x400 window captioned Untitled, waits SECONDS before mapping it ("never": keeps
it unmapped), then stays until it is stopped.

usage: late_window.py SECONDS|never   (the display comes from DISPLAY)
"""
import ctypes
import ctypes.util
import signal
import sys
import time


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [
        ctypes.c_ulong] * 2
    x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("late_window.py: cannot open the display")
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 640, 400, 0, 0, 0)
    x11.XStoreName(display, window, b"Untitled")
    x11.XSync(display, 0)
    if sys.argv[1] != "never":
        time.sleep(float(sys.argv[1]))
        x11.XMapWindow(display, window)
        x11.XSync(display, 0)
    signal.pause()


if __name__ == "__main__":
    main()
