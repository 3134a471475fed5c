#!/usr/bin/env python3
"""Turns the X window dump xwd writes (24/32-bit TrueColor, as Xvfb's screens are) into a PNG:
xwd -id WINDOW -silent | xwd2png.py out.png"""

import struct
import sys
import zlib


def main() -> int:
    data = sys.stdin.buffer.read()
    header_size = struct.unpack(">I", data[0:4])[0]
    fields = struct.unpack(">25I", data[0:100])
    (_, _, _, depth, width, height, _, byte_order, _, _, _, _, bytes_per_line, visual_class,
     red_mask, green_mask, blue_mask, _, _, ncolors, _, _, _, _, _) = fields
    if visual_class not in (4, 5) or fields[11] not in (24, 32):  # True/DirectColor, 24 or 32 bits a pixel
        print("xwd2png: only 24/32-bit TrueColor dumps, not class %d of %d bits" % (visual_class, fields[11]),
              file=sys.stderr)
        return 1
    pixels = data[header_size + ncolors * 12:]
    little = byte_order == 0
    # Some servers' dumps say 24 bits a pixel over rows of four bytes a pixel: the rows tell.
    bpp = bytes_per_line // width if bytes_per_line // width in (3, 4) else fields[11] // 8

    def shift(mask: int) -> int:
        s = 0
        while mask and not mask & 1:
            mask >>= 1
            s += 1
        return s

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * bpp]
        for x in range(0, width * bpp, bpp):
            p = int.from_bytes(line[x:x + bpp], "little" if little else "big")
            rows += bytes(((p & red_mask) >> rs, (p & green_mask) >> gs, (p & blue_mask) >> bs))

    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(sys.argv[1], "wb") as out:
        out.write(png)
    return 0


if __name__ == "__main__":
    sys.exit(main())
