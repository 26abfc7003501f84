#!/usr/bin/env python3
"""Where a linked program's bytes go, from GNU ld's link map.

Usage: size_table.py ARCH MAP [OTHER_MAP]
Sums the input sections that reach the image (not .bss, not debug
sections) by object file of the project, by library, and names the largest
sections (one function or constant each, with -ffunction-sections and
-fdata-sections). With a second map, each row shows the other build's
bytes and the difference (this map minus the other).
"""
import re
import subprocess
import sys
from collections import Counter

ON_DISK = re.compile(r'^\.(text|data|rdata|pdata|xdata|idata|CRT|tls|rsrc|reloc)\b')
INPUT = re.compile(r'^ (\S+)?\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(.+)$')


def library(path):
    """The library an input file comes from, or None for the project's own."""
    name = path.split('/')[-1]
    archive = name.split('(')[0]
    if 'libtomelo_' in archive or path.startswith('CMakeFiles/'):
        return None
    for key, label in (('libstdc++', 'libstdc++'), ('libsupc++', 'libstdc++'), ('libgcc', 'libgcc'),
                       ('libwinpthread', 'winpthread')):
        if archive.startswith(key):
            return label
    if archive.startswith(('libmingw', 'libmsvcrt', 'libucrt', 'crt', 'libmoldname', 'libapi-ms')):
        return 'C runtime (mingw-w64)'
    if archive.endswith('.a'):
        return 'import tables'
    return archive


def project_object(path):
    m = re.search(r'libtomelo_(\w+)\.a\((.+?)\.obj\)', path)
    if m:
        return f'{m.group(1)}/{m.group(2)}'
    m = re.search(r'CMakeFiles/[^/]+/(.+?)\.obj', path)
    return m.group(1) if m else path


def read(map_path):
    objects, libraries, sections = Counter(), Counter(), Counter()
    lines = open(map_path, encoding='utf-8', errors='replace').read().split('\n')
    start = next(i for i, line in enumerate(lines) if line.startswith('Linker script and memory map'))
    output = ''
    pending = None
    for line in lines[start + 1:]:
        if line and not line[0].isspace():
            output = line.split()[0]
            pending = None
            continue
        if not ON_DISK.match(output):
            continue
        m = INPUT.match(line)
        if not m:
            stripped = line.strip()
            # A long section name stands alone; its numbers follow.
            pending = stripped if stripped.startswith('.') and ' ' not in stripped else None
            continue
        name = m.group(1) or pending
        pending = None
        size = int(m.group(2), 16)
        path = m.group(3).strip()
        if size == 0 or not name or path.startswith('*'):
            continue
        lib = library(path)
        if lib is None:
            objects[project_object(path)] += size
        else:
            libraries[lib] += size
        symbol = name.split('$', 1)[1] if '$' in name else name.split('.', 2)[-1] if name.count('.') > 1 else ''
        if symbol:
            sections[(symbol, lib or 'project')] += size
    return objects, libraries, sections


def demangle(names, arch):
    tool = 'x86_64-w64-mingw32-c++filt' if arch == 'win64' else 'i686-w64-mingw32-c++filt'
    try:
        out = subprocess.run([tool], input='\n'.join(names), capture_output=True, text=True, check=True).stdout
        return out.split('\n')
    except (OSError, subprocess.CalledProcessError):
        return list(names)


def table(title, rows, other, most=None):
    keys = sorted(set(rows) | set(other or {}), key=lambda k: -rows.get(k, 0))
    if most:
        keys = keys[:most]
    print(f'\n{title}')
    total = sum(rows.values())
    for key in keys:
        label = key if isinstance(key, str) else key[0]
        if other is None:
            print(f'  {rows.get(key, 0):>9,}  {label}')
        else:
            before = other.get(key, 0)
            print(f'  {rows.get(key, 0):>9,}  {before:>9,}  {rows.get(key, 0) - before:>+8,}  {label}')
    if other is None:
        print(f'  {total:>9,}  (all)')
    else:
        before = sum(other.values())
        print(f'  {total:>9,}  {before:>9,}  {total - before:>+8,}  (all)')


def main():
    arch = sys.argv[1]
    objects, libraries, sections = read(sys.argv[2])
    other = read(sys.argv[3]) if len(sys.argv) > 3 else (None, None, None)
    heading = 'bytes' if other[0] is None else '    bytes  other     change'
    print(f'columns: {heading}')
    table('By object file of the project', objects, other[0])
    table('By library', libraries, other[1])
    top = sorted(sections, key=lambda k: -sections[k])[:30]
    names = demangle([k[0] for k in top], arch)
    rows = {f'{names[i][:110]}  [{top[i][1]}]': sections[top[i]] for i in range(len(top))}
    others = None
    if other[2] is not None:
        others = {f'{names[i][:110]}  [{top[i][1]}]': other[2].get(top[i], 0) for i in range(len(top))}
    table('Largest sections (30)', rows, others)


main()
