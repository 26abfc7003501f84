# tomelo_read_lines(FILE VAR): the file's lines as a list, one entry a line,
# CR dropped. A ";" or a bracket of the text would split or join entries, so
# each is replaced by a word: <semicolon>, <open>, <close>.
function(tomelo_read_lines file var)
  file(READ "${file}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
