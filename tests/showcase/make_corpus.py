#!/usr/bin/env python3
"""Writes the checked-in picture files the reader tests and the fuzzer start
from: a few valid files and, for each check the reader makes, one file that
breaks exactly that check. Run it again only to change the corpus."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def header(width=3, height=2, bits=8, clr_used=2, size_image=None, bi_size=40,
           planes=1, compression=0):
    if size_image is None:
        size_image = ((width + 3) // 4) * 4 * max(height, 0)
    return struct.pack('<IiiHHIIiiII', bi_size, width, height, planes, bits,
                       compression, size_image & 0xFFFFFFFF, 0, 0, clr_used & 0xFFFFFFFF, 0)


def record(width=3, height=2, clr_used=2, **kw):
    palette = b''.join(struct.pack('<BBBB', 10 * i, 20 * i, 30 * i, 0) for i in range(min(clr_used, 4)))
    rows = ((width + 3) // 4) * 4 * height
    pixels = bytes((i * 7) % 256 for i in range(rows))
    return header(width, height, clr_used=clr_used, **kw) + palette + pixels


def picture_file(records, entries=None, count=None):
    """records: list of (id, bytes); entries override the directory."""
    body = b''
    directory = []
    for pid, data in records:
        directory.append((pid, 0, len(body), 0))
        body += data
    if entries is not None:
        directory = entries
    out = body + b''.join(struct.pack('<IIIi', *e) for e in directory)
    return out + struct.pack('<I', len(directory) if count is None else count)


def write(folder, name, data):
    with open(os.path.join(here, 'corpus', folder, name), 'wb') as f:
        f.write(data)


good = record()
write('valid', 'one_picture.rf', picture_file([(1, good)]))
write('valid', 'two_pictures.rf', picture_file([(1, good), (2, record(5, 4, clr_used=4))]))
write('valid', 'empty_directory.rf', picture_file([]))

malformed = {
    'empty_file.rf': b'',
    'three_bytes.rf': b'\x01\x00\x00',
    'truncated_directory.rf': picture_file([(1, good)])[-12:],
    'count_above_limit.rf': picture_file([(1, good)], count=65536),
    'count_wraps.rf': picture_file([(1, good)], count=0x10000001),
    'count_larger_than_file.rf': picture_file([(1, good)], count=40),
    'offset_past_end.rf': picture_file([(1, good)], entries=[(1, 0, 0x7FFFFF00, 0)]),
    'offset_high_word_negative.rf': picture_file([(1, good)], entries=[(1, 0, 0, -1)]),
    'offset_high_word_set.rf': picture_file([(1, good)], entries=[(1, 0, 0, 1)]),
    'record_runs_into_directory.rf': picture_file([(1, good)], entries=[(1, 0, 8, 0)]),
    'header_truncated.rf': picture_file([(1, good[:24])]),
    'pixels_truncated.rf': picture_file([(1, good[:-3])]),
    'width_zero.rf': picture_file([(1, record(0, 2))]),
    'width_negative.rf': picture_file([(1, header(-3, 2, size_image=8) + bytes(16))]),
    'height_negative.rf': picture_file([(1, header(3, -2, size_image=8) + bytes(16))]),
    'width_above_window.rf': picture_file([(1, record(766, 1))]),
    'height_above_four_windows.rf': picture_file([(1, record(1, 2361))]),
    'width_huge.rf': picture_file([(1, header(0x7FFFFFFF, 1, size_image=8) + bytes(16))]),
    'height_huge.rf': picture_file([(1, header(4, 0x40000001, size_image=4) + bytes(16))]),
    'size_image_wraps.rf': picture_file([(1, header(3, 2, size_image=0xFFFFFC00) + bytes(16))]),
    'size_image_too_small.rf': picture_file([(1, header(3, 2, size_image=7) + bytes(16))]),
    'size_image_past_end.rf': picture_file([(1, header(3, 2, size_image=4096) + bytes(16))]),
    'palette_too_many.rf': picture_file([(1, header(3, 2, clr_used=257) + bytes(1036))]),
    'palette_count_wraps.rf': picture_file([(1, header(3, 2, clr_used=0x40000002) + bytes(16))]),
    'depth_1.rf': picture_file([(1, header(3, 2, bits=1) + bytes(16))]),
    'depth_4.rf': picture_file([(1, header(3, 2, bits=4) + bytes(16))]),
    'depth_24.rf': picture_file([(1, header(3, 2, bits=24, size_image=24) + bytes(32))]),
    'depth_32.rf': picture_file([(1, header(3, 2, bits=32, size_image=24) + bytes(32))]),
    'compressed.rf': picture_file([(1, header(3, 2, compression=1) + bytes(16))]),
    'header_size_not_40.rf': picture_file([(1, header(3, 2, bi_size=124) + bytes(100))]),
    'planes_not_1.rf': picture_file([(1, header(3, 2, planes=2) + bytes(16))]),
}
for name, data in malformed.items():
    write('malformed', name, data)
