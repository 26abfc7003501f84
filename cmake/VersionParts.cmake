# The four integer parts that Windows wants in a manifest and a version
# resource, from the version as written: "0.05" is 0.5.0.0 and 0,5,0,0,
# "1.10" is 1.10.0.0. Parts left out are 0. The build and its test call this
# one function.
function(tomelo_version_parts version out_dotted out_commas)
  string(REPLACE "." ";" parts "${version}")
  list(LENGTH parts count)
  if(count GREATER 4 OR NOT version MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "version ${version} is not up to four numbers with dots")
  endif()
  set(numbers "")
  foreach(index RANGE 3)
    if(index LESS count)
      list(GET parts ${index} part)
      # Read as a decimal number, which drops its leading zeros.
      math(EXPR part "${part}")
    else()
      set(part 0)
    endif()
    list(APPEND numbers "${part}")
  endforeach()
  list(JOIN numbers "." dotted)
  list(JOIN numbers "," commas)
  set(${out_dotted} "${dotted}" PARENT_SCOPE)
  set(${out_commas} "${commas}" PARENT_SCOPE)
endfunction()
