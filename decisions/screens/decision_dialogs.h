#pragma once

#include <QDialog>
#include <memory>

#include "decisions/decision_chooser.h"
#include "decisions/decision_help.h"
#include "framework/record_name_dlg.h"
#include "framework/select_text_dlg.h"

class CVELMDoc;
class QPlainTextEdit;

// Dialog 262: a decision's name, "New Decision" offering "My Decision #n" or
// "Modify Decision" with the name it has.
class CDecisionNameDlg : public CRecordNameDlg {
  Q_OBJECT

 public:
  CDecisionNameDlg(bool modify, const QString& name, int number, QWidget* parent = nullptr);
};

// Dialog 265, "Select a Decision": every decision in list order.
class CSelectDecisionDlg : public CSelectRecordDlg {
  Q_OBJECT

 public:
  explicit CSelectDecisionDlg(std::vector<std::string> names, QWidget* parent = nullptr);
};

// The decision chooser's list over the plan's decisions, with its dialogs.
std::unique_ptr<velm::ChooserList> DecisionChooserList(CVELMDoc& doc);

// Where the help texts are read: the program's data folder, or a test's.
class HelpTexts {
 public:
  virtual ~HelpTexts() = default;
  virtual std::optional<std::string> Read(const std::string& fileName) = 0;
};

class FolderHelpTexts : public HelpTexts {
 public:
  // The folder "share/velm-wendrel" beside the program's own folder.
  FolderHelpTexts();
  explicit FolderHelpTexts(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Read(const std::string& fileName) override;

 private:
  std::string folder_;
};

// Dialogs 261 "Decision Maker Help" and 209 "Decision Making Model": a help
// text, read-only.
class CDecisionHelpDlg : public QDialog {
  Q_OBJECT

 public:
  CDecisionHelpDlg(const QString& title, const QString& text, QWidget* parent = nullptr);
  QPlainTextEdit* textEdit() const { return edit_; }

 private:
  QPlainTextEdit* edit_;
};

enum class DecisionHelp { MakerHelp, Model };

// Shows a help dialog; a file that cannot be read is reported with message
// 14 and the dialog shows nothing.
void ShowDecisionHelp(QWidget* parent, DecisionHelp which);
