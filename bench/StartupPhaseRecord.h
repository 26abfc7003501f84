#pragma once
// What a bench build's marks leave for the launcher: one record per mark in
// shared memory named with the process id; a record of no name ends them.
#include <cstdint>

constexpr int kMaxPhases = 64;
constexpr const wchar_t* kPhaseMappingFormat = L"Local\\tomelo-phases-%u";

struct PhaseRecord {
    char name[40];
    std::int64_t counter;
};
