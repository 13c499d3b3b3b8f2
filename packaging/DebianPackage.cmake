# A Debian package of the install, made by `cpack -G DEB` in the build
# folder. Its Depends line comes from the libraries that the program and its
# plug-in libraries link, as dpkg-shlibdeps finds them.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "miravel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Miravel developers")
set(CPACK_PACKAGE_CONTACT "${MIRAVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "month calendar with week numbers and date arithmetic")
# The extended description; CPack puts the summary above it as the
# synopsis and indents its lines as the control file wants them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Miravel is a small desktop calendar that sits in the tray with today's
day of the month as its icon. Its window shows a month grid with week
numbers, a status bar that states the selected date in a form of your
choice, and a one-line box for date arithmetic: moving the date by weeks or
days, skipping weekends and listed holidays, and measuring spans between
dates.")
# The install runs with the package's prefix under a staging folder, so the
# launcher names /usr/bin/miravel and not the staging path.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_INSTALL_PREFIX "/usr")
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIRAVEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What a run uses but can go without: the design's faces (Tahoma from
# fonts-wine, else the system's sans-serif), and Qt's Wayland platform for a
# session that offers no X11 (else Miravel needs Xwayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-wayland")
# The plug-in libraries are loaded by path from the package's own folder;
# dpkg-shlibdeps must look there for the libraries they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Those libraries lie below /usr/lib, so CPack adds ldconfig calls to the
# maintainer scripts, which they do not need (lintian warns, no error).
# Files and folders as Debian has them: owned by root, folders 0755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
