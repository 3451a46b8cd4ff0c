# The one Python interpreter of the build: every Python test, and every Python tool that a test or
# the device simulator starts, runs it. The system's where there is one, which holds the Debian
# packages they import (tools/install-deps.sh) that another python3 first on the PATH may lack.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Its real file, so that no version manager's shim or link is started in its place: a shim costs
# seconds at every start on a loaded machine.
execute_process(COMMAND ${Python3_EXECUTABLE} -c "import os, sys; print(os.path.realpath(sys.executable))"
                OUTPUT_VARIABLE CORDANE_PYTHON OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE python_status)
if(NOT python_status EQUAL 0 OR NOT EXISTS "${CORDANE_PYTHON}")
    message(FATAL_ERROR "${Python3_EXECUTABLE} does not name its own interpreter file")
endif()

# C++ code that starts a Python tool links this and starts CORDANE_PYTHON.
add_library(cordane_python INTERFACE)
target_compile_definitions(cordane_python INTERFACE CORDANE_PYTHON="${CORDANE_PYTHON}")
