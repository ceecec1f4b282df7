#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <functional>

#include "framework/colors.h"

// The program's text editor: plain multi-line text; a stored text that
// begins with "{\rtf" is shown as its plain text. Texts go in and out with
// the model's CR LF line breaks.
class CVELMRichEditCtrl : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kTextLimit = 32000;

  explicit CVELMRichEditCtrl(QWidget* parent = nullptr);

  // 1 gives the large text font, anything else the normal one.
  void SetTextFont(int size);
  void SetRichText(const QString& text);
  // The text with CR LF breaks, at most max - 1 characters.
  QString GetText(int max) const;
  // The whole text with CR LF breaks.
  QString WindowText() const;
  // Inserts at the cursor as much of the text as the limit leaves room for.
  void InsertWithinLimit(const QString& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  // Hands the text over as losing the focus does. What that shows may put
  // the focus elsewhere (a screen shows a record and gives its editor the
  // focus); it goes back to where the click or key sent it, so the cursor
  // stands there and what is typed next goes there.
  void KeepFocusWhereItGoes(Qt::FocusReason reason, const std::function<void()>& handOver);

 private:
  int RoomLeft() const;
};

// Program-wide text settings: the normal and large text fonts that the view
// supplies at start, and the text colour.
void SetTextFonts(const QFont& normal, const QFont& large);
QFont NormalTextFont();
QFont LargeTextFont();
void SetTextColor(ColorRef color);
ColorRef GetTextColor();
// Edit > Text Settings' font dialog: keeps the chosen description; the two
// fonts are not made again.
void ChooseTextFont(QWidget* parent);
QFont ChosenTextFontDescription();

void CStringInsertAt(QString& destination, const QString& source, int index);

// The model's CR LF text as the editor shows it, and back.
QString ToEditorText(const QString& modelText);
QString ToModelText(const QString& editorText);
