#pragma once
// Tests that need something of the disk or of Wine that a PC may not give:
// each skips with the reason where it is missing.
#include <gtest/gtest.h>

#include <string>

// Why a test that needs 8.3 aliases cannot run in `folder`, or empty: an
// NTFS volume may be set to make none (fsutil 8dot3name), and ReFS and
// exFAT make none at all. Seen by making a long name there and asking for
// its alias.
std::string ShortNamesMissing(const std::wstring& folder);

// Why a test that reads back a shortcut to this test program cannot run
// here, or empty: Wine's link object keeps a target in the ANSI code page
// alone, so under Wine a program whose path that code page cannot write
// (the kit unpacked into a Japanese folder on a Western system) reads back
// as "?". Windows keeps the target in UTF-16: never skipped there.
std::string WineLinksLoseTheModulePath();

#define SKIP_UNLESS_SHORT_NAMES_IN(folder)                                    \
    do {                                                                      \
        if (const std::string why_ = ShortNamesMissing(folder); !why_.empty()) \
            GTEST_SKIP() << why_;                                             \
    } while (0)

#define SKIP_WHERE_WINE_LINKS_LOSE_THE_MODULE_PATH()                                  \
    do {                                                                              \
        if (const std::string why_ = WineLinksLoseTheModulePath(); !why_.empty()) \
            GTEST_SKIP() << why_;                                                     \
    } while (0)
