# Every call of the project's own programs in the CI workflow's run steps
# uses a command that the program accepts, so that a command renamed in the
# program cannot leave the workflow behind (its step would fail on every run,
# whatever the tests say). Run by ctest as:
#   cmake -DWORKFLOW=ci.yml [-DREPORT=test-report.exe [-DRUNNER=wine-run.sh|BUILD]] -P test_workflow_calls.cmake
# With REPORT, each command that the workflow uses is also run: the program
# answers a command it does not know with its usage and exit code 2.

cmake_minimum_required(VERSION 3.21)

# The commands each program accepts, with the arguments that make a whole
# call of each (a program that does not exist: nothing else is started).
set(accepted_test-report facts check run)
set(arguments_test-report_facts)
set(arguments_test-report_check no-such-program)
set(arguments_test-report_run no-such-program)
set(programs test-report)

if(NOT EXISTS "${WORKFLOW}")
  message(FATAL_ERROR "no workflow at ${WORKFLOW}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ReadLines.cmake)
tomelo_read_lines("${WORKFLOW}" lines)

# The lines of the run steps: a one-line `run: ...`, or the block under
# `run: |` (each line indented deeper than the key).
set(script_lines)
set(block_indent -1)
foreach(line IN LISTS lines)
  string(STRIP "${line}" text)
  string(FIND "${line}" "${text}" indent)
  if(block_indent GREATER_EQUAL 0)
    if(text STREQUAL "" OR indent GREATER block_indent)
      list(APPEND script_lines "${text}")
      continue()
    endif()
    set(block_indent -1)
  endif()
  if(text MATCHES "^(- )?run: *[|>][-+]?$")
    set(block_indent ${indent})
    if(text MATCHES "^- ")
      math(EXPR block_indent "${indent} + 2")
    endif()
  elseif(text MATCHES "^(- )?run: *(.+)$")
    list(APPEND script_lines "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT script_lines)
  message(FATAL_ERROR "found no run step in ${WORKFLOW}")
endif()

set(used)
foreach(program IN LISTS programs)
  set(used_${program})
endforeach()
# The program by any path, with or without .exe, quoted or not; or through
# a shell variable that holds its path ("$report" facts).
foreach(program IN LISTS programs)
  set(callers_${program} "${program}(\\.exe)?\"?")
  foreach(line IN LISTS script_lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=.*${program}(\\.exe)?\"?$")
      list(APPEND callers_${program} "\"?\\$\\{?${CMAKE_MATCH_1}\\}?\"?")
    endif()
  endforeach()
endforeach()
foreach(line IN LISTS script_lines)
  if(line MATCHES "^#")
    continue()
  endif()
  foreach(program IN LISTS programs)
    set(calls)
    foreach(caller IN LISTS callers_${program})
      string(REGEX MATCHALL "${caller}[ \t]+[^ \t;|&)]+" found "${line}")
      list(APPEND calls ${found})
    endforeach()
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "^.*[ \t]" "" command "${call}")
      if(NOT command IN_LIST accepted_${program})
        list(JOIN accepted_${program} ", " accepted)
        message(SEND_ERROR "${WORKFLOW}: `${line}` calls ${program} with the command \"${command}\", "
                           "which it does not accept (it accepts: ${accepted})")
      endif()
      list(APPEND used_${program} "${command}")
      list(APPEND used "${program}")
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES used)
message(STATUS "calls of the project's programs in ${WORKFLOW}:")
foreach(program IN LISTS used)
  list(REMOVE_DUPLICATES used_${program})
  list(JOIN used_${program} ", " shown)
  message(STATUS "  ${program}: ${shown}")
endforeach()

# The program itself agrees with the table for each command used.
if(REPORT AND used_test-report)
  string(REPLACE "|" ";" runner "${RUNNER}")
  foreach(command IN LISTS used_test-report)
    execute_process(COMMAND ${runner} "${REPORT}" ${command} ${arguments_test-report_${command}}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 300)
    if(status EQUAL 2 OR errors MATCHES "usage:")
      message(SEND_ERROR "test-report ${command} ${arguments_test-report_${command}}: exit code ${status}, "
                         "its usage:\n${errors}")
    else()
      message(STATUS "test-report ${command}: exit code ${status}, accepted")
    endif()
  endforeach()
endif()
