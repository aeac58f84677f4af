# Keeps the walls between the rooms that the compiler alone would let through: SDL's headers are
# on the system include path, so `#include <SDL2/SDL.h>` compiles anywhere unless refused here.
#   cmake -DROOT=<source dir> [-DSTAMP=<file>] -P CheckWalls.cmake   checks ROOT, touches STAMP
#   cmake -DSELF_TEST=ON -DWORK=<dir> -P CheckWalls.cmake            shows that a breach is refused

function(keldo_check_walls root out_breaches)
  set(breaches "")
  file(GLOB_RECURSE sources "${root}/engine/*.h" "${root}/engine/*.cpp" "${root}/game/*.h" "${root}/game/*.cpp"
       "${root}/app/*.cpp" "${root}/tests/*.h" "${root}/tests/*.cpp" "${root}/bench/*.cpp")
  foreach(path IN LISTS sources)
    file(RELATIVE_PATH rel "${root}" "${path}")
    file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(NOT rel MATCHES "^engine/platform/sdl/" AND
         (line MATCHES "[<\"/](SDL2/)?SDL[A-Za-z0-9_]*\\.h[>\"]" OR line MATCHES "engine/platform/sdl/"))
        list(APPEND breaches "${rel}: ${line}  (only engine/platform/sdl/ may include SDL)")
      endif()
      if(rel MATCHES "^engine/" AND line MATCHES "[<\"]game/")
        list(APPEND breaches "${rel}: ${line}  (the engine never includes the game)")
      endif()
      # The frame loop is the top room of the engine: only the test world sits above it.
      if(rel MATCHES "^engine/" AND NOT rel MATCHES "^engine/(loop|testing)/" AND line MATCHES "engine/loop/")
        list(APPEND breaches "${rel}: ${line}  (engine rooms below the frame loop never include it)")
      endif()
    endforeach()
  endforeach()
  set(${out_breaches} "${breaches}" PARENT_SCOPE)
endfunction()

if(SELF_TEST)
  set(root "${WORK}/walls-self-test")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/engine/ui/Sneaky.cpp" "#include <SDL2/SDL.h>\n")
  file(WRITE "${root}/engine/platform/sdl/Fine.cpp" "#include <SDL.h>\n")
  keldo_check_walls("${root}" breaches)
  list(LENGTH breaches count)
  if(NOT count EQUAL 1 OR NOT breaches MATCHES "engine/ui/Sneaky.cpp")
    message(FATAL_ERROR "expected exactly the SDL include in engine/ui to be refused, got: ${breaches}")
  endif()
  file(REMOVE_RECURSE "${root}")
  return()
endif()

keldo_check_walls("${ROOT}" breaches)
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "include walls breached:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
