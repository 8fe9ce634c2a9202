# The Debian package (scripts/package): what `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kq7-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KQ7_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patch editor and librarian for the KQ-7 multi-effects unit")
# Lines of at most 72 characters (Debian's limit is 80 with the leading blank).
set(CPACK_PACKAGE_DESCRIPTION
    "Edits the sounds of the KQ-7 multi-effects unit: an editor window for\n"
    "each of its 36 effect algorithms, patch files, the unit's system\n"
    "settings, user scales and MIDI map, and capture of the system-exclusive\n"
    "messages the unit sends. kq7-tool exports, sends and captures the same\n"
    "messages from a shell. A built-in simulated unit lets everything be\n"
    "tried without the hardware.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(KQ7_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KQ7_HOMEPAGE_URL})
endif()
# Libraries by dpkg-shlibdeps; Qt's platform plugins and the SQLite driver of the library's
# database are loaded at run time, so named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# qt6-translations-l10n: Qt's own texts (file dialogs, standard buttons) in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, adwaita-icon-theme, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jackd2")
include(CPack)
