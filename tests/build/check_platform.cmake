# Configures the engine-only build for a 64-bit ARM target (with this machine's
# compiler, which the configuration only has to find) and expects it to stop with the
# message that names the platform the engine needs.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/toolchain.cmake"
    "set(CMAKE_SYSTEM_NAME Linux)\n"
    "set(CMAKE_SYSTEM_PROCESSOR aarch64)\n"
    "set(CMAKE_CXX_COMPILER \"${COMPILER}\")\n")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/build"
            -DTARVELLO_ENGINE_ONLY=ON "-DCMAKE_TOOLCHAIN_FILE=${WORK_DIR}/toolchain.cmake"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${WORK_DIR}")
if(result EQUAL 0)
    message(FATAL_ERROR "configuring for aarch64 went through:\n${output}")
endif()
string(REPLACE "\n" " " errors_on_one_line "${errors}")
string(REGEX REPLACE " +" " " errors_on_one_line "${errors_on_one_line}")
string(FIND "${errors_on_one_line}"
    "Tarvello needs x86-64 with GCC or Clang: its engine computes in the 80-bit long double format and sets the x87 control words."
    at)
if(at EQUAL -1)
    message(FATAL_ERROR "configuring for aarch64 failed without the platform message:\n${errors}")
endif()
