# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonvik2 developers
# Every first-party target calls sonvik_warnings(); with SONVIK_WERROR the
# warnings are errors.
function(sonvik_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual)
  if(SONVIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
