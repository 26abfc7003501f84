# The four integer parts that the manifest and the version resource carry,
# derived from the version as written by the build's own function.
# Run by ctest as: cmake -P test_version_parts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/VersionParts.cmake)

function(expect_parts version dotted commas)
  tomelo_version_parts("${version}" got_dotted got_commas)
  if(NOT got_dotted STREQUAL dotted OR NOT got_commas STREQUAL commas)
    message(SEND_ERROR "${version}: got ${got_dotted} and ${got_commas}, want ${dotted} and ${commas}")
  endif()
endfunction()

# version      dotted      commas
expect_parts(0.05    0.5.0.0     0,5,0,0)   # a leading zero is no part of the number
expect_parts(1.10    1.10.0.0    1,10,0,0)  # nor is a trailing one dropped
expect_parts(1.1     1.1.0.0     1,1,0,0)
expect_parts(2.08    2.8.0.0     2,8,0,0)   # decimal, never octal
expect_parts(7       7.0.0.0     7,0,0,0)
expect_parts(1.2.3.4 1.2.3.4     1,2,3,4)
expect_parts(0.0.0.0 0.0.0.0     0,0,0,0)
