/* The Vorbis decoder: the patched copy of the host's stb_vorbis.h (see
   CMakeLists.txt), which holds the whole decoder. */
#include <stb_vorbis.h>
