# The few kinds of target that the project is made of.

# Compiler settings for our own code.
add_library(own_code INTERFACE)
target_compile_options(own_code INTERFACE
  -Wall -Wextra -Wshadow -Werror
  -Wno-missing-field-initializers -Wno-c23-extensions
  "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(WIN32)
  target_compile_definitions(own_code INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
  target_compile_options(own_code INTERFACE -gline-tables-only -gcodeview)
endif()

# Adds every folder directly below this one that has a CMakeLists.txt.
function(add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# No target has src/ on its include path. Each offers a folder of links to its own headers instead, so a header can
# be included only where its target is used, and includes cannot point upward.
function(offer_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h)
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# What stillreel_library and stillreel_test share. SOURCES and USES count everywhere, the WINDOWS_ lists only in
# the Windows builds. A target without SOURCES does not exist in the Linux builds.
macro(parse_target_arguments)
  cmake_parse_arguments(arg "THREADS" "" "SOURCES;USES;WINDOWS_SOURCES;WINDOWS_USES" ${ARGN})
  if(WIN32)
    list(APPEND arg_SOURCES ${arg_WINDOWS_SOURCES})
    list(APPEND arg_USES ${arg_WINDOWS_USES})
  endif()
endmacro()

# The library of one folder of src/.
function(stillreel_library target)
  parse_target_arguments(${ARGN})
  if(arg_SOURCES)
    add_library(${target} STATIC ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC own_code ${arg_USES})
    offer_headers(${target})
  endif()
endfunction()

# Lets SOURCE `#embed` the files that follow it, by their names alone, and recompiles it when one changes.
function(embed_files source)
  set_property(SOURCE ${source} APPEND PROPERTY OBJECT_DEPENDS ${ARGN})
  # Clang 19 embeds the bytes above 127 as negative numbers.
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -Wno-c++11-narrowing)
  foreach(file IN LISTS ARGN)
    cmake_path(GET file PARENT_PATH folder)
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS --embed-dir=${folder})
  endforeach()
endfunction()

# A GoogleTest program, run whole because a start under Wine is slow. THREADS also runs it under the thread sanitizer.
function(stillreel_test target)
  parse_target_arguments(${ARGN})
  if(arg_SOURCES AND (arg_THREADS OR NOT STILLREEL_SANITIZERS STREQUAL thread))
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE test_support test_main ${arg_USES})
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT 600)
    add_dependencies(tests ${target})
  endif()
endfunction()
