# The CI workflow's linter finds what it should in a workflow of known
# faults, and nothing else. Run by ctest as:
#   cmake -DLINT=lint.cjs -DCASES=workflow-lint-cases.yml -P test_workflow_lint.cmake

cmake_minimum_required(VERSION 3.21)

# line  what its report names
set(expected
  "10|shellcheck SC1073"            # the one-line script's quote
  "13|shellcheck SC1073"            # the block's, on its own line,
  "14|shellcheck SC1072"            # still open at the block's end
  "19|input \"fetch-dept\" is not defined"
  "32|shellcheck SC1073")           # a step of the msys2 shell

find_program(NODE node REQUIRED)
execute_process(COMMAND "${NODE}" "${LINT}" "${CASES}" RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
message(STATUS "lint.cjs exit code ${status}:\n${output}${errors}")
if(NOT status EQUAL 1)
  message(SEND_ERROR "lint.cjs should fail on these cases with exit code 1, not ${status}")
endif()

set(reported_lines)
string(REGEX MATCHALL "[^\n]+" reports "${output}")
foreach(report IN LISTS reports)
  if(report MATCHES "^[^:]+:([0-9]+):[0-9]+: ")
    list(APPEND reported_lines ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_DUPLICATES reported_lines)

set(expected_lines)
foreach(case IN LISTS expected)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 line)
  list(GET case 1 what)
  list(APPEND expected_lines ${line})
  string(REGEX REPLACE "([][.*+?^$()\\|])" "\\\\\\1" what_pattern "${what}")
  if(NOT output MATCHES ":${line}:[0-9]+: [^\n]*${what_pattern}")
    message(SEND_ERROR "line ${line}: no report of ${what}")
  endif()
endforeach()
foreach(line IN LISTS reported_lines)
  if(NOT line IN_LIST expected_lines)
    message(SEND_ERROR "line ${line} is reported, and has nothing to report")
  endif()
endforeach()
