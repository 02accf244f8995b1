# Helpers that keep every folder's CMakeLists short and uniform.

set_property(GLOBAL PROPERTY VYN_CORE_TARGETS "")

# vyn_core_library(name SOURCES ... DEPS ...): a Qt-free library of the core.
function(vyn_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VYN_CORE_TARGETS ${name})
endfunction()

# vyn_test(name SOURCES ... DEPS ...): one GoogleTest executable per folder.
function(vyn_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VYN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()

# vyn_link_closure(target out [STOP t...]): every target and library `target`
# reaches through its own and its dependencies' links (INTERFACE links of
# imported targets included), not descending below the STOP targets.
function(vyn_link_closure target out)
  cmake_parse_arguments(ARG "" "" "STOP" ${ARGN})
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(NOT TARGET ${t} OR (NOT t STREQUAL target AND t IN_LIST ARG_STOP))
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs ilibs)
      # A static library lists its private links as $<LINK_ONLY:lib>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(l AND NOT l MATCHES "-NOTFOUND$" AND NOT l MATCHES "^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# vyn_forbid_links(target REGEX re WHY text [EXCEPT_THROUGH t...]): fail the
# configure step when `target` reaches a library matching `re`, other than
# through the EXCEPT_THROUGH targets.
function(vyn_forbid_links target)
  cmake_parse_arguments(ARG "" "REGEX;WHY" "EXCEPT_THROUGH" ${ARGN})
  vyn_link_closure(${target} reached STOP ${ARG_EXCEPT_THROUGH})
  foreach(l IN LISTS reached)
    if(l MATCHES "${ARG_REGEX}")
      message(FATAL_ERROR "${target} reaches ${l}; ${ARG_WHY}")
    endif()
  endforeach()
endfunction()

# The core never reaches Qt, directly or through another library.
function(vyn_check_core_targets)
  get_property(targets GLOBAL PROPERTY VYN_CORE_TARGETS)
  foreach(t IN LISTS targets)
    vyn_forbid_links(${t} REGEX "^Qt" WHY "the core must stay Qt-free")
  endforeach()
endfunction()

# vyn_qt_library(name SOURCES ... DEPS ... QT <components>): a library of the GUI
# layers on Qt 6 Widgets (the components are Qt module names, Widgets by default).
# Such a target is never a core target, so the Qt-free check above leaves it alone.
function(vyn_qt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;QT" ${ARGN})
  if(NOT ARG_QT)
    set(ARG_QT Widgets)
  endif()
  find_package(Qt6 6.4 REQUIRED COMPONENTS ${ARG_QT})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  list(TRANSFORM ARG_QT PREPEND Qt6:: OUTPUT_VARIABLE qt_libs)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${qt_libs})
endfunction()
