// Draws the shell's fixed pictures and writes them as one store
// (picture_store.h), which the build then keeps in the program.

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "shell/fixed_picture_drawing.h"
#include "shell/picture_store.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velm-store-pictures OUTPUT\n");
    return 2;
  }
  std::vector<std::byte> store;
  for (const int id : FixedPictureIds()) {
    const QPixmap picture = DrawFixedPicture(id);
    if (picture.isNull()) {
      std::fprintf(stderr, "velm-store-pictures: picture %d draws nothing\n", id);
      return 1;
    }
    AppendStoredPicture(store, id, picture.toImage());
  }
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  const auto size = static_cast<qint64>(store.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(store.data()), size) != size ||
      !file.commit()) {
    std::fprintf(stderr, "velm-store-pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
