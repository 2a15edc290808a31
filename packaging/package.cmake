# The Debian package, made by `cpack -G DEB` from an install into /usr: its
# dependencies are found from the shared libraries the program links.
set(CPACK_PACKAGE_NAME reelwise)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Reelwise developers")
set(CPACK_PACKAGE_CONTACT "The Reelwise developers <developers@reelwise.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study game that asks your own questions in a slot machine")
set(CPACK_PACKAGE_DESCRIPTION
  "Reelwise turns plain-text question files (a question line, then its answer\n"
  "line) and folders of pictures and sounds into four-choice questions asked\n"
  "inside a three-reel slot machine. Correct answers stop the reels, winning\n"
  "lines pay coins, and coins buy costumes for a puppet avatar, while the\n"
  "learner's own music, videos and pictures play behind the game.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://reelwise.example/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Installing needs only the program and what its install draws and copies
# (scripts/package.sh builds those), not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
