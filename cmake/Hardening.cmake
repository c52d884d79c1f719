# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
#
# The Release build, which the package is made from, takes Debian's hardening
# flags from dpkg-buildflags: a stack protector, fortified libc calls,
# read-only relocations bound at start, and source paths mapped to "." so that
# builds in different folders write the same programs. The optimisation level
# and debug information stay the build type's own (-O3, stripped).
option(SONVIK_HARDENING "Add dpkg-buildflags' hardening flags to a Release build" ON)

if(NOT SONVIK_HARDENING OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found: the Release build is not hardened "
                  "(scripts/install-deps.sh installs dpkg-dev)")
  return()
endif()

# A packager's own DEB_BUILD_MAINT_OPTIONS win; ours asks for bindnow too.
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
  set(maint_options "hardening=+all")
endif()

function(sonvik_buildflags kind out)
  # dpkg-buildflags maps the folder it runs in to "."; that is the source tree.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g[0-9]*|O[0-9sgz]?)$")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

sonvik_buildflags(CPPFLAGS cppflags)
sonvik_buildflags(CFLAGS cflags)
sonvik_buildflags(CXXFLAGS cxxflags)
sonvik_buildflags(LDFLAGS ldflags)
add_compile_options(${cppflags} "$<$<COMPILE_LANGUAGE:C>:${cflags}>"
                    "$<$<COMPILE_LANGUAGE:CXX>:${cxxflags}>")
add_link_options(${ldflags})
message(STATUS "Hardening (dpkg-buildflags): ${cppflags} ${cxxflags} ${ldflags}")
