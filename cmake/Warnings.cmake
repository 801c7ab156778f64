# Warning flags for the project's own targets.
function(tarvo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(TARVO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
