/* The Vorbis decoder, compiled into Vox.dll (the header holds the whole decoder). */
#include <stb_vorbis.h>
