# The OGG Vorbis tone files of the music tests and the OGG fuzz seeds,
# encoded by oggenc at build time from a square wave written here: 16
# samples at +0.5 and 16 at -0.5 of full scale, 150 times over (4800 sample
# frames). ToneMono.ogg holds it at 22050 Hz, ToneStereo.ogg at 44100 Hz
# with the right channel in opposite phase. A fixed stream serial number
# keeps the bytes the same from build to build.
#   mq_ogg_tones(TARGET FOLDER)  makes TARGET, which writes both into FOLDER

function(mq_ogg_tones target folder)
  find_program(MQ_OGGENC oggenc REQUIRED)
  set(high "\\001\\100")
  set(low "\\001\\300")
  string(REPEAT "${high}" 16 mono_high)
  string(REPEAT "${low}" 16 mono_low)
  string(REPEAT "${high}${low}" 16 stereo_high)
  string(REPEAT "${low}${high}" 16 stereo_low)
  set(outputs)
  foreach(kind Mono Stereo)
    if(kind STREQUAL Mono)
      set(period "${mono_high}${mono_low}")
      set(format "-C 1 -R 22050")
    else()
      set(period "${stereo_high}${stereo_low}")
      set(format "-C 2 -R 44100")
    endif()
    set(out ${folder}/Tone${kind}.ogg)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND sh -c "i=0; while [ $i -lt 150 ]; do printf '${period}'; i=$((i+1)); done | '${MQ_OGGENC}' -Q -r -B 16 ${format} --serial 42 -o '${out}' -"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()
