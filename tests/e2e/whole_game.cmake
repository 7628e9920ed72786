# The whole game by taps, from "New Game" to the ending: each chapter's taps
# run is one leg, played in order in one data folder, each going on from
# the save the leg before left there. Run by ctest:
#   cmake -DUNIT_TESTS=<unit_tests binary> -P whole_game.cmake
set(legs
    Chapter.TheWholeChapterByTapsFromNewGameToTheEnd
    Hill.TheChapterByTapsFromTheMeadowToTheLighthouse
    Harbour.TheWholeChapterByTapsWithAQuitOnTheQuay
    Chapter4.ByTapsWithAQuitOnThePlaza
    Chapter5.TheChapterByTapsFromTheCellarToTheEndingAndContinue)

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(tmp "$ENV{TMPDIR}")
else()
  set(tmp "/tmp")
endif()
string(RANDOM LENGTH 10 suffix)
set(folder "${tmp}/pawprints_whole_game_${suffix}")
file(MAKE_DIRECTORY "${folder}")
set(ENV{PAWPRINTS_WHOLE_GAME} "${folder}")

set(failed "")
foreach(leg IN LISTS legs)
  message(STATUS "leg ${leg}")
  execute_process(COMMAND "${UNIT_TESTS}" --gtest_filter=${leg} --gtest_brief=1 RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  # A leg renamed away would run nothing and pass.
  if(NOT result EQUAL 0 OR NOT out MATCHES "PASSED  \\] 1 test")
    set(failed "${leg}")
    break()
  endif()
endforeach()
file(REMOVE_RECURSE "${folder}")
if(failed)
  message(FATAL_ERROR "the whole game stopped in ${failed}")
endif()
