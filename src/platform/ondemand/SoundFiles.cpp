/*
 * Gathers the libsndfile functions in one static table, which the caller must not delete.
 */
#include "platform/ondemand/OnDemand.h"

const MathladderSoundFiles* mathladderSoundFiles() {
  static const MathladderSoundFiles functions{&sf_open_virtual, &sf_close, &sf_readf_float,
                                              &sf_writef_float, &sf_strerror};
  return &functions;
}
