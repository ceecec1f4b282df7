#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except that the menu bar's
// overflow button gets its icon only when the icon is first drawn or
// measured. The icon is a picture file, and reading the first picture file
// loads Qt's image plugins, which the start would otherwise wait for,
// although the button shows only when the menus do not fit.
class DeferredIconStyle : public QProxyStyle {
 public:
  // The style of that name, as QStyleFactory makes it.
  explicit DeferredIconStyle(const QString& baseStyle);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
