# The version stands in one place, project(VERSION) in CMakeLists.txt; every
# text that names it names that one: the README, docs/development.md and the
# guide's sources (the shipped guide is their wrap: wrap.cjs --check). Run by
# ctest as:
#   cmake -DVERSION=0.05 -DROOT=<repository> -P test_version_named.cmake
# A version bumped in CMakeLists.txt alone fails here, naming each line.

cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/ReadLines.cmake)

set(files README.md docs/development.md docs/src/readme.txt docs/src/reference.txt)
# What names this version: a zip or the kit's folder of the release, the
# guide's title, the guide's header. (Older versions stand in the guide's
# history and in the figures measured on them.)
set(version_pattern "[0-9]+(\\.[0-9]+)*")
set(patterns
  "tomelo-${version_pattern}-(tests-)?win(32|64)"
  "Ver${version_pattern}"
  "バージョン +${version_pattern}")

foreach(file IN LISTS files)
  tomelo_read_lines("${ROOT}/${file}" lines)
  set(named 0)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    foreach(pattern IN LISTS patterns)
      string(REGEX MATCHALL "${pattern}" found "${line}")
      foreach(mention IN LISTS found)
        string(REGEX MATCH "[0-9]+(\\.[0-9]+)*" version "${mention}")
        math(EXPR named "${named} + 1")
        if(NOT version STREQUAL VERSION)
          message(SEND_ERROR "${file}:${number}: \"${mention}\" names ${version}; the version is ${VERSION} "
                             "(project(VERSION) in CMakeLists.txt)")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(named EQUAL 0)
    message(SEND_ERROR "${file} names no version at all: is the pattern out of date?")
  endif()
  message(STATUS "${file}: the version named ${named} times")
endforeach()
