# Installation and the Debian package: the three programs, the desktop entry, the icons, the
# copyright file and the changelog; `cpack -G DEB` in the build folder packs them
# (scripts/package-check.sh builds, installs, runs and removes the package).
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
# Debian looks for both in /usr/share/doc/<package>/: the copyright file as it is, the
# package's changelog compressed (without a time stamp, so the package does not change when
# nothing else does).
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvo-cps)
add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog >
            ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the package's changelog")
add_custom_target(tarvo-changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvo-cps)

set(CPACK_PACKAGE_NAME tarvo-cps)
set(CPACK_PACKAGE_VENDOR "Tarvo CPS")
# The maintainer field: where users write about the package (the README says so too).
set(CPACK_PACKAGE_CONTACT "Tarvo CPS maintainers <maintainers@tarvo-cps.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Programming software for the Tarvo dual-band mobile radio")
# The package's long description; Debian shows each line indented, so they stay within 79.
set(CPACK_PACKAGE_DESCRIPTION
    "Reads, edits, checks and writes the memory of a dual-band (VHF/UHF) mobile
radio over a serial programming cable: channels, options, FM presets,
DTMF/2-tone/5-tone signalling and the dealer's frequency limits and alignment
tables; image and adjustment files. Chinese and English interface. With
tarvo-cli for scripts and tarvo-radio-sim, a virtual radio.")
set(CPACK_DEBIAN_PACKAGE_SECTION "hamradio")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link (libc, libstdc++, Qt) and the lowest versions whose symbols
# they use come from dpkg-shlibdeps run on the packed programs, so the package never claims an
# older Qt or C library than the build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs need at run time that is not a linked library, added to the computed list:
# the Qt platform plugins (loaded, never linked, so dpkg-shlibdeps cannot see them; Debian 12
# keeps the X11 and offscreen ones in libqt6gui6 and the rest in qt6-qpa-plugins) and a CJK
# font, so the Chinese texts show on a machine that has none.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
