#include "shell/stored_pictures.h"

#include <cstddef>
#include <span>

#include "shell/picture_store.h"

// The store's first byte and the byte after its last, kept in the program by
// the build's stored_pictures_data.cpp.
extern "C" const std::byte velm_stored_pictures[];
extern "C" const std::byte velm_stored_pictures_end[];

QPixmap StoredPicture(int id) {
  return FindStoredPicture(std::span(velm_stored_pictures, velm_stored_pictures_end), id);
}
