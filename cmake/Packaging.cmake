# Installation and the Debian package: the three programs, the desktop entry, the icons and the
# copyright file; `cpack -G DEB` in the build folder packs them (scripts/package-check.sh builds,
# installs, runs and removes the package).
include(GNUInstallDirs)
install(TARGETS tarvo-cps tarvo-cli tarvo-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/tarvo-cps.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tarvo-cps.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The same pictures the program shows in its title bar, for menus and docks that want a bitmap.
foreach(size 16 32 48 64 128 256)
    install(FILES packaging/icons/tarvo-cps-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tarvo-cps.png)
endforeach()
# Debian looks for it in /usr/share/doc/<package>/copyright.
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvo-cps)

set(CPACK_PACKAGE_NAME tarvo-cps)
set(CPACK_PACKAGE_VENDOR "Tarvo CPS")
# The maintainer field: where users write about the package (the README says so too).
set(CPACK_PACKAGE_CONTACT "Tarvo CPS maintainers <maintainers@tarvo-cps.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Programming software for the Tarvo dual-band mobile radio")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads, edits, checks and writes the memory of a dual-band (VHF/UHF) mobile radio over a
serial programming cable: channels, options, FM presets, DTMF/2-tone/5-tone signalling and
the dealer's frequency limits and alignment tables; image and adjustment files. Chinese and
English interface. With tarvo-cli for scripts and tarvo-radio-sim, a virtual radio.")
set(CPACK_DEBIAN_PACKAGE_SECTION "hamradio")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link (libc, libstdc++, Qt) and the lowest versions whose symbols
# they use come from dpkg-shlibdeps run on the packed programs, so the package never claims an
# older Qt or C library than the build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs need at run time that is not a linked library, added to the computed list:
# the Qt platform plugins package (the plugins are loaded, never linked) and a CJK font, so the
# Chinese texts show on a machine that has none.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
