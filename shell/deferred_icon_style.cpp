#include "shell/deferred_icon_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace {

// An icon made by `make` the first time anything asks it for a picture or
// a size. Copies of the icon share it, so it is made once.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Made().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }
  QString iconName() override { return Made().name(); }
  // Asking whether there is an icon must not make it: the style always gives one.
  bool isNull() override { return made_ ? made_->isNull() : false; }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Made() {
    if (!made_) made_ = make_();
    return *made_;
  }

  std::function<QIcon()> make_;
  std::optional<QIcon> made_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // An option lives only for this call; the menu bar passes none.
  if (icon != SP_ToolBarHorizontalExtensionButton || option) return QProxyStyle::standardIcon(icon, option, widget);
  const QPointer<QStyle> base = baseStyle();
  // Only kept to be handed back; a widget gone by then is not.
  const QPointer<QWidget> asking = const_cast<QWidget*>(widget);
  return QIcon(new DeferredIconEngine([base, asking, icon] {
    return base ? base->standardIcon(icon, nullptr, asking) : QIcon();
  }));
}
