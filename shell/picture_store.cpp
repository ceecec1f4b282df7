/*
 * Writes pictures into one flat byte store and finds them again by number. Appending adds a head
 * and tightly packed rows; the search walks from record to record, using each head's sizes to
 * reach the next. There is no index or end mark, so writer and reader must agree exactly on the
 * layout.
 */
#include "shell/picture_store.h"

#include <cstdint>
#include <cstring>

namespace {

// Copied to and from the store as raw bytes, so the order and width of these fields are the file
// layout: 12 bytes, without padding.
struct RecordHead {
  std::uint32_t id = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Larger than any picture; keeps a damaged store from asking for a huge image.
constexpr std::uint32_t kLargestSide = 1 << 14;

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

// A 2 by 3 picture adds 12 + 3 * 8 = 36 bytes. The number is not checked for duplicates.
void AppendStoredPicture(std::vector<std::byte>& store, int id, const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const RecordHead head{static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(pixels.width()),
                        static_cast<std::uint32_t>(pixels.height())};
  const auto* headBytes = reinterpret_cast<const std::byte*>(&head);
  store.insert(store.end(), headBytes, headBytes + sizeof head);
  const std::size_t rowBytes = head.width * kBytesPerPixel;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const std::byte*>(pixels.constScanLine(y));
    store.insert(store.end(), row, row + rowBytes);
  }
}

// The first record with the number wins.
QPixmap FindStoredPicture(std::span<const std::byte> store, int id) {
  while (store.size() >= sizeof(RecordHead)) {
    RecordHead head;
    // Copied out rather than cast, since the bytes need not be aligned for a 32-bit word.
    std::memcpy(&head, store.data(), sizeof head);
    store = store.subspan(sizeof head);
    // With sides of at most 16384, the byte count below stays within 2^30 and the casts to int
    // cannot overflow. A failed check ends the whole search, because the next record is found
    // through these sizes.
    if (head.width > kLargestSide || head.height > kLargestSide) return {};
    const std::size_t rowBytes = head.width * kBytesPerPixel;
    const std::size_t bytes = rowBytes * head.height;
    if (bytes > store.size()) return {};
    if (head.id == static_cast<std::uint32_t>(id)) {
      // The image only borrows the store's bytes: the pixmap takes a copy.
      const QImage image(reinterpret_cast<const uchar*>(store.data()), static_cast<int>(head.width),
                         static_cast<int>(head.height), static_cast<qsizetype>(rowBytes),
                         QImage::Format_ARGB32_Premultiplied);
      return QPixmap::fromImage(image);
    }
    store = store.subspan(bytes);
  }
  return {};
}
