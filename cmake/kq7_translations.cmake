# The translations of the program's texts. The Japanese texts in the sources are the source
# texts; translations/kq7-editor_LANG.ts holds each other language. `update_translations`
# (qt_add_lupdate) brings the .ts files up to date with the sources; lrelease compiles
# them into the program's resources. The build fails while a .ts file lacks a finished
# translation of a text of the sources, or still holds one of a text that is gone.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# The sources of the program's windows and of the layers below them (kq7-tool speaks
# English only). Texts of the layers below Qt are marked with KQ7_TRANSLATABLE.
file(GLOB_RECURSE KQ7_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(FILTER KQ7_TRANSLATED_SOURCES EXCLUDE REGEX "/src/cli/")
set(KQ7_LUPDATE_OPTIONS -locations none -source-language ja -tr-function-alias QT_TRANSLATE_NOOP+=KQ7_TRANSLATABLE)

# kq7_add_translations(TARGET TS_FILES...): TARGET carries the compiled translations and
# their sources under :/translations/.
function(kq7_add_translations target)
  set(ts_files ${ARGN})
  qt_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${KQ7_TRANSLATED_SOURCES}
                 OPTIONS ${KQ7_LUPDATE_OPTIONS} -no-obsolete)
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
  # The .ts too: the program reads the pairs of texts from it to retranslate open windows.
  set(resource_files ${qm_files})
  foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${CMAKE_CURRENT_BINARY_DIR}/${name} COPYONLY)
    list(APPEND resource_files ${CMAKE_CURRENT_BINARY_DIR}/${name})
  endforeach()
  qt_add_resources(${target} "translations" PREFIX "/translations" BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${resource_files})

  # The check: lupdate over a copy of each .ts; any unfinished or vanished entry fails.
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/translation-check/sources.lst)
  string(REPLACE ";" "\n" sources_text "${KQ7_TRANSLATED_SOURCES}")
  file(GENERATE OUTPUT ${list_file} CONTENT "${sources_text}\n")
  set(stamps)
  foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME_WE)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/translation-check/${name}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${ts} -DLIST=${list_file}
              "-DOPTIONS=${KQ7_LUPDATE_OPTIONS}" -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_translation.cmake
      DEPENDS ${ts} ${KQ7_TRANSLATED_SOURCES} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/check_translation.cmake
      COMMENT "Checking that ${name}.ts translates every text of the sources" VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_translation_check ALL DEPENDS ${stamps})
  add_dependencies(${target} ${target}_translation_check)
endfunction()
