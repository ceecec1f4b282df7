/*
 * Draws the raised frame around a section's screen and holds back printing when the section's
 * record is none.
 */
#include "framework/section_frame_wnd.h"

#include <QPainter>
#include <qdrawutil.h>

#include "framework/group_record.h"

CSectionFrameWnd::CSectionFrameWnd(const ModuleSetup& setup, ScreenContext& context, QWidget* parent)
    : CModuleWnd(setup, context, parent) {
  // The margins keep the screen inside from covering the painted frame.
  setContentsMargins(kInset, kInset, kInset, kInset);
}

void CSectionFrameWnd::PrintPage(CPrintContext& context) {
  // An id of -1 marks no record chosen. A section with a null record() still prints.
  if (!record() || record()->id() != -1) CModuleWnd::PrintPage(context);
}

void CSectionFrameWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().button());
  qDrawWinPanel(&painter, rect(), palette(), false);
}
