"""Key presses and releases through the XTEST extension, sent from the test's
own process (no helper program started per key): the X server stamps each as
it would a keyboard's."""

import ctypes
import time


class XTest:
    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)

    def code(self, name):
        """The key code of the key symbol `name` ("space", "Control_R")."""
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if code == 0:
            raise RuntimeError("no key for " + name)
        return code

    def key(self, code, down):
        """Queues a press or release; flush() sends what is queued."""
        self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)

    def flush(self):
        self.x11.XFlush(self.display)

    def play(self, edges):
        """Sends each (seconds from now, key symbol, down) at its time."""
        start = time.monotonic()
        for at, name, down in edges:
            code = self.code(name)
            delay = start + at - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            self.key(code, down)
            self.flush()

    def close(self):
        self.x11.XCloseDisplay(self.display)
