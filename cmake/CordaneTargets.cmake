# Shared helpers for the project's targets.

# cordane_library(<name> <STATIC|SHARED|OBJECT> DIRS <dir>... LIBS <lib>... [EXCLUDE <path>...])
# Builds a library from every source and form below the given folders (paths relative to the
# project's root), leaving out the files and folders EXCLUDE names (also relative to the root).
# LIBS are the lower layers and the packages it uses.
function(cordane_library name kind)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h
             ${PROJECT_SOURCE_DIR}/${dir}/*.ui ${PROJECT_SOURCE_DIR}/${dir}/*.qrc)
        list(APPEND sources ${found})
    endforeach()
    foreach(skip ${ARG_EXCLUDE})
        set(kept)
        foreach(file ${sources})
            string(FIND "${file}" "${PROJECT_SOURCE_DIR}/${skip}" at)
            if(NOT at EQUAL 0)
                list(APPEND kept ${file})
            endif()
        endforeach()
        set(sources ${kept})
    endforeach()
    add_library(${name} ${kind} ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${CORDANE_UNITY_BUILD}
                                             UNITY_BUILD_BATCH_SIZE 12)
    # Only the library's own folders with headers are on its include path, so files include by
    # name, and a header of a higher layer, whose folder is not there, does not build.
    set(include_dirs)
    foreach(file ${sources})
        if(file MATCHES "\\.h$")
            get_filename_component(folder ${file} DIRECTORY)
            list(APPEND include_dirs ${folder})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES include_dirs)
    target_include_directories(${name} PUBLIC ${include_dirs})
endfunction()

# cordane_add_tests(LIBS <lib>... [SOURCES <extra>...] [OWN_TEMP_DIR])
# The tst_*.cpp files of the calling folder become one QtTest program, <folder>_tests; each file is
# still a CTest test of its own, <folder>_tst_<name>, which runs `<folder>_tests tst_<name>`.
# OWN_TEMP_DIR: each test runs with a temporary folder of its own and fails when it leaves
# anything there.
# A test program ends with the status CORDANE_TEST_SKIP_EXIT_CODE names when a test function
# could not run on the machine and none failed (MissingFacility), and with 1 when its failures
# number that status; CTest shows the test as skipped only in the first case.
function(cordane_add_tests)
    cmake_parse_arguments(ARG "OWN_TEMP_DIR" "" "LIBS;SOURCES" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(program ${folder}_tests)
    add_executable(${program} ${tests} ${ARG_SOURCES})
    # Compiled a few files at a time: Qt's headers are most of a test file's compile.
    set_target_properties(${program} PROPERTIES UNITY_BUILD ${CORDANE_UNITY_BUILD}
                                                UNITY_BUILD_BATCH_SIZE 8)
    # In a unity build GCC takes the included test files for headers and flags their test classes
    # that hold a type of the file's anonymous namespace.
    if(CORDANE_UNITY_BUILD)
        target_compile_options(${program} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    cordane_test_compile_settings(${program} ${ARG_LIBS})
    # What cordane_add_test_builds needs of the folder's program.
    set_target_properties(${program} PROPERTIES CORDANE_TEST_LIBS "${ARG_LIBS}"
                                                CORDANE_OWN_TEMP_DIR ${ARG_OWN_TEMP_DIR})
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        cordane_add_program_test(${program} ${test_name})
    endforeach()
endfunction()

# cordane_add_test_builds(<source> <stem> VARIANTS <variant>...)
# One test source of the calling folder built once for each variant into the folder's program, which
# cordane_add_tests made before: each build is the CTest test <folder>_tst_<stem>_<variant>, which
# runs `<folder>_tests tst_<stem>_<variant>`. A build registers under that name (CORDANE_TEST_NAME,
# see tests/runner/TestRegistry.h) and has its variant as the string CORDANE_TEST_VARIANT.
function(cordane_add_test_builds source stem)
    cmake_parse_arguments(ARG "" "" "VARIANTS" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(program ${folder}_tests)
    get_target_property(libs ${program} CORDANE_TEST_LIBS)
    foreach(variant ${ARG_VARIANTS})
        set(test_name tst_${stem}_${variant})
        set(build ${program}_${test_name})
        add_library(${build} OBJECT ${source})
        cordane_test_compile_settings(${build} ${libs})
        target_compile_definitions(${build} PRIVATE CORDANE_TEST_NAME="${test_name}"
                                                    CORDANE_TEST_VARIANT="${variant}")
        target_link_libraries(${program} PRIVATE ${build})
        cordane_add_program_test(${program} ${test_name})
    endforeach()
endfunction()

# cordane_test_compile_settings(<target> <lib>...)
# What a folder's test sources are compiled and linked with.
function(cordane_test_compile_settings target)
    target_link_libraries(${target} PRIVATE cordane_test_runner Qt5::Test ${ARGN})
    target_compile_definitions(${target} PRIVATE
        CORDANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        CORDANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# cordane_add_program_test(<program> <test name>)
# The CTest test <folder>_<test name> of the calling folder, which runs `<program> <test name>`.
function(cordane_add_program_test program test_name)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(test ${folder}_${test_name})
    get_target_property(own_temp_dir ${program} CORDANE_OWN_TEMP_DIR)
    if(own_temp_dir)
        add_test(NAME ${test} COMMAND ${PROJECT_SOURCE_DIR}/tools/run-in-own-temp.sh
                 ${CMAKE_CURRENT_BINARY_DIR}/temp/${test} $<TARGET_FILE:${program}> ${test_name})
    else()
        add_test(NAME ${test} COMMAND ${program} ${test_name})
    endif()
    # Test LAN runs on a loaded machine take minutes; a hang is still cut off, by QtTest
    # per test function and by CTest per test.
    cordane_test_environment(${test} QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=900000)
    set_tests_properties(${test} PROPERTIES TIMEOUT 1200)
endfunction()

# cordane_add_python_test(<name> <test file> [ENVIRONMENT <variable>=<value>...])
# A CTest test that runs the file's unittest tests through tests/runner/run_unittest.py, which ends
# with the skip status when a test skipped and none failed, in the build's one interpreter,
# CORDANE_PYTHON (cmake/CordanePython.cmake).
function(cordane_add_python_test name test_file)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
    add_test(NAME ${name} COMMAND ${CORDANE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/runner/run_unittest.py
             ${test_file} -v)
    cordane_test_environment(${name} ${ARG_ENVIRONMENT})
endfunction()

# cordane_test_environment(<test> <variable>=<value>...)
# The test's environment, to which CORDANE_TEST_SKIP_EXIT_CODE is added, and that status as the
# test's SKIP_RETURN_CODE, so that CTest shows a test ending with it as skipped.
function(cordane_test_environment test)
    set(skip_exit_code 77)
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "${ARGN};CORDANE_TEST_SKIP_EXIT_CODE=${skip_exit_code}"
        SKIP_RETURN_CODE ${skip_exit_code})
endfunction()
