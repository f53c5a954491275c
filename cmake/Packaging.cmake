# The Debian package of the installed program, made by cpack (`make package`).
# The libraries' packages come from dpkg-shlibdeps; what no library names
# (the toolkit's translations, the fonts of the window and the chart) is
# listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${BALLISTICS_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Ballistics developers")
set(CPACK_PACKAGE_CONTACT "Ballistics developers <ballistics@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ballistic calculations on low-gravity bodies")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop program for the simplest ballistic calculations on asteroids,
dwarf planets, the Moon and the Earth. For one of 23 built-in bodies, or one
given by its mass and radius, it integrates a flight at a given launch speed
or finds the launch speed that reaches a requested range, writes an exact
report to a journal that can be saved as a text file and draws the
trajectory on a chart.
The program speaks English, and Russian under a Russian locale.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra, fonts-wine")

include(CPack)
