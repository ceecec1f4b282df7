/*
 * Registers, for each id in kFixed, a function that returns its stored picture.
 */
#include "shell/home_pictures.h"

#include "framework/pictures.h"
#include "shell/stored_pictures.h"

void RegisterHomePictures() {
  for (const int id : home_picture::kFixed) RegisterPictures({{id, [id] { return StoredPicture(id); }}});
}
