#include "framework/section_frame_wnd.h"

#include <QPainter>
#include <qdrawutil.h>

CSectionFrameWnd::CSectionFrameWnd(int group, const std::vector<ScreenEntry>& screens,
                                   const SectionPrinting& section, ScreenContext& context, QWidget* parent)
    : CModuleWnd(group, screens, section, context, parent) {
  setContentsMargins(kInset, kInset, kInset, kInset);
}

void CSectionFrameWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().button());
  qDrawWinPanel(&painter, rect(), palette(), false);
}
