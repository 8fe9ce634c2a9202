# The Debian package (scripts/package): what `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kq7-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KQ-7 Editor developers <devel@kq7editor.invalid>" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patch editor and librarian for the KQ-7 multi-effects unit")
set(CPACK_PACKAGE_DESCRIPTION
    "Edits the sounds of the KQ-7 multi-effects unit: an editor window for each of its 36\n"
    "effect algorithms, patch files, the unit's system settings, user scales and MIDI map,\n"
    "and capture of the system-exclusive messages the unit sends. kq7-tool exports, sends\n"
    "and captures the same messages from a shell. A built-in simulated unit lets\n"
    "everything be tried without the hardware.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KQ7_HOMEPAGE_URL})
# Libraries by dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, adwaita-icon-theme, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jackd2")
include(CPack)
