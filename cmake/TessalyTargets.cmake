# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source folder is one library named after it; its sources are the folder's *.cpp files.
# A folder that has no sources yet is an interface library, so later folders can name it already.
function(tessaly_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # The layering test checks each source's includes against these dependencies.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY TESSALY_LAYER_NAMES ${name})
  set_property(GLOBAL PROPERTY TESSALY_LAYER_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY TESSALY_LAYER_DEPS_${name} ${ARG_DEPS})
  if(sources)
    add_library(${name} STATIC ${sources} ${headers} ${resources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    # The program's logic and the host layer are held to GCC's checks of shadowed names and of
    # conversions that may change a value.
    if(folder MATCHES "^(core|platform)" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wshadow -Wconversion)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per test folder: every *_test.cpp in it, with the given libraries.
# GUI tests pass GUI to get a QApplication on the offscreen platform.
function(tessaly_tests name)
  cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  if(ARG_GUI)
    set(test_main tessaly_test_main_gui)
  else()
    set(test_main tessaly_test_main_core)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tessaly_test_support ${test_main})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Writes what the layering test needs to know of every library: its folder and dependencies.
function(tessaly_write_layers file)
  get_property(names GLOBAL PROPERTY TESSALY_LAYER_NAMES)
  set(text "set(TESSALY_LAYER_NAMES \"${names}\")\n")
  foreach(name IN LISTS names)
    get_property(folder GLOBAL PROPERTY TESSALY_LAYER_FOLDER_${name})
    get_property(deps GLOBAL PROPERTY TESSALY_LAYER_DEPS_${name})
    string(APPEND text "set(TESSALY_LAYER_FOLDER_${name} \"${folder}\")\n")
    string(APPEND text "set(TESSALY_LAYER_DEPS_${name} \"${deps}\")\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
