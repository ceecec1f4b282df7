#pragma once

#include <QLabel>
#include <optional>

#include "core/velm_doc.h"
#include "framework/statement_pane.h"
#include "planners/screens/planner_screen.h"

class CJournalRichEdit;
class CKeywordsEdit;

// The notes of the shown day's entry. Showing a day makes its entry and
// puts its text in the editor, which gets the focus; the text goes back
// when the editor loses the focus and when the address leaves the day.
class CJournalEntryPane : public CStatementPane {
  Q_OBJECT

 public:
  CJournalEntryPane(ScreenContext& context, QWidget* parent);

  bool Create(QWidget* parent);
  void SetView(int group, int screen, velm::Time date);
  CJournalRichEdit* journalEditor() const;
  void OnPlanReplaced() override;
  // The memos of the command's category appended to the shown day's entry.
  void ImportPalmMemos(int command);

 protected:
  void StoreText(const std::string& text) override;
  CStatementEdit* NewEditor() override;

 private:
  void LeaveDay();

  // The day shown, while page 502 shows it.
  std::optional<velm::Time> day_;
};

// Page 502: the date navigator, the entry's notes and, under them, its
// keywords. Typed keywords go to the entry when their edit loses the focus,
// also while the notes are empty.
class CJournalEntryPage : public CPlannerScreen, public PlanRecordHolder {
  Q_OBJECT

 public:
  static constexpr int kPrintMarker = 17;

  CJournalEntryPage(ScreenContext& context, QWidget* parent);
  ~CJournalEntryPage() override;

  void SetView(int group, int screen, velm::Time date) override;
  std::vector<PrintSection> PrintedSections() override;

  void PlanReplaced() override;
  void HandOverTypedText() override;

  CJournalEntryPane* pane() const { return pane_; }
  CKeywordsEdit* keywordsEdit() const { return keywords_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void StoreKeywords();
  void ShowKeywords();
  void AddToKeywords(const QString& words);

  CVELMDoc& doc_;
  CJournalEntryPane* pane_;
  QLabel* label_;
  CKeywordsEdit* keywords_;
  // The day last shown; typed keywords still go there after the page is left.
  std::optional<velm::Time> day_;
};
