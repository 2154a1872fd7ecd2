/*
 * Gives the carried archive's bytes, skipping the block's eight-byte header.
 */
#include "payload.h"

BytesView embedded_archive() { return bytes_value_of(vantiro_archive_block); }
