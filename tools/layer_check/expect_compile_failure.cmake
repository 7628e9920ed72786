# cmake -DCXX=<compiler> -DINCLUDES=<dirs> -DSOURCE=<file> -DMISSING=<header> -P expect_compile_failure.cmake
# Compiles SOURCE with a floor's include folders and passes only when the
# compiler stops at MISSING, the header of a floor above.
set(flags)
foreach(dir ${INCLUDES})
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${SOURCE}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but it includes ${MISSING} from a floor above")
endif()
if(NOT err MATCHES "${MISSING}")
  message(FATAL_ERROR "${SOURCE} failed for another reason:\n${err}")
endif()
message(STATUS "as it should, the include that climbs stops the compiler:\n${err}")
