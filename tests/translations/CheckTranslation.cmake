# Checks that a translation is complete and up to date with the sources:
# lupdate, run over the program's sources onto a copy of the catalogue as
# update_translations runs it, must change nothing (no text new to it, none
# gone), and no message may be left unfinished or empty.
#
# cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES_LIST=... -DWORK_DIR=...
#       "-DOPTIONS=..." -P CheckTranslation.cmake

get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${name})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY_FILE ${TS_FILE} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES_LIST} -ts ${copy}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE warnings)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${report}${warnings}")
endif()
if(warnings)
  message(FATAL_ERROR "lupdate warns about the sources:\n${warnings}")
endif()

file(READ ${TS_FILE} committed)
file(READ ${copy} updated)
if(NOT committed STREQUAL updated)
  message(FATAL_ERROR "${name} is not up to date with the sources (${report}): build the "
    "target update_translations, translate what it adds and commit the file.")
endif()
foreach(unfinished "type=\"unfinished\"" "type=\"vanished\"" "type=\"obsolete\""
    "<translation></translation>" "<translation/>")
  string(FIND "${committed}" "${unfinished}" position)
  if(NOT position EQUAL -1)
    string(SUBSTRING "${committed}" ${position} 200 excerpt)
    message(FATAL_ERROR "${name} holds a message that is not translated (${unfinished}), near:\n"
      "${excerpt}")
  endif()
endforeach()
message(STATUS "${name}: ${report}")
