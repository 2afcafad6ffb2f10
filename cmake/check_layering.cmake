# SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of a library includes a header of a folder whose library it does not
# depend on, directly or through its dependencies; and when a program includes test code.
# Run by ctest: cmake -DLAYERS=<file written at configure time> -DSOURCE_DIR=<root> -P this file.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})

# Each library's folder below src/, and the folder's library.
foreach(library IN LISTS TESSALY_LAYER_NAMES)
  set(library_of_${TESSALY_LAYER_FOLDER_${library}} ${library})
endforeach()

set(faults 0)
foreach(library IN LISTS TESSALY_LAYER_NAMES)
  # The folders the library reaches: its own and those of every library below it.
  set(reached ${library})
  set(pending ${TESSALY_LAYER_DEPS_${library}})
  while(pending)
    list(POP_FRONT pending dependency)
    if(DEFINED TESSALY_LAYER_FOLDER_${dependency} AND NOT dependency IN_LIST reached)
      list(APPEND reached ${dependency})
      list(APPEND pending ${TESSALY_LAYER_DEPS_${dependency}})
    endif()
  endwhile()
  set(allowed "")
  foreach(reachable IN LISTS reached)
    list(APPEND allowed ${TESSALY_LAYER_FOLDER_${reachable}})
  endforeach()

  file(GLOB sources ${SOURCE_DIR}/src/${TESSALY_LAYER_FOLDER_${library}}/*.h
       ${SOURCE_DIR}/src/${TESSALY_LAYER_FOLDER_${library}}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      get_filename_component(folder ${header} DIRECTORY)
      if(NOT folder IN_LIST allowed)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        if(DEFINED library_of_${folder})
          message(SEND_ERROR "${shown} includes ${header}: ${library} does not depend on ${library_of_${folder}}")
        else()
          message(SEND_ERROR "${shown} includes ${header}, which is no library's header")
        endif()
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# The programs build on the source tree alone, never on the tests' code.
file(GLOB_RECURSE programs ${SOURCE_DIR}/src/app/*.h ${SOURCE_DIR}/src/app/*.cpp)
foreach(source IN LISTS programs)
  file(STRINGS ${source} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "^#include \"(platform|core|ui|app)/")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      message(SEND_ERROR "${shown}: ${line} is outside src")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} includes cross the libraries' declared dependencies")
endif()
