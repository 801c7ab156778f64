# Runs PROGRAM with ARGUMENTS and checks its exit status against EXPECTED; a usage error (2)
# must be one line that points to --help. OUTPUT, when given, is a pattern its standard output
# must match.
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE status ERROR_VARIABLE err
                OUTPUT_VARIABLE out)
if(NOT status EQUAL EXPECTED)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}\n${out}${err}")
endif()
if(EXPECTED EQUAL 2)
    string(REGEX MATCHALL "\n" lines "${err}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1 OR NOT err MATCHES "see tarvo-cli --help")
        message(FATAL_ERROR "a usage error is one line pointing to --help:\n${err}")
    endif()
endif()
if(DEFINED OUTPUT AND NOT out MATCHES "${OUTPUT}")
    message(FATAL_ERROR "the output does not match ${OUTPUT}:\n${out}")
endif()
