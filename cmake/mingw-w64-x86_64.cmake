set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
# The 64-bit tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
