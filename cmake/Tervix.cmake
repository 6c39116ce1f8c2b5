# One helper per kind of target, so every target is declared the same way.

option(TERVIX_WERROR "Treat warnings as errors (scripts/test.sh turns it on in CI)" OFF)
set(TERVIX_WARNINGS -Wall -Wextra)
if(TERVIX_WERROR)
  list(APPEND TERVIX_WARNINGS -Werror)
endif()

# Debug information of the default build (RelWithDebInfo): "lines" keeps
# functions, files and lines (backtraces, profiles) at about a third less
# compile time and a much smaller link than full information; "full" keeps
# everything (variables too), split into .dwo files beside the objects so the
# links stay light; "none" keeps none (the test script's builds: a seventh
# less compile time of a library).
set(TERVIX_DEBUG_INFO lines CACHE STRING "Debug information of RelWithDebInfo builds: lines, full or none")
set_property(CACHE TERVIX_DEBUG_INFO PROPERTY STRINGS lines full none)
if(TERVIX_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
elseif(TERVIX_DEBUG_INFO STREQUAL "full")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-gsplit-dwarf>)
elseif(TERVIX_DEBUG_INFO STREQUAL "none")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g0>)
else()
  message(FATAL_ERROR "TERVIX_DEBUG_INFO must be lines, full or none, not '${TERVIX_DEBUG_INFO}'")
endif()

# The linker: lld when the compiler can use it (scripts/lib/deps.sh installs
# it), else the compiler's default one.
set(TERVIX_LINKER auto CACHE STRING "Linker: auto (lld when present), lld or default")
set_property(CACHE TERVIX_LINKER PROPERTY STRINGS auto lld default)
if(TERVIX_LINKER STREQUAL "auto" OR TERVIX_LINKER STREQUAL "lld")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TERVIX_HAVE_LLD)
  if(TERVIX_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
    # Every test program links the libraries' line tables: compressed, a build
    # tree takes half the disk for a fraction of a second a link.
    add_link_options($<$<CONFIG:RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
  elseif(TERVIX_LINKER STREQUAL "lld")
    message(FATAL_ERROR "TERVIX_LINKER=lld, but the compiler cannot link with lld (Debian package lld)")
  else()
    message(STATUS "lld not found: linking with the compiler's default linker")
  endif()
elseif(NOT TERVIX_LINKER STREQUAL "default")
  message(FATAL_ERROR "TERVIX_LINKER must be auto, lld or default, not '${TERVIX_LINKER}'")
endif()

# The windows and business rules wait on the user and the server, not on the
# processor: compiled at -O1 they build about a quarter faster. A library
# whose own work a benchmark times (the engines, the job-bag editor, the
# quote list) is declared SPEED and keeps the build type's optimisation.
set(TERVIX_APP_OPTIMIZATION -O1 CACHE STRING "Optimisation flag of the libraries above the user interface that are not declared SPEED, empty for the build type's")

# Optimisation of the test programs' own code (the libraries they test keep
# the build type's): test files are large functions of assertion macros that
# take two to three times longer to optimise than to compile, and run in a
# blink either way. Empty keeps the build type's optimisation.
set(TERVIX_TEST_OPTIMIZATION -O0 CACHE STRING "Optimisation flag of the test programs' code, empty for the build type's")

# Unity builds of the libraries and test programs: their sources compile in
# batches, so the headers they share are read once per batch. Sources with
# clashing file-local names go to different batches (scripts/unity-batches.py);
# a library whose sources reach each other's helpers through using-directives
# is declared NO_UNITY.
option(TERVIX_UNITY "Compile the sources of a target in batches" ON)
if(TERVIX_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(TERVIX_UNITY_SKIPS ${CMAKE_CURRENT_LIST_DIR}/../scripts/unity-batches.py)
  # The namespaces' names the batches read from the headers, once a configure.
  file(REMOVE ${CMAKE_BINARY_DIR}/unity-namespaces.json)
endif()
set(TERVIX_UNITY_BATCH 20 CACHE STRING "Sources per batch of a library's unity build")
# Larger test batches would load the headers fewer times, but at 30 a test of
# the VQNX chain editor failed in a batch with the Tolvenk tests (not yet
# understood), so the test programs keep twelve.
set(TERVIX_TEST_UNITY_BATCH 12 CACHE STRING "Sources per batch of a test program's unity build")

# Precompiled headers: one set for the core targets (Qt Core), one for the GUI
# targets (Qt Widgets) and one for the tests (with GoogleTest), each built once
# by a small owner target and reused by every target of its kind. A cold
# build on two cores takes about 15% less time with them.
option(TERVIX_PCH "Share precompiled headers between the targets" ON)
set(TERVIX_PCH_CORE_HEADERS
  <QString> <QStringList> <QByteArray> <QVariant> <QList> <QObject> <QFile> <QFileInfo> <QDir>
  <QDateTime> <memory> <vector> <functional>)
set(TERVIX_PCH_GUI_HEADERS ${TERVIX_PCH_CORE_HEADERS}
  <QApplication> <QWidget> <QDialog> <QLabel> <QPushButton> <QVBoxLayout> <QPointer>)
# The libraries above the user interface (windows and business rules) and
# the tests also take the tree's own headers that most of their sources
# include: parsing them was a third of such a source's compile time.
set(TERVIX_PCH_APP_HEADERS ${TERVIX_PCH_GUI_HEADERS}
  <platform/core/utf8.h> <platform/core/exceptions.h> <platform/core/sysutils.h> <platform/core/datetime.h>
  <platform/db/fields.h> <platform/db/dataset.h> <platform/db/datasource.h> <platform/db/clientdataset.h>
  <platform/db/pgconnection.h> <platform/db/pgtransaction.h> <platform/grid/cxgrid.h>
  <platform/grid/gridcolumns.h> <platform/editors/editors.h> <platform/editors/dropdownedits.h>
  <platform/gui/dialogs.h> <framework/tervixquery.h> <framework/tervixcommontools.h>
  <framework/frmtervixmsgdialog.h> <framework/tervixnaplo.h> <framework/tervixutils.h>
  <framework/nyomdaprofil.h> <ui/guidatamodule.h>)
set(TERVIX_PCH_TEST_HEADERS ${TERVIX_PCH_APP_HEADERS}
  <QTemporaryDir> <QProcess> <QThread> <gtest/gtest.h>
  <tests/support/businesssuite.h> <tests/support/raised.h> <tests/support/globalscopes.h>)
# The lowest level of those libraries.
set(TERVIX_APP_LEVEL 40)

# Called once from the top-level CMakeLists after the packages are found.
function(tervix_setup_pch)
  if(NOT TERVIX_PCH)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    # Precompiled headers hit the cache only with this sloppiness.
    find_program(ENV_PROGRAM env REQUIRED)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ENV_PROGRAM} CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER} PARENT_SCOPE)
    add_compile_options(-fpch-preprocess)
  endif()
  foreach(kind core gui app test)
    set(owner tervix_pch_${kind})
    set(src ${CMAKE_BINARY_DIR}/pch/${owner}.cpp)
    if(NOT EXISTS ${src})
      file(WRITE ${src} "// Owner of the ${kind} targets' precompiled headers.\n")
    endif()
    add_library(${owner} OBJECT ${src})
    # Built outside the compiler cache: a cached header image made in another
    # checkout can stand for headers that have since changed.
    set_target_properties(${owner} PROPERTIES CXX_COMPILER_LAUNCHER "")
    string(TOUPPER ${kind} KIND)
    target_precompile_headers(${owner} PRIVATE ${TERVIX_PCH_${KIND}_HEADERS})
    target_compile_options(${owner} PRIVATE ${TERVIX_WARNINGS})
    target_compile_definitions(${owner} PRIVATE QT_NO_KEYWORDS)
  endforeach()
  target_compile_options(tervix_pch_test PRIVATE ${TERVIX_TEST_OPTIMIZATION})
  target_compile_options(tervix_pch_app PRIVATE $<$<NOT:$<CONFIG:Debug>>:${TERVIX_APP_OPTIMIZATION}>)
  target_link_libraries(tervix_pch_core PRIVATE Qt6::Core)
  target_link_libraries(tervix_pch_gui PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  # The tree's headers: their include folders and generated files come with
  # the libraries that own them (declared before the owners are used).
  target_link_libraries(tervix_pch_app PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets tervix_ui)
  target_link_libraries(tervix_pch_test PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest tervix_ui)
endfunction()

# _tervix_use_pch(<target> <kind>): <target> reuses the headers of <kind>.
function(_tervix_use_pch target kind)
  if(TARGET tervix_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM tervix_pch_${kind})
  endif()
endfunction()

# The kind of precompiled headers a target of these dependencies reuses: gui
# when it names Qt Widgets or a library that does, else core for Qt Core.
function(_tervix_pch_kind out)
  set(kind "")
  foreach(dep IN LISTS ARGN)
    if(dep STREQUAL "Qt6::Widgets")
      set(kind gui)
    elseif(TARGET ${dep})
      get_property(dep_kind TARGET ${dep} PROPERTY TERVIX_PCH_KIND)
      if(dep_kind STREQUAL "gui")
        set(kind gui)
      elseif(dep_kind STREQUAL "core" AND kind STREQUAL "")
        set(kind core)
      endif()
    endif()
    if(dep STREQUAL "Qt6::Core" AND kind STREQUAL "")
      set(kind core)
    endif()
  endforeach()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# _tervix_unity_batches(<target> <batch size> <sources>...): <target>
# compiles its sources in batches of at most <batch size>; sources that
# declare a file-local name another one declares too go to different batches
# (scripts/unity-batches.py).
function(_tervix_unity_batches target size)
  set(cpps ${ARGN})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  set(abs "")
  foreach(cpp IN LISTS cpps)
    get_filename_component(cpp ${cpp} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND abs ${cpp})
  endforeach()
  list(LENGTH abs count)
  if(count LESS 2)
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TERVIX_UNITY_CACHE=${CMAKE_BINARY_DIR}/unity-namespaces.json
      ${Python3_EXECUTABLE} ${TERVIX_UNITY_SKIPS} ${size} ${abs}
    OUTPUT_VARIABLE lines RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/unity-batches.py failed for ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+) (.+)$")
      # Named after the target: a source that two targets share is batched
      # by the last of them and compiles on its own in the others.
      set_property(SOURCE ${CMAKE_MATCH_2} PROPERTY UNITY_GROUP ${target}_${CMAKE_MATCH_1})
    endif()
  endforeach()
  # Read at configure time (scripts/test.sh configures on every run); a clash
  # added to a source since then shows as a compile error of its batch.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TERVIX_UNITY_SKIPS})
endfunction()

# tervix_add_library(<name> LEVEL <n> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# The levels are checked by tervix_check_levels() once every target exists.
function(tervix_add_library name)
  cmake_parse_arguments(ARG "NO_UNITY;SPEED" "LEVEL" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  if(NOT ARG_LEVEL MATCHES "^[0-9]+$")
    message(FATAL_ERROR "tervix_add_library(${name}): LEVEL must be a whole number, not '${ARG_LEVEL}'")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  _tervix_needs_moc(needs_moc ${ARG_SOURCES})
  if(NOT needs_moc)
    set_property(TARGET ${name} PROPERTY AUTOMOC OFF)
  endif()
  set_property(TARGET ${name} PROPERTY TERVIX_LEVEL ${ARG_LEVEL})
  if(TERVIX_UNITY AND NOT ARG_NO_UNITY)
    _tervix_unity_batches(${name} ${TERVIX_UNITY_BATCH} ${ARG_SOURCES})
    # A private class of one source with a member of that source's anonymous
    # namespace is fine; in a batch GCC takes the source for a header.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  set_property(GLOBAL APPEND PROPERTY TERVIX_LIBRARIES ${name})
  target_compile_options(${name} PRIVATE ${TERVIX_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  # Windows of a fixed design are Designer forms listed among the sources,
  # with their default layouts in resource files.
  set(forms ${ARG_SOURCES})
  list(FILTER forms INCLUDE REGEX "\\.ui$")
  list(FILTER ARG_SOURCES INCLUDE REGEX "\\.qrc$")
  if(forms)
    set_property(TARGET ${name} PROPERTY AUTOUIC ON)
    # A form inherits its generated Ui:: class, so the generated headers
    # are seen wherever the form's header is included.
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
  endif()
  if(ARG_SOURCES)
    set_property(TARGET ${name} PROPERTY AUTORCC ON)
  endif()
  _tervix_pch_kind(kind ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  if(NOT ARG_LEVEL LESS TERVIX_APP_LEVEL AND NOT ARG_SPEED)
    target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${TERVIX_APP_OPTIMIZATION}>)
  endif()
  if(kind)
    set_property(TARGET ${name} PROPERTY TERVIX_PCH_KIND ${kind})
    # The headers are compiled at the optimisation of their users (GCC
    # fails on a mix): SPEED libraries keep the plain GUI set.
    if(kind STREQUAL "gui" AND NOT ARG_LEVEL LESS TERVIX_APP_LEVEL AND NOT ARG_SPEED)
      set(kind app)
    endif()
    _tervix_use_pch(${name} ${kind})
  endif()
endfunction()

# The names a target links to, private and public, as written (generator
# expressions of the LINK_ONLY kind unwrapped).
function(_tervix_link_names target out)
  get_property(direct TARGET ${target} PROPERTY LINK_LIBRARIES)
  get_property(iface TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES)
  set(names)
  foreach(item IN LISTS direct iface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item AND NOT item MATCHES "^\\$<")
      list(APPEND names ${item})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# Called at the end of the top-level CMakeLists, when every target exists:
# a library may link only to libraries of a lower level, and a tervix_* name
# that no tervix_add_library declared is refused wherever it is linked.
# Other project targets that tervix_* code may link are named in
# TERVIX_NON_LEVEL_TARGETS (the test support library).
function(tervix_check_levels)
  get_property(libs GLOBAL PROPERTY TERVIX_LIBRARIES)
  get_property(others GLOBAL PROPERTY TERVIX_OTHER_TARGETS)
  get_property(helpers GLOBAL PROPERTY TERVIX_NON_LEVEL_TARGETS)
  set(errors)
  foreach(target IN LISTS libs others)
    get_property(level TARGET ${target} PROPERTY TERVIX_LEVEL)
    _tervix_link_names(${target} deps)
    foreach(dep IN LISTS deps)
      if(NOT dep MATCHES "^tervix_")
        continue()
      endif()
      if(dep IN_LIST libs)
        get_property(dep_level TARGET ${dep} PROPERTY TERVIX_LEVEL)
        if(NOT "${level}" STREQUAL "" AND NOT dep_level LESS level)
          list(APPEND errors "${target} (level ${level}) must not depend on ${dep} (level ${dep_level})")
        endif()
      elseif(dep IN_LIST helpers AND "${level}" STREQUAL "")
        # Tests and programs may link the helpers; libraries may not.
      else()
        list(APPEND errors "${target} links to ${dep}, which is no library declared with tervix_add_library")
      endif()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Dependency levels:\n  ${text}")
  endif()
endfunction()

# Time limits of the suites in seconds: about four times the time each took
# in a parallel run on a loaded machine, at least a minute (the slowest
# suites more, for machines with two cores). A suite not named
# here gets TERVIX_TEST_TIMEOUT_DEFAULT.
set(TERVIX_TEST_TIMEOUT_DEFAULT 300)
set(TERVIX_TEST_TIMEOUTS
  test_installer_selfupdate=600 test_installer_db=600 test_platform_crypto=240 test_platform_db=300
  test_installer_cloud=90 test_base_datatools=90 test_installer_units=60 test_platform_core=60
  test_platform_net=60 test_base_systools=60 test_framework_log=60 test_base_filesys=60
  test_base_pgtools=60 test_harness=60 test_framework_query=60 test_platform_os=60
  test_platform_archive=60 test_framework_forms=60 test_framework_screenshots=60 test_ui_progress=60
  test_base_textfiles=60 test_platform_gui=60)

# _tervix_needs_moc(<out> <sources>...): whether moc has work in the sources
# or in the headers beside them of the same name (what AUTOMOC reads). Most
# test programs, every benchmark and some libraries declare no QObject
# class; their moc step would only compile an empty file against the
# precompiled headers.
function(_tervix_needs_moc out)
  set(found OFF)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs ${src} ABSOLUTE ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(dir ${abs} DIRECTORY)
    get_filename_component(base ${abs} NAME_WLE)
    foreach(file ${abs} ${dir}/${base}.h)
      if(EXISTS ${file})
        file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|\\.moc\"")
        if(hits)
          set(found ON)
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# tervix_add_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [TIMEOUT <s>])
# The suites of one test folder build into one program, tests_<folder>
# (named to the caller in TERVIX_TEST_PROGRAM, for its definitions and
# dependencies), compiled in unity batches across the folder; <name> is the
# ctest entry that runs the suites of its own sources in it. A second entry
# per program, <program>_filters, checks that every test of the program
# belongs to one entry.
function(tervix_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" folder "${folder}")
  set(program tests_${folder})
  if(NOT TARGET ${program})
    add_executable(${program})
    set_property(GLOBAL APPEND PROPERTY TERVIX_OTHER_TARGETS ${program})
    set_property(TARGET ${program} PROPERTY AUTOMOC OFF)
    target_compile_options(${program} PRIVATE ${TERVIX_WARNINGS} ${TERVIX_TEST_OPTIMIZATION})
    target_link_libraries(${program} PRIVATE tervix_test_support GTest::gtest GTest::gmock)
    _tervix_use_pch(${program} test)
    # A deferred call reads its variables when it runs: the name goes in now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _tervix_test_program_end [[${program}]])")
  endif()
  set(sources "")
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${src})
  endforeach()
  target_sources(${program} PRIVATE ${sources})
  set_property(TARGET ${program} APPEND PROPERTY TERVIX_TEST_SOURCES ${sources})
  _tervix_needs_moc(needs_moc ${sources})
  if(needs_moc)
    set_property(TARGET ${program} PROPERTY AUTOMOC ON)
  endif()
  target_link_libraries(${program} PRIVATE ${ARG_DEPS})
  _tervix_test_filter(filter ${name} ${sources})
  set_property(TARGET ${program} APPEND PROPERTY TERVIX_TEST_FILTERS "${filter}")
  add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter})
  set(timeout ${ARG_TIMEOUT})
  if(NOT timeout)
    set(timeout ${TERVIX_TEST_TIMEOUT_DEFAULT})
    foreach(entry IN LISTS TERVIX_TEST_TIMEOUTS)
      if(entry MATCHES "^${name}=([0-9]+)$")
        set(timeout ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
  # Windows open on one 1920 x 1080 screen (tests/support/fullhdscreen.json).
  # Each test has its own workstation settings (XDG_CONFIG_HOME, emptied at
  # configure): test programs running at the same time must not share them.
  # The cost orders a run without ctest's own timings (the first one): the
  # suites with the longest limits start first, so no slow suite is left
  # running alone at the end.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/fullhdscreen.json;TERVIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testconfig/${name}"
    TIMEOUT ${timeout} COST ${timeout})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  set(TERVIX_TEST_PROGRAM ${program} PARENT_SCOPE)
endfunction()

# _tervix_test_filter(<out> <name> <sources>...): the GoogleTest filter of
# the tests the sources declare, by their full names (a suite may have tests
# in the sources of two entries), parameterised and typed ones by pattern.
function(_tervix_test_filter out name)
  set(patterns "")
  foreach(src IN LISTS ARGN)
    if(src MATCHES "\\.cpp$")
      file(STRINGS ${src} lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\([ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*,[ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*\\)")
      foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*([A-Z_]+)[ \t]*\\([ \t]*([A-Za-z_][A-Za-z_0-9]*)[ \t]*,[ \t]*([A-Za-z_][A-Za-z_0-9]*)")
          set(kind ${CMAKE_MATCH_1})
          set(suite ${CMAKE_MATCH_2})
          set(test ${CMAKE_MATCH_3})
          if(kind STREQUAL "TEST_P")
            list(APPEND patterns "*/${suite}.${test}/*")
          elseif(kind STREQUAL "TYPED_TEST")
            list(APPEND patterns "${suite}/*.${test}")
          elseif(kind STREQUAL "TYPED_TEST_P")
            list(APPEND patterns "*/${suite}/*.${test}")
          else()
            list(APPEND patterns "${suite}.${test}")
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  if(NOT patterns)
    message(FATAL_ERROR "tervix_add_test(${name}): its sources declare no test")
  endif()
  list(JOIN patterns ":" filter)
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# Called when the folder of a test program has been read: its sources in
# batches, and the check that every test of it runs in one ctest entry.
function(_tervix_test_program_end program)
  get_property(sources TARGET ${program} PROPERTY TERVIX_TEST_SOURCES)
  if(TERVIX_UNITY)
    _tervix_unity_batches(${program} ${TERVIX_TEST_UNITY_BATCH} ${sources})
    target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
  endif()
  get_property(filters TARGET ${program} PROPERTY TERVIX_TEST_FILTERS)
  add_test(NAME ${program}_filters
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-test-filters.py
      $<TARGET_FILE:${program}> ${filters})
  set_tests_properties(${program}_filters PROPERTIES LABELS build TIMEOUT 60
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TERVIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tervix_add_benchmark(<name> SOURCES ... [DEPS ...])
function(tervix_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TERVIX_OTHER_TARGETS ${name})
  _tervix_needs_moc(needs_moc ${ARG_SOURCES})
  if(NOT needs_moc)
    set_property(TARGET ${name} PROPERTY AUTOMOC OFF)
  endif()
  target_compile_options(${name} PRIVATE ${TERVIX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  # At the libraries' own optimisation: the Qt headers' set fits.
  _tervix_pch_kind(kind ${ARG_DEPS})
  if(kind)
    _tervix_use_pch(${name} ${kind})
  endif()
endfunction()

# tervix_add_executable(<name> SOURCES ... [DEPS ...])
function(tervix_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY TERVIX_OTHER_TARGETS ${name})
  _tervix_needs_moc(needs_moc ${ARG_SOURCES})
  if(NOT needs_moc)
    set_property(TARGET ${name} PROPERTY AUTOMOC OFF)
  endif()
  target_compile_options(${name} PRIVATE ${TERVIX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
