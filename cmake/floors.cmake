# Every folder of engine/ and game/ is a floor: an object library (so that
# self-registering component types are never dropped by the linker) that
# links only the floors below it. Its headers are seen through a folder of
# its own in the build tree (floors/<target>/engine/render links to
# engine/render), and sources are not compiled with the project's root on
# the include path, so a file that includes a header of a floor its target
# does not link fails to compile.
#
# pawprints_floor(<target> <folder> [PUBLIC floors...] [PRIVATE floors...])
# PUBLIC: floors the folder's headers include; PRIVATE: those only its
# sources include. All .cpp files under the folder, subfolders included,
# are its sources, found again whenever one is added.
function(pawprints_floor target folder)
  cmake_parse_arguments(PARSE_ARGV 2 F "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  # Back ends come in two kinds: *_native.cpp for the desktop, *_web.cpp for
  # the browser.
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "_native\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_web\\.cpp$")
  endif()
  set(root ${PROJECT_BINARY_DIR}/floors/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  if(sources)
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${F_PUBLIC} PRIVATE ${F_PRIVATE})
  else()
    # A floor with no sources yet (puzzle folders arrive one by one).
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${F_PUBLIC} ${F_PRIVATE})
  endif()
endfunction()

# An aggregate over floors, for programs and tests: `<name>_headers` gives
# their headers, `<name>` their headers and their objects.
function(pawprints_aggregate name)
  add_library(${name}_headers INTERFACE)
  target_link_libraries(${name}_headers INTERFACE ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_headers)
  foreach(floor ${ARGN})
    get_target_property(kind ${floor} TYPE)
    if(kind STREQUAL "OBJECT_LIBRARY")
      target_sources(${name} INTERFACE $<TARGET_OBJECTS:${floor}>)
    endif()
  endforeach()
endfunction()
