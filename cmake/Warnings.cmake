# Warning flags for the project's own targets.
function(tarvo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC 12 reports overlapping copies inside libstdc++'s own string concatenation
        # ("x" + std::string) when optimising (-Wrestrict false positives, GCC bug 105651);
        # they say nothing about this code.
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(TARVO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
