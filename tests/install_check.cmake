# Installs the build into PREFIX and checks what a package carries.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/tarvo-cps bin/tarvo-cli bin/tarvo-radio-sim
             share/applications/tarvo-cps.desktop
             share/icons/hicolor/scalable/apps/tarvo-cps.svg)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(READ "${PREFIX}/share/applications/tarvo-cps.desktop" entry)
foreach(line "Exec=tarvo-cps" "Icon=tarvo-cps" "Categories=Development;Utility;" "Name[zh_CN]="
             "Comment[zh_CN]=")
    string(FIND "${entry}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/tarvo-cps.desktop"
                    RESULT_VARIABLE valid)
    if(NOT valid EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate refuses the entry")
    endif()
endif()
# The installed command-line programs run (tarvo-cps takes no options: it starts a window).
foreach(program tarvo-cli tarvo-radio-sim)
    execute_process(COMMAND "${PREFIX}/bin/${program}" --help RESULT_VARIABLE help OUTPUT_QUIET)
    if(NOT help EQUAL 0)
        message(FATAL_ERROR "the installed ${program} does not run")
    endif()
endforeach()
