#!/usr/bin/env python3
"""Writes a few valid backup files in the fuzz target's input form into the folder given."""
import binascii, os, struct, sys, zlib


def block(area):
    return struct.pack('>I', len(area)) + zlib.compress(area) if area else b''


def image(model, device_id, description):
    data = bytearray(0x200)
    data[0x10] = 0xBB
    data[0x20:0x22] = struct.pack('>H', model)
    data[0x30:0x33] = bytes([5, 2, 1])
    data[0x110:0x114] = bytes([192, 168, 1, device_id & 0xFF])
    data[0x120:0x122] = struct.pack('<H', device_id)
    data[0x130:0x130 + len(description)] = description
    return bytes(data)


def record(mac, eeprom, qspi, flash):
    e, q, f = block(eeprom), block(qspi), block(flash)
    head = bytes.fromhex(mac.replace(':', '')) + struct.pack('<III', len(e) + len(q) + len(f),
                                                              32 + len(e) if q else 0, 32 + len(e) + len(q))
    body = head + bytes(14) + e + q + f
    return body + struct.pack('<H', binascii.crc_hqx(body[:len(body) % 65536], 0))


def compact(records):
    table, offset = b'', 0x40016
    for rec in records:
        table += struct.pack('<I', offset)
        offset += len(rec)
    return b'ZQBP10' + struct.pack('<H', len(records)) + bytes(8) + table + bytes(4) + b''.join(records)


seeds = {
    'empty': compact([]),
    'two': compact([record('00:1A:FF:00:00:01', image(0x18, 1, b'Flat'), b'qspi', b'flash'),
                    record('00:1A:FF:00:00:02', image(0x17, 2, b'Bus'), b'', b'flash 2')]),
    'twice': compact([record('00:1A:FF:00:00:03', image(0x10, 3, b'Gate'), b'', b''),
                      record('00:1A:FF:00:00:03', b'', b'', b'x' * 100)]),
}
# Bit 0 of header byte 8 asks the target to give every record a matching check value.
seeds['two-sealed'] = seeds['two'][:8] + b'\x01' + seeds['two'][9:]
os.makedirs(sys.argv[1], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[1], name), 'wb') as out:
        out.write(data)
