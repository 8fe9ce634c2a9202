# cmake -DLUPDATE=... -DTS=FILE.ts -DLIST=SOURCES.lst -DOPTIONS=... -DSTAMP=... -P check_translation.cmake
# Runs lupdate over a copy of FILE.ts and fails when the copy has an entry without a
# finished translation (a new or changed text) or one whose text is no longer in the
# sources (vanished), naming each. FILE.ts itself is not changed.
get_filename_component(name ${TS} NAME)
get_filename_component(dir ${STAMP} DIRECTORY)
set(copy ${dir}/${name})
file(MAKE_DIRECTORY ${dir})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${LIST} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
endif()
file(READ ${copy} text)
# One entry a match: its source and the kind of its translation.
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\"" bad "${text}")
if(bad)
  set(report "")
  foreach(entry IN LISTS bad)
    string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "  \\2: \\1" line "${entry}")
    string(APPEND report "${line}\n")
  endforeach()
  message(FATAL_ERROR "${TS} is not complete (run `cmake --build BUILD --target update_translations`, "
                      "then translate every unfinished entry; vanished ones are removed by it):\n${report}")
endif()
file(TOUCH ${STAMP})
