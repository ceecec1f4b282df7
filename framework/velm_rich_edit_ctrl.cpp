/*
 * Provides a plain text editor with a length limit, and the text fonts and colour shared by the
 * program. The editor holds LF line breaks while the model stores CR LF, so texts are converted on
 * the way in and out and lengths are counted as the model stores them. Typing, pasting and
 * dropping all check RoomLeft before they insert. Fonts are read from the shared settings when an
 * editor is made or SetTextFont is called, so a later change does not reach open editors by
 * itself.
 */
#include "framework/velm_rich_edit_ctrl.h"

#include <QApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>

#include "platform/rtf_to_plain.h"

namespace {

// Fonts kept as their descriptions (QFont::toString), empty for the
// application's font: a font is a Qt object, and this static outlives the
// application object.
struct TextSettings {
  // The descriptions hold the chosen fonts, and the two fields after them the fonts editors are
  // given. ChooseTextFont changes only the normal description; SetTextFonts sets all four.
  QString normalDescription;
  QString largeDescription;
  QString normal;
  QString large;
  ColorRef color = kPaletteBlack;
};

TextSettings& Settings() {
  static TextSettings settings;
  return settings;
}

QFont FontOf(const QString& description) {
  QFont font = QApplication::font();
  if (!description.isEmpty()) font.fromString(description);
  return font;
}

}  // namespace

CVELMRichEditCtrl::CVELMRichEditCtrl(QWidget* parent) : QPlainTextEdit(parent) {
  setFont(FontOf(Settings().normal));
}

// Size 1 picks the large font, any other value the normal one.
void CVELMRichEditCtrl::SetTextFont(int size) {
  setFont(FontOf(size == 1 ? Settings().large : Settings().normal));
  update();
}

void CVELMRichEditCtrl::SetRichText(const QString& text) {
  const std::string plain = velm::RtfToPlainText(text.toStdString());
  setPlainText(ToEditorText(QString::fromStdString(plain)));
}

QString CVELMRichEditCtrl::WindowText() const { return ToModelText(toPlainText()); }

// The maximum counts a closing null, as Windows text calls do: 10 gives at most 9 characters, and
// 0 gives none. A CR LF counts as two.
QString CVELMRichEditCtrl::GetText(int max) const { return WindowText().left(std::max(0, max - 1)); }

// On focus the editor takes typing again, up to the text limit.
void CVELMRichEditCtrl::focusInEvent(QFocusEvent* event) {
  setReadOnly(false);
  QPlainTextEdit::focusInEvent(event);
}

void CVELMRichEditCtrl::KeepFocusWhereItGoes(Qt::FocusReason reason, const std::function<void()>& handOver) {
  // Guarded by QPointer, since handing over may delete the widget that has the focus.
  const QPointer<QWidget> destination = QApplication::focusWidget();
  handOver();
  if (!destination || QApplication::focusWidget() == destination) return;
  // A hidden or disabled widget could not take the focus usefully, so the focus then stays where
  // the hand-over left it.
  if (destination->isVisible() && destination->isEnabled()) destination->setFocus(reason);
}

namespace {

// Length as the model stores the text: each line break is CR LF.
int ModelLength(const QString& editorText) {
  // "ab", a break and "cd" are 5 characters in the editor and 6 in the model. Paragraph separators
  // count too, because a cursor's selectedText uses them for breaks.
  return static_cast<int>(editorText.size() + editorText.count(QLatin1Char('\n')) +
                          editorText.count(QChar::ParagraphSeparator));
}

// What a key adds to the stored text, in characters; 0 for keys that type nothing.
int TypedLength(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  // Enter is stored as CR LF, hence 2, though the event's own text is one character.
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 2;
  if (event.key() == Qt::Key_Tab || text.at(0).isPrint()) return static_cast<int>(text.size());
  // Backspace and control combinations carry unprintable text; counting them as 0 keeps them
  // working in a full editor.
  return 0;
}

}  // namespace

int CVELMRichEditCtrl::RoomLeft() const {
  // The selection is added back because typing or pasting replaces it: with 10 characters free and
  // "a", a break and "b" selected, 14 are available.
  return kTextLimit - ModelLength(toPlainText()) + ModelLength(textCursor().selectedText());
}

void CVELMRichEditCtrl::keyPressEvent(QKeyEvent* event) {
  const int typed = TypedLength(*event);
  if (typed > 0 && RoomLeft() < typed) return;
  QPlainTextEdit::keyPressEvent(event);
}

void CVELMRichEditCtrl::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) InsertWithinLimit(source->text());
}

// Held at 0 or more, since QString::left takes a negative count as the whole text.
void CVELMRichEditCtrl::InsertWithinLimit(const QString& text) { insertPlainText(text.left(std::max(0, RoomLeft()))); }

void SetTextFonts(const QFont& normal, const QFont& large) {
  TextSettings& settings = Settings();
  settings.normalDescription = normal.toString();
  settings.largeDescription = large.toString();
  settings.normal = settings.normalDescription;
  settings.large = settings.largeDescription;
}

QFont NormalTextFont() { return FontOf(Settings().normal); }
QFont LargeTextFont() { return FontOf(Settings().large); }
void SetTextColor(ColorRef color) { Settings().color = color; }
ColorRef GetTextColor() { return Settings().color; }
QFont ChosenTextFontDescription() { return FontOf(Settings().normalDescription); }

void ChooseTextFont(QWidget* parent) {
  bool accepted = false;
  const QFont chosen = QFontDialog::getFont(&accepted, ChosenTextFontDescription(), parent);
  // Cancelling leaves the earlier choice as it was.
  if (accepted) Settings().normalDescription = chosen.toString();
}

void CStringInsertAt(QString& destination, const QString& source, int index) {
  destination.insert(index, source);
}

QString ToEditorText(const QString& modelText) {
  QString text = modelText;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Expects LF breaks, as toPlainText gives them; a CR LF passed in would gain a second CR.
QString ToModelText(const QString& editorText) {
  QString text = editorText;
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text;
}
