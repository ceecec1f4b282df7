/*
 * Checks the edit control's conversion between stored and shown text, its font choice and its text
 * limit, along with a string insert helper. Text goes in through a setter or as key events sent
 * straight to the widget, and is read back either as the widget's plain text with LF or as window
 * text with CR LF.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "framework/velm_rich_edit_ctrl.h"

namespace {

TEST(RichEditTest, ShowsRichTextAsPlainAndGivesCrLfBack) {
  CVELMRichEditCtrl editor;
  editor.SetRichText("{\\rtf1\\ansi Hello\\par}");
  EXPECT_EQ(editor.toPlainText().trimmed(), "Hello");
  // The leading blank keeps this from being taken as rich text, so the braces and codes are shown
  // literally.
  editor.SetRichText(" {\\rtf1 stays}");
  EXPECT_EQ(editor.toPlainText(), " {\\rtf1 stays}");
  editor.SetRichText("one\r\ntwo");
  EXPECT_EQ(editor.toPlainText(), "one\ntwo");
  EXPECT_EQ(editor.WindowText(), "one\r\ntwo");
  // Asking for 5 yields 4 characters, counted in the CR LF form, so the cut can fall between CR
  // and LF.
  EXPECT_EQ(editor.GetText(5), "one\r");
}

TEST(RichEditTest, SizeOneChoosesTheLargeFont) {
  QFont normal("Sans");
  normal.setPixelSize(12);
  QFont large("Sans");
  large.setPixelSize(24);
  SetTextFonts(normal, large);
  CVELMRichEditCtrl editor;
  editor.SetTextFont(1);
  EXPECT_EQ(editor.font().pixelSize(), 24);
  for (const int size : {0, 2}) {
    editor.SetTextFont(size);
    EXPECT_EQ(editor.font().pixelSize(), 12);
  }
}

TEST(RichEditTest, InsertAtAppendsAndPrepends) {
  QString text = "middle";
  // An index equal to the length appends.
  CStringInsertAt(text, " end", static_cast<int>(text.size()));
  CStringInsertAt(text, "start ", 0);
  EXPECT_EQ(text, "start middle end");
}

TEST(RichEditTest, TypingStopsAtTheTextLimitButProgramTextIsNotCut) {
  CVELMRichEditCtrl editor;
  editor.setPlainText(QString(CVELMRichEditCtrl::kTextLimit + 10, 'a'));
  EXPECT_EQ(editor.toPlainText().size(), CVELMRichEditCtrl::kTextLimit + 10);
  // Setting the text leaves the cursor at the start, where a typed 'b' would not show up in the
  // endsWith check.
  editor.moveCursor(QTextCursor::End);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
  QApplication::sendEvent(&editor, &key);
  EXPECT_FALSE(editor.toPlainText().endsWith('b'));
}

TEST(RichEditTest, EnterAndTabStopAtTheTextLimitToo) {
  CVELMRichEditCtrl editor;
  // The stored text counts each line break as CR LF.
  editor.setPlainText(QString(CVELMRichEditCtrl::kTextLimit - 3, 'a') + "\n");
  // The window text now holds kTextLimit - 3 letters plus CR LF, which is kTextLimit - 1. One
  // place is left: too little for Enter, which needs two, but enough for one Tab.
  editor.moveCursor(QTextCursor::End);
  const auto press = [&](Qt::Key key, const char* text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &event);
  };
  press(Qt::Key_Return, "\r");
  EXPECT_EQ(editor.WindowText().size(), CVELMRichEditCtrl::kTextLimit - 1) << "no room for CR LF";
  press(Qt::Key_Tab, "\t");
  EXPECT_EQ(editor.WindowText().size(), CVELMRichEditCtrl::kTextLimit);
  press(Qt::Key_Tab, "\t");
  press(Qt::Key_Return, "\r");
  EXPECT_EQ(editor.WindowText().size(), CVELMRichEditCtrl::kTextLimit);
}

}  // namespace
