/*
 * Registers makers for the page buttons and banners of the journal and the communication plan
 * under fixed numbers. Each button has one number for its plain and one for its pressed look.
 */
#include "journal/screens/journal_pictures.h"

#include "framework/picture_style.h"
#include "framework/pictures.h"

namespace {

PictureMaker Page(const char* caption, bool pressed) {
  // The maker keeps only the pointer, so the caption must outlive it; the string literals passed
  // below do.
  return [caption, pressed] { return picture_style::StepButton(QString::fromLatin1(caption), pressed); };
}

}  // namespace

void RegisterJournalPictures() {
  RegisterPictures({
      {384, Page("Entry", false)},
      {379, Page("Entry", true)},
      {386, Page("TOC", false)},
      {385, Page("TOC", true)},
      {348, [] { return picture_style::BannerStrip(QStringLiteral("Journal")); }},
  });
}

void RegisterCommunicationPictures() {
  RegisterPictures({
      {380, Page("A..Z", false)},
      {383, Page("A..Z", true)},
      {382, Page("Log", false)},
      {381, Page("Log", true)},
      // The log's contact box stands at the banner's left.
      {361, [] { return picture_style::BannerStrip(QStringLiteral("Communication Plan"), {}, 295); }},
  });
}
