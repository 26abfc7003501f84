#!/usr/bin/env bash
# Exits 0 when this machine's kernel runs 32-bit x86 programs, which the
# 32-bit Wine (wine32:i386) is, and 1 when it does not (a kernel without
# IA-32 emulation refuses them: "Exec format error").
# The test is a 96-byte i386 ELF program, written here, that exits with 42:
# no package and no compiler needed.
set -u
probe=$(mktemp "${TMPDIR:-/tmp}/tomelo-i386.XXXXXX")
trap 'rm -f "$probe"' EXIT
printf '%b' \
  '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00' \
  '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00' \
  '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00' \
  '\x00\x00\x00\x00' \
  '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' \
  '\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' \
  '\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80' >"$probe"
# (ELF header; one loadable segment at 0x08048000; mov eax,1; mov ebx,42; int 0x80)
chmod +x "$probe"
"$probe" 2>/dev/null
[ $? -eq 42 ]
