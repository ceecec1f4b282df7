// Every dialog and message box stands over the window it blocks: made
// without a parent it belongs to the main window, or to the dialog open
// when it opens, so no window manager can put it behind them.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "categories/screens/area_name_dlg.h"
#include "categories/screens/area_type_dlg.h"
#include "categories/screens/company_area_dlg.h"
#include "decisions/screens/decision_dialogs.h"
#include "framework/by_when_dlg.h"
#include "framework/duration_dlg.h"
#include "framework/outcome_dlg.h"
#include "framework/year_dlg.h"
#include "opportunity/screens/opportunity_dialogs.h"
#include "planners/screens/schedule_event_dlg.h"
#include "platform/qt/qt_ui.h"
#include "projects/screens/project_dlg.h"
#include "shell/palm_user_dlg.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/screen_fixture.h"

namespace velm::test {
namespace {

class DialogWindows : public ScreenTest {
 protected:
  // The window a shown dialog stands over.
  static QWindow* OwnerOf(QWidget& dialog) {
    dialog.show();
    QApplication::processEvents();
    return dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
  }

  // The window the message box that `ask` shows stands over; it is closed.
  static QWindow* MessageOwner(const std::function<void()>& ask) {
    QWindow* owner = nullptr;
    QTimer::singleShot(0, [&owner] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return ADD_FAILURE() << "no message box";
      owner = box->windowHandle()->transientParent();
      box->done(QMessageBox::Ok);
    });
    ask();
    return owner;
  }

  QtUi qtUi_;
  Ui& messages_ = qtUi_;
};

TEST_F(DialogWindows, DialogsMadeWithoutAParentStandOverTheMainWindow) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
  } dialogs[] = {
      {"duration", [] { return std::make_unique<CDurationDlg>(); }},
      {"by when", [] { return std::make_unique<CByWhenDlg>(); }},
      {"year", [] { return std::make_unique<CYearDlg>(); }},
      {"outcome", [] { return std::make_unique<COutcomeDlg>(); }},
      {"schedule an event", [] { return std::make_unique<CScheduleEventDlg>(); }},
      {"decision name", [] { return std::make_unique<CDecisionNameDlg>(false, QString(), 1); }},
      {"assessment name", [] { return std::make_unique<CAssessmentNameDlg>(false, QString(), 1); }},
      {"area name", [] { return std::make_unique<CAreaNameDlg>("My Area of Management #1", false); }},
      {"area type", [] { return std::make_unique<CAreaTypeDlg>("Sales"); }},
      {"company area",
       [this] {
         return std::make_unique<CCompanyAreaDlg>(velm::CompanyAreaForm::ForNew(doc_.GetAreaList(), 1), profile_);
       }},
      {"project", [this] { return std::make_unique<CProjectDlg>(doc_, velm::ProjectSettings{}); }},
      {"palm user", [] { return std::make_unique<CPalmUserDlg>(std::string()); }},
  };
  for (const auto& d : dialogs) {
    const std::unique_ptr<QDialog> dialog = d.make();
    EXPECT_EQ(dialog->parentWidget(), &frame_) << d.name;
    EXPECT_EQ(OwnerOf(*dialog), frame_.windowHandle()) << d.name;
  }
}

// A dialog opened from a dialog, and a message shown over one, stand over
// that dialog: over the main window they would hide behind the dialog.
TEST_F(DialogWindows, WhatOpensOverAModalDialogStandsOverIt) {
  EXPECT_EQ(MessageOwner([this] { messages_.Message("Please enter a number between 0 and 10."); }), frame_.windowHandle());
  QWindow* nested = nullptr;
  QWindow* message = nullptr;
  QWindow* outer = nullptr;
  WhenOpen<CDurationDlg>([&](CDurationDlg& duration) {
    outer = duration.windowHandle();
    CYearDlg year;
    nested = OwnerOf(year);
    year.hide();
    message = MessageOwner([this] { messages_.Message("Please enter a number between 0 and 10."); });
    duration.reject();
  });
  CDurationDlg duration;
  EXPECT_EQ(duration.DoModal(), QDialog::Rejected);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(nested, outer);
  EXPECT_EQ(message, outer);
}

}  // namespace
}  // namespace velm::test
