# Keeps the walls between the rooms that the compiler alone would let through: SDL's headers are
# on the system include path, so `#include <SDL2/SDL.h>` compiles anywhere unless refused here,
# and game/'s folders all sit on one include path, so any of them can include any other.
#   cmake -DROOT=<source dir> [-DSTAMP=<file>] -P CheckWalls.cmake   checks ROOT, touches STAMP
#   cmake -DROOT=<source dir> -DREGENERATE=ON -P CheckWalls.cmake    rewrites the allow-list below
#                                                                    from today's breaches in game/
#   cmake -DSELF_TEST=<rule> -DWORK=<dir> -P CheckWalls.cmake        shows that a breach of <rule>
#                                                                    is refused (one ctest per rule)
#
# The walls:
#   sdl        only engine/platform/sdl/ includes SDL
#   engine     the engine never includes game/
#   loop       the frame loop is the top room of the engine: only the test world sits above it
#   base       core/, time/ and scene/ are the engine's base and include no other engine room
#   relative   no include climbs folders with "../": every include names its room from the root
#   game       game/'s folders in the order of KELDO_GAME_ROOMS, bottom first: a folder includes
#              itself and the folders before it. The includes that run the other way today are
#              listed in GameWallBreaches.txt; that list may only shrink: a breach not on it is
#              refused, and so is an entry that no longer occurs (remove it, or regenerate).

cmake_minimum_required(VERSION 3.25) # the policies of the build, in script mode too

set(KELDO_GAME_ROOMS ZorvFoundation AssetData Helper Meta Game Popup Templates)
set(KELDO_ENGINE_BASE core time scene)
if(NOT ALLOW)
  set(ALLOW "${CMAKE_CURRENT_LIST_DIR}/GameWallBreaches.txt")
endif()
if(ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE) # so that `-DROOT=.` works from the source root
endif()

# Walls of every kind but the game's direction go to out_breaches; the includes in game/ that
# run against the direction go to out_upward as "file -> include", to be held against the list.
function(keldo_check_walls root out_breaches out_upward)
  set(breaches "")
  set(upward "")
  list(JOIN KELDO_ENGINE_BASE "|" base)
  file(GLOB_RECURSE sources "${root}/engine/*.h" "${root}/engine/*.cpp" "${root}/game/*.h" "${root}/game/*.cpp"
       "${root}/app/*.cpp" "${root}/tests/*.h" "${root}/tests/*.cpp" "${root}/bench/*.cpp")
  list(SORT sources)
  foreach(path IN LISTS sources)
    file(RELATIVE_PATH rel "${root}" "${path}")
    set(from_rank -1)
    if(rel MATCHES "^game/([^/]+)/")
      set(from_room "${CMAKE_MATCH_1}")
      list(FIND KELDO_GAME_ROOMS "${from_room}" from_rank)
      if(from_rank EQUAL -1)
        list(APPEND breaches "${rel}: game/${from_room}/ has no place in KELDO_GAME_ROOMS (cmake/CheckWalls.cmake)")
      endif()
    elseif(rel MATCHES "^game/")
      list(APPEND breaches "${rel}: game/'s sources live in its folders")
    endif()
    file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"][^>\"]*[>\"]" line "${line}") # the name included, in its <> or ""
      if(NOT rel MATCHES "^engine/platform/sdl/" AND
         (line MATCHES "[<\"/](SDL2/)?SDL[A-Za-z0-9_]*\\.h[>\"]" OR line MATCHES "engine/platform/sdl/"))
        list(APPEND breaches "${rel}: ${line}  (only engine/platform/sdl/ may include SDL)")
      endif()
      if(rel MATCHES "^engine/" AND line MATCHES "[<\"]game/")
        list(APPEND breaches "${rel}: ${line}  (the engine never includes the game)")
      endif()
      if(rel MATCHES "^engine/" AND NOT rel MATCHES "^engine/(loop|testing)/" AND line MATCHES "engine/loop/")
        list(APPEND breaches "${rel}: ${line}  (engine rooms below the frame loop never include it)")
      endif()
      if(rel MATCHES "^engine/(${base})/" AND line MATCHES "engine/([^/]+)/" AND NOT CMAKE_MATCH_1 MATCHES "^(${base})$")
        list(APPEND breaches "${rel}: ${line}  (core/, time/ and scene/ are the base: they include no other engine room)")
      endif()
      if(line MATCHES "^[<\"]([^>\"]*/)?\\.\\./")
        list(APPEND breaches "${rel}: ${line}  (no \"../\" includes: name the header from the source root or game/)")
      endif()
      if(from_rank GREATER -1 AND line MATCHES "^\"(game/)?([^/\"]+)/")
        list(FIND KELDO_GAME_ROOMS "${CMAKE_MATCH_2}" to_rank)
        if(to_rank GREATER from_rank)
          list(APPEND upward "${rel} -> ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out_breaches} "${breaches}" PARENT_SCOPE)
  set(${out_upward} "${upward}" PARENT_SCOPE)
endfunction()

function(keldo_read_allowances file out)
  set(entries "")
  if(EXISTS "${file}")
    file(STRINGS "${file}" lines)
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line AND NOT line MATCHES "^#")
        list(APPEND entries "${line}")
      endif()
    endforeach()
  endif()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# Every complaint about root, against the allow-list in allow; empty when the walls hold.
function(keldo_wall_complaints root allow out)
  keldo_check_walls("${root}" complaints upward)
  keldo_read_allowances("${allow}" allowed)
  set(stale "${allowed}")
  list(JOIN KELDO_GAME_ROOMS " < " order)
  foreach(entry IN LISTS upward)
    list(FIND allowed "${entry}" at)
    if(at EQUAL -1)
      list(APPEND complaints "${entry}  (against the direction of game/'s folders: ${order})")
    else()
      list(REMOVE_ITEM stale "${entry}")
    endif()
  endforeach()
  foreach(entry IN LISTS stale)
    list(APPEND complaints "${entry}  (on the allow-list but no longer there: drop it from the list)")
  endforeach()
  set(${out} "${complaints}" PARENT_SCOPE)
endfunction()

function(keldo_write_allowances root file)
  keldo_check_walls("${root}" ignored upward)
  list(LENGTH upward count)
  set(text "# Includes in game/ that run against the direction of its folders today (cmake/CheckWalls.cmake).\n")
  string(APPEND text "# This list may only shrink. After moving or mending includes, regenerate it from the source root:\n")
  string(APPEND text "#   cmake -DROOT=. -DREGENERATE=ON -P cmake/CheckWalls.cmake\n")
  string(APPEND text "# and check in the diff: it should only lose lines.  ${count} breaches.\n")
  foreach(entry IN LISTS upward)
    string(APPEND text "${entry}\n")
  endforeach()
  file(WRITE "${file}" "${text}")
  message(STATUS "${file}: ${count} breaches")
endfunction()

# Each self-test plants one breach of its rule, next to a file the rule lets through, in a tree
# that otherwise holds, and expects exactly that breach to be refused.
if(SELF_TEST)
  set(root "${WORK}/walls-self-test-${SELF_TEST}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/engine/core/Fine.h" "#include <vector>\n#include \"engine/core/Log.h\"\n")
  file(WRITE "${root}/game/Templates/Fine.cpp" "#include \"Popup/Fine.h\"\n#include \"Helper/Fine.h\"\n")
  set(allow "${root}/allowed.txt")
  file(WRITE "${allow}" "# none\n")
  if(SELF_TEST STREQUAL "sdl")
    file(WRITE "${root}/engine/ui/Sneaky.cpp" "#include <SDL2/SDL.h>\n")
    file(WRITE "${root}/engine/platform/sdl/Fine.cpp" "#include <SDL.h>\n")
    set(expected "engine/ui/Sneaky.cpp: <SDL2/SDL.h>")
  elseif(SELF_TEST STREQUAL "engine")
    file(WRITE "${root}/engine/render/Sneaky.cpp" "#include \"game/Helper/Fine.h\"\n")
    set(expected "engine/render/Sneaky.cpp: \"game/Helper/Fine.h\"")
  elseif(SELF_TEST STREQUAL "loop")
    file(WRITE "${root}/engine/ui/Sneaky.cpp" "#include \"engine/loop/FrameLoop.h\"\n")
    file(WRITE "${root}/engine/testing/Fine.cpp" "#include \"engine/loop/FrameLoop.h\"\n")
    set(expected "engine/ui/Sneaky.cpp: \"engine/loop/FrameLoop.h\"")
  elseif(SELF_TEST STREQUAL "base")
    file(WRITE "${root}/engine/time/Sneaky.h" "#include \"engine/scene/Fine.h\"\n#include \"engine/render/Sprite.h\"\n")
    file(WRITE "${root}/engine/render/Fine.h" "#include \"engine/time/Sneaky.h\"\n")
    set(expected "engine/time/Sneaky.h: \"engine/render/Sprite.h\"")
  elseif(SELF_TEST STREQUAL "relative")
    file(WRITE "${root}/game/Helper/Sneaky.cpp" "#include \"../AssetData/Fine.h\"\n#include \"AssetData/Fine.h\"\n")
    set(expected "game/Helper/Sneaky.cpp: \"../AssetData/Fine.h\"")
  elseif(SELF_TEST STREQUAL "game")
    # Helper sits below Popup; Popup including Helper is the right way round.
    file(WRITE "${root}/game/Helper/Sneaky.cpp" "#include \"Popup/Fine.h\"\n")
    file(WRITE "${root}/game/Popup/Fine.h" "#include \"Helper/Fine.h\"\n")
    set(expected "game/Helper/Sneaky.cpp -> \"Popup/Fine.h\"")
  elseif(SELF_TEST STREQUAL "allowed")
    # A listed breach passes; a listed one that went away is refused, so the list shrinks.
    file(WRITE "${root}/game/Helper/Listed.cpp" "#include \"Popup/Fine.h\"\n")
    file(WRITE "${allow}" "game/Helper/Listed.cpp -> \"Popup/Fine.h\"\ngame/Helper/Gone.cpp -> \"Popup/Fine.h\"\n")
    set(expected "game/Helper/Gone.cpp -> \"Popup/Fine.h\"  (on the allow-list but no longer there")
  else()
    message(FATAL_ERROR "no wall rule \"${SELF_TEST}\"")
  endif()
  keldo_wall_complaints("${root}" "${allow}" complaints)
  list(LENGTH complaints count)
  string(FIND "${complaints}" "${expected}" at)
  if(NOT count EQUAL 1 OR NOT at EQUAL 0)
    list(JOIN complaints "\n  " text)
    message(FATAL_ERROR "expected only this breach to be refused:\n  ${expected}\ngot ${count}:\n  ${text}")
  endif()
  if(SELF_TEST STREQUAL "allowed")
    # Regenerating keeps what is still there and drops what went away.
    keldo_write_allowances("${root}" "${allow}")
    keldo_wall_complaints("${root}" "${allow}" complaints)
    keldo_read_allowances("${allow}" allowed)
    if(complaints OR NOT allowed STREQUAL "game/Helper/Listed.cpp -> \"Popup/Fine.h\"")
      message(FATAL_ERROR "the regenerated list should hold only the listed breach, got: ${allowed}; complaints: ${complaints}")
    endif()
  endif()
  file(REMOVE_RECURSE "${root}")
  return()
endif()

if(REGENERATE)
  keldo_write_allowances("${ROOT}" "${ALLOW}")
  return()
endif()

keldo_wall_complaints("${ROOT}" "${ALLOW}" complaints)
if(complaints)
  list(JOIN complaints "\n  " text)
  message(FATAL_ERROR "include walls breached:\n  ${text}\n"
                      "(the walls are described at the top of cmake/CheckWalls.cmake; after a breach has been mended "
                      "or moved, regenerate the allow-list: cmake -DROOT=. -DREGENERATE=ON -P cmake/CheckWalls.cmake)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
