# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# A Debian package of what `cmake --install` installs:
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release && cmake --build build-release
#   cd build-release && cpack -G DEB
# scripts/package.sh does this and runs lintian on the result.
set(CPACK_PACKAGE_NAME sonvik2)
set(CPACK_PACKAGE_VENDOR "Sonvik2 developers")
# The address is the one in dist/copyright and dist/changelog.
set(CPACK_PACKAGE_CONTACT "Sonvik2 developers <sonvik2@sonvik.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://sonvik.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the channel database of digital satellite receivers")
# No line may start with "." (a control statement in a package description).
set(CPACK_PACKAGE_DESCRIPTION
    "Sonvik2 opens the channel database of a digital satellite receiver from
a database file (.ird) or fetches it from the receiver over a serial line,
edits the satellites, transponders, programs and favourite groups, saves
the result byte-exact and sends it back to the receiver. irdtool does the
same on the command line; irdsim plays a receiver on a pseudo-terminal.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The libraries' packages come from dpkg-shlibdeps. The SVG plugins that draw
# the icons are loaded at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own texts (standard buttons, file dialogs) in German and Korean.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
