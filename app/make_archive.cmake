# cmake -DARCHIVE=out.zip -DFOLDER=dir -DFILES="a;b;c" -P make_archive.cmake
# Packs the files, in the given order, into a classic zip with Info-ZIP zip: deflated entries,
# bare names, no folder entries, no extra attributes, no archive comment. The file times are
# fixed so that the same files always give the same archive.
find_program(ZIP zip REQUIRED)
find_program(TOUCH touch REQUIRED)
file(REMOVE ${ARCHIVE})
# Copies get the fixed times; the built files keep theirs, which the build's dependencies need.
set(staging ${ARCHIVE}.files)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})
set(paths "")
foreach(f ${FILES})
  file(COPY_FILE ${FOLDER}/${f} ${staging}/${f})
  execute_process(COMMAND ${TOUCH} -d "2026-06-01 08:00:00" ${staging}/${f} COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND paths ${staging}/${f})
endforeach()
execute_process(COMMAND ${ZIP} -X -D -j -q -Z deflate -9 ${ARCHIVE} ${paths}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${staging})

file(READ ${ARCHIVE} head LIMIT 4 HEX)
if(NOT head STREQUAL "504b0304")
  message(FATAL_ERROR "${ARCHIVE} does not begin with a local file header")
endif()
file(SIZE ${ARCHIVE} size)
math(EXPR eocd "${size} - 22")
file(READ ${ARCHIVE} tail OFFSET ${eocd} HEX)
if(NOT tail MATCHES "^504b0506.*0000$")
  message(FATAL_ERROR "${ARCHIVE} does not end with an end record without comment")
endif()
