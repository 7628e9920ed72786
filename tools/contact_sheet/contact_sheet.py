#!/usr/bin/env python3
"""Tiles screenshots into one small PNG (no image library needed).

contact_sheet.py OUT.png COLUMNS WIDTH SHOT.png [SHOT.png ...]

Each shot (8-bit RGB or RGBA PNG) is shrunk by box averaging to WIDTH
pixels across, keeping its shape, and placed left to right, top to bottom
on a dark sheet with a small gap.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit('%s: not a PNG' % path)
    pos, idat, width, height, channels = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', chunk[:10])
            if depth != 8 or colour not in (2, 6) or chunk[12] != 0:
                raise SystemExit('%s: only 8-bit RGB or RGBA without interlacing' % path)
            channels = 4 if colour == 6 else 3
        elif kind == b'IDAT':
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def shrink(shot, out_w):
    width, height, channels, rows = shot
    out_h = max(1, height * out_w // width)
    out = []
    for oy in range(out_h):
        y0, y1 = oy * height // out_h, max(oy * height // out_h + 1, (oy + 1) * height // out_h)
        line = bytearray()
        for ox in range(out_w):
            x0, x1 = ox * width // out_w, max(ox * width // out_w + 1, (ox + 1) * width // out_w)
            sums, n = [0, 0, 0], 0
            for y in range(y0, y1, 2):
                row = rows[y]
                for x in range(x0, x1, 2):
                    p = x * channels
                    sums[0] += row[p]; sums[1] += row[p + 1]; sums[2] += row[p + 2]
                    n += 1
            line += bytes(s // n for s in sums)
        out.append(line)
    return out_w, out_h, out


def write_png(path, width, height, rows):
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(png)


def main(argv):
    if len(argv) < 5:
        raise SystemExit(__doc__)
    out, columns, width, shots = argv[1], int(argv[2]), int(argv[3]), argv[4:]
    tiles = [shrink(read_png(p), width) for p in shots]
    gap, tile_h = 6, max(t[1] for t in tiles)
    rows_n = (len(tiles) + columns - 1) // columns
    sheet_w, sheet_h = gap + columns * (width + gap), gap + rows_n * (tile_h + gap)
    sheet = [bytearray(b'\x2a\x22\x20' * sheet_w) for _ in range(sheet_h)]
    for i, (w, h, rows) in enumerate(tiles):
        x0 = gap + (i % columns) * (width + gap)
        y0 = gap + (i // columns) * (tile_h + gap)
        for y in range(h):
            sheet[y0 + y][x0 * 3:(x0 + w) * 3] = rows[y]
    write_png(out, sheet_w, sheet_h, sheet)


if __name__ == '__main__':
    main(sys.argv)
