cmake_minimum_required(VERSION 3.25)

# The layer check: cmake -DLINKS=<build>/links.txt -P check_layers.cmake
#
# Fails when a library or program reaches, through the libraries it links,
# one that its layer may not use: a lower layer linking an upper one. Every
# library of the project must have a layer here.

# What each library and program may reach, directly or through others.
set(reach_tikora_core "")
set(reach_tikora_platform tikora_core)
# Compressed exports: the platform's files, and the system's loader (below).
set(reach_tikora_audio_export tikora_platform tikora_core)
# MIDI key adapters: the ALSA sequencer (libasound), nothing of ours.
set(reach_tikora_midi "")
set(reach_tikora_settings tikora_core)
set(reach_tikora_practice_logic tikora_core)
set(reach_tikora_cli_options tikora_core)
set(reach_tikora_practice tikora_practice_logic tikora_core)
set(reach_tikora_platform_qt tikora_platform tikora_core)
set(reach_tikora_widgets tikora_platform_qt tikora_platform tikora_core)
set(reach_tikora_ui tikora_widgets tikora_settings tikora_platform_qt tikora_platform tikora_core)
# The practice window exports exercises for listening through the same
# export library as tikora-gen (libsndfile, espeak-ng); its MIDI source, like
# its other services, comes from the program.
set(reach_tikora_practice_ui
    tikora_practice tikora_practice_logic tikora_widgets tikora_platform_qt tikora_audio_export
    tikora_platform tikora_core)
# The practice program's services: the window's libraries and the ALSA
# sequencer's MIDI inputs.
set(reach_tikora_practice_program ${reach_tikora_practice_ui} tikora_practice_ui tikora_midi)
set(reach_tikora_test_support tikora_core)
# The programs on top: each reaches its own window's libraries alone.
set(reach_tikora ${reach_tikora_ui} tikora_ui)
set(reach_tikora-allenamento ${reach_tikora_practice_program} tikora_practice_program)
set(reach_tikora-icons ${reach_tikora_widgets} tikora_widgets)
set(reach_tikora-gen tikora_cli_options tikora_audio_export tikora_platform tikora_core)
set(reach_tikora-verifica tikora_cli_options tikora_platform tikora_core)
# These build without Qt, the sound server's library or any other outside one.
set(self_contained tikora_core tikora_platform tikora_settings tikora_practice_logic
    tikora_cli_options tikora-gen tikora-verifica tikora_audio_export)
# The outside libraries a self-contained target may still reach: the
# system's loader, which opens libsndfile for the compressed exports and
# espeak-ng for spoken answers when they are first needed, nothing else.
set(outside_tikora_audio_export dl)
set(outside_tikora-gen ${outside_tikora_audio_export})
# The system's threads, part of the C++ library, for any of them.
set(outside_any Threads::Threads)

if(NOT DEFINED LINKS OR NOT EXISTS "${LINKS}")
  message(FATAL_ERROR "check_layers: no link list given (-DLINKS=...)")
endif()
file(STRINGS "${LINKS}" lines)
set(ours "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([A-Z_]+) ([^=]+)=(.*)$" _ "${line}")
  set(name "${CMAKE_MATCH_2}")
  set(type_${name} "${CMAKE_MATCH_1}")
  set(links_${name} "${CMAKE_MATCH_3}")
  list(APPEND ours ${name})
endforeach()

# Everything `name` reaches: what it links, and what those reach.
function(reached name out)
  set(seen "")
  set(queue ${links_${name}})
  while(queue)
    list(POP_FRONT queue next)
    if(next IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${next})
    if(next IN_LIST ours)
      list(APPEND queue ${links_${next}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(name IN LISTS ours)
  if(NOT DEFINED reach_${name})
    if(type_${name} MATCHES "LIBRARY")
      list(APPEND faults "${name} is a library of no layer: give it one in check_layers.cmake")
    endif()
    continue()  # tests and benchmarks may link anything
  endif()
  reached(${name} got)
  foreach(target IN LISTS got)
    if(target IN_LIST ours AND NOT target IN_LIST reach_${name})
      list(APPEND faults "${name} reaches ${target}, a layer above or beside it")
    elseif(NOT target IN_LIST ours AND name IN_LIST self_contained
           AND NOT target IN_LIST outside_${name} AND NOT target IN_LIST outside_any)
      list(APPEND faults "${name} reaches ${target}, but builds on nothing from outside")
    endif()
  endforeach()
endforeach()
if(NOT tikora_core IN_LIST ours)
  list(APPEND faults "the link list holds no tikora_core: is it the project's?")
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
list(LENGTH ours count)
message(STATUS "Layer check: ${count} targets, every link points down")
