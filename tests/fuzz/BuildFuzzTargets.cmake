# Configures and builds the fuzz targets with clang++, apart from the main build.
#   cmake -DSOURCE_DIR=<tests/fuzz> -DBUILD_DIR=<dir> -DCLANGXX=<clang++> -DGENERATOR=<generator>
#         [-DMAKE_PROGRAM=<ninja or make>] -P BuildFuzzTargets.cmake
if(NOT CLANGXX)
    message(FATAL_ERROR "clang++ was not found; the fuzz targets need clang and libclang-rt-14-dev")
endif()

set(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CLANGXX})
if(MAKE_PROGRAM)
    list(APPEND configure -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
execute_process(COMMAND ${configure} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} COMMAND_ERROR_IS_FATAL ANY)
