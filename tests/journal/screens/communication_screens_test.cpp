// The communication plan as a user drives it: the A to Z form, list and
// notes, the log and the commitments with the By When dialog, the bar's
// page buttons, the banner's contact box and both printed kinds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/day_plan.h"
#include "framework/cell_grid.h"
#include "framework/picture_button.h"
#include "journal/a_to_z_lists.h"
#include "journal/communication_lists.h"
#include "journal/screens/a_to_z_screen.h"
#include "journal/screens/communication_bars.h"
#include "journal/screens/communication_log_screen.h"
#include "journal/screens/contact_form.h"
#include "palm/address_book.h"
#include "tests/core/scripted_planner_dialogs.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/typing.h"

namespace velm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives the real screens of the document inside a frame, on March 14, 1999. The accessors look up
// their widget or grid by name at each call, so a test holds no pointer across a change of page
// unless it chooses to.
class Communication : public ScreenTest {
 protected:
  Communication() : ScreenTest(1999, 3, 14, 9) {
    // Qt reports a focus widget only within the active window, and these tests check the focus and
    // leave fields with Tab.
    QApplication::setActiveWindow(&frame_);
    // Log entries take their stamp from this time, which is why the tests expect 09:05 AM.
    now_ = MakeLocalTime(1999, 3, 14, 9, 5);
  }

  CAtoZScreen& aToZ() { return Find<CAtoZScreen>("aToZScreen"); }
  CCommunicationBanner& banner() { return Find<CCommunicationBanner>("banner6"); }
  CCommunicationHeaderBar& bar() { return Find<CCommunicationHeaderBar>("bar6"); }
  GridDriver List() { return Grid("contactListPane"); }
  GridDriver Notes() { return Grid("contactNotesPane"); }
  GridDriver Log() { return Grid("communicationLogPane"); }
  GridDriver Commitments() { return Grid("commitmentsPane"); }
  // The cast holds for the one-line fields. The address is a QPlainTextEdit, so the test that
  // needs it makes its own cast.
  QLineEdit& Field(ContactText which) { return *static_cast<QLineEdit*>(aToZ().form()->field(which)); }
  CContactList& contacts() { return doc_.GetContactList(); }

  // Types into a form field and leaves it with Tab, as a user does.
  void TypeField(ContactText which, const QString& text) {
    // Typing changes just the widget; leaving the field is what hands the text to the contact.
    // Running the events lets posted updates finish before a test looks.
    TypeOver(Field(which), text);
    PressKey(Field(which), Qt::Key_Tab);
    QApplication::processEvents();
  }
  // The contact goes straight into the list, without the screens being told, so the tests call
  // this before they open a page. Sorting may change its index, but the returned reference stays
  // good.
  CContact& AddContact(const std::string& last, const std::string& first) {
    CContact& contact = *contacts().NewContact();
    contact.Text(ContactText::LastName) = last;
    contact.Text(ContactText::FirstName) = first;
    contacts().Sort();
    return contact;
  }
  // The list's rows as "* | last | first".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    GridDriver list = List();
    // Stops one row short, because the last row is the one for a new contact.
    for (int i = 0; i + 1 < list.Items(0, ContactRows::kLast); ++i) {
      rows.push_back(list.Text(0, ContactRows::kHasCommitments, i) + " | " + list.Text(0, ContactRows::kLast, i) +
                     " | " + list.Text(0, ContactRows::kFirst, i));
    }
    return rows;
  }
  bool RowSelected(int i) { return List().cells().IsSelected(0, 0, i); }
  // Unlike Rows, this includes the adding row, which reads "(none)" at the end.
  std::vector<std::string> Lines(GridDriver grid, int column) {
    std::vector<std::string> lines;
    for (int i = 0; i < grid.Items(0, column); ++i) lines.push_back(grid.Text(0, column, i));
    return lines;
  }
  bool IsFollowUp(Time day, std::int32_t id) {
    // False both for a day without a plan and for a plan without the id. The cast makes
    // followUps() callable on the const day plan that FindDay returns; nothing is changed.
    const CDayPlan* plan = doc_.GetDayPlanList().FindDay(day);
    if (!plan) return false;
    const auto& followUps = const_cast<CDayPlan*>(plan)->followUps();
    return std::find(followUps.begin(), followUps.end(), id) != followUps.end();
  }

  ScriptedPlannerDialogs byWhen_;
  // Puts the scripted dialog in place for the life of the fixture. It refers to byWhen_, which
  // must therefore be declared before it.
  ScopedScreenService<ByWhenDialog> byWhenScope_{byWhen_};
  const Time march14_ = MakeLocalTime(1999, 3, 14);
  const Time march20_ = MakeLocalTime(1999, 3, 20);
  const Time march22_ = MakeLocalTime(1999, 3, 22);
};

TEST_F(Communication, AContactTypedIntoTheFormIsSortedInRenamedAndRemovedWhenEmptied) {
  RunCommand(command::kGoAToZ);
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kCommunication, screen::kAToZ, march14_}));
  EXPECT_EQ(List().Items(0, ContactRows::kLast), 1) << "only the new-contact row";
  EXPECT_EQ(QApplication::focusWidget(), &Field(ContactText::LastName));

  TypeField(ContactText::LastName, "Doe");
  EXPECT_THAT(Rows(), ElementsAre(" | Doe | "));
  EXPECT_TRUE(RowSelected(0));
  // Tab has to move on to the first name even though storing the last name created the contact and
  // rebuilt the list.
  EXPECT_EQ(QApplication::focusWidget(), aToZ().form()->field(ContactText::FirstName));

  // With Doe in row 0, row 1 is the one for a new contact.
  List().Click(0, ContactRows::kLast, 1);
  EXPECT_EQ(Field(ContactText::LastName).text(), "") << "the new-contact row shows an empty form";
  // Adams is typed in row 1 but sorts ahead of Doe, so the selection must follow to row 0;
  // otherwise the first name typed next would go to Doe.
  TypeField(ContactText::LastName, "Adams");
  TypeField(ContactText::FirstName, "Al");
  EXPECT_THAT(Rows(), ElementsAre(" | Adams | Al", " | Doe | "));
  EXPECT_TRUE(RowSelected(0));

  // The rename moves the contact from row 0 to row 1, behind Doe.
  TypeField(ContactText::LastName, "Young");
  EXPECT_THAT(Rows(), ElementsAre(" | Doe | ", " | Young | Al"));
  EXPECT_TRUE(RowSelected(1)) << "the renamed contact stays selected";
  EXPECT_EQ(contacts().GetCurrentIndex(), 1);

  // An empty last name sorts before any other, so the contact moves back to row 0.
  TypeField(ContactText::LastName, "");
  EXPECT_THAT(Rows(), ElementsAre(" |  | Al", " | Doe | ")) << "the first name is still there";
  EXPECT_TRUE(RowSelected(0));
  // Now nothing is left in the contact, so leaving the field removes it. Index 1 then equals the
  // count again.
  TypeField(ContactText::FirstName, "");
  EXPECT_THAT(Rows(), ElementsAre(" | Doe | "));
  EXPECT_EQ(contacts().GetCurrentIndex(), 1) << "the new-contact state";
  EXPECT_TRUE(RowSelected(1));

  // The choice is queued before the right click, since the menu opens and is answered within that
  // click.
  menus_.Choose("Delete");
  // The new-contact row is selected, yet the menu works on the row that was clicked, so Doe goes.
  List().RightClick(0, ContactRows::kLast, 0);
  ASSERT_FALSE(menus_.shown.empty());
  EXPECT_EQ(menus_.last().items.size(), 1u) << "without a Palm user only Delete";
  EXPECT_EQ(contacts().GetCount(), 0);
  EXPECT_EQ(List().Items(0, ContactRows::kLast), 1);
}

// Both ways with one address-book category, twice: the second run finds
// every name on both sides, the nameless record too. The categories are
// read each time the menu opens.
TEST_F(Communication, TheListSynchronisesWithAnAddressBookCategoryBothWays) {
  WritePalmUser({}, {});
  // Two of the three records are in category 1, "Business"; the third, in category 0, must not
  // come along when Business is synchronised.
  folder_.Write("Palm/Ann/address/address.dat",
                palm::AddressFile({{1, "Business", "Bus"}}, {palm::Person("Smith", "Ann", 1), palm::Person("", "Nameless", 1),
                                                             palm::Person("Other", "Olga", 0)}));
  // Ann Smith is on both sides and must not be doubled. Bob Jones is here alone and has to be sent
  // out.
  AddContact("Smith", "Ann");
  CContact& jones = AddContact("Jones", "Bob");
  // The address is one text here but separate fields in the address book, so the export has to
  // pick "Springfield" out of the second line as the city.
  jones.Text(ContactText::Address) = "1 Main St\r\nSpringfield,IL 62701 USA";
  *jones.AddNote() = "Met at the fair";
  RunCommand(command::kGoAToZ);
  const std::string sync = "Sync Address Book with Palm III(TM) Organizer Category";

  menus_.Choose("Business");
  List().RightClick(0, ContactRows::kLast, 0);
  EXPECT_EQ(MenuLines(menus_.last().items), (std::vector<std::string>{"Delete", "-", sync, "  Unfiled", "  Business"}));
  // The nameless record has come in and sorts first by its empty last name. Olga, from the other
  // category, has not.
  EXPECT_THAT(Rows(), ElementsAre(" |  | Nameless", " | Jones | Bob", " | Smith | Ann"));
  EXPECT_EQ(ui_.messageTexts(), std::vector<std::string>{"Synchronization Complete."});
  // The file is read again from disk. Jones is appended after the three records that were there,
  // so he is at index 3, in the chosen category.
  const auto records = ::velm::palm::CPalmAddressFile::Load(folder_.Path("Palm/Ann/address/address.dat")).Records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[3].lastName, "Jones");
  EXPECT_EQ(records[3].category, 1);
  EXPECT_EQ(records[3].city, "Springfield");
  EXPECT_EQ(records[3].note, "\r\n\r\nMet at the fair\r\n\r\n");

  // The bytes are kept so that the second run can be compared with the first exactly.
  const auto synchronised = folder_.Read("Palm/Ann/address/address.dat");
  menus_.Choose("Business");
  List().RightClick(0, ContactRows::kLast, 1);
  EXPECT_EQ(Rows().size(), 3u) << "the second run imports nothing";
  EXPECT_EQ(folder_.Read("Palm/Ann/address/address.dat"), synchronised) << "and appends nothing";
  // The second run ends with its message too, although it had nothing to do.
  EXPECT_EQ(ui_.messageTexts().size(), 2u);

  folder_.Write("Palm/Ann/address/address.dat", palm::AddressFile({{1, "Business", "Bus"}, {2, "Family", "Fam"}}, {}));
  List().RightClick(0, ContactRows::kLast, 1);
  EXPECT_EQ(MenuLines(menus_.last().items).back(), "  Family");
}

TEST_F(Communication, TheAddressKeepsTheLineEndsOfThePlanFile) {
  AddContact("Adams", "Ann").Text(ContactText::Address) = "1 Main Street\r\nPort Wendrel";
  // The form shows the current contact, so it has to be chosen before the page opens.
  contacts().SetCurrent(0);
  RunCommand(command::kGoAToZ);
  // The text widget separates lines with a bare line feed while the contact holds CR LF, so the
  // text is converted on its way in and on its way out.
  auto& address = *static_cast<QPlainTextEdit*>(aToZ().form()->field(ContactText::Address));
  EXPECT_EQ(address.toPlainText(), "1 Main Street\nPort Wendrel");
  address.setFocus();
  // Leaving the field without typing must not turn the stored CR LF into the widget's line feeds.
  PressKey(address, Qt::Key_Tab);
  EXPECT_EQ(contacts().GetAt(0)->Text(ContactText::Address), "1 Main Street\r\nPort Wendrel");
  address.setFocus();
  address.setPlainText("Flat 2\n1 Main Street");
  PressKey(address, Qt::Key_Tab);
  EXPECT_EQ(contacts().GetAt(0)->Text(ContactText::Address), "Flat 2\r\n1 Main Street");
}

TEST_F(Communication, NotesMakeAContactAndLeaveItWithTheirText) {
  RunCommand(command::kGoAToZ);
  Notes().Type(0, ContactNotes::kNote, 0, "Met at the fair");
  ASSERT_EQ(contacts().GetCount(), 1) << "a note in the new-contact state makes a contact";
  EXPECT_THAT(Rows(), ElementsAre(" |  | "));
  // Row 1 is the adding row now that the first note stands in row 0.
  Notes().Type(0, ContactNotes::kNote, 1, "Likes sailing");
  EXPECT_THAT(Lines(Notes(), ContactNotes::kNote), ElementsAre("Met at the fair", "Likes sailing", "(none)"));
  // Emptying a note removes it and the next one moves up, so the same call made twice removes both
  // notes.
  Notes().Type(0, ContactNotes::kNote, 0, "");
  Notes().Type(0, ContactNotes::kNote, 0, "");
  EXPECT_EQ(contacts().GetCount(), 0) << "a contact with nothing left goes";
  EXPECT_THAT(Lines(Notes(), ContactNotes::kNote), ElementsAre("(none)"));
}

TEST_F(Communication, TextStillBeingTypedGoesToTheContactItWasTypedFor) {
  AddContact("Adams", "Ann");
  AddContact("Baker", "Bob");
  contacts().SetCurrent(0);
  RunCommand(command::kGoAToZ);
  Notes().Click(0, ContactNotes::kNote, 0);
  ASSERT_NE(Notes().cells().openEditor(), nullptr);
  // The text is set but the editor stays open, so at this point the note has not been stored.
  Notes().cells().openEditor()->setPlainText("Owes me lunch");
  // The key is typed without a Tab, so this text too is still waiting when another contact is
  // clicked.
  TypeOver(Field(ContactText::Key), "Work");
  // The click makes Baker current. Both waiting texts must be stored before that, or they would
  // land in Baker.
  List().Click(0, ContactRows::kLast, 1);
  EXPECT_EQ(contacts().GetAt(0)->Text(ContactText::Key), "Work");
  ASSERT_EQ(contacts().GetAt(0)->GetNoteCount(), 1);
  EXPECT_EQ(*contacts().GetAt(0)->GetNote(0), "Owes me lunch");
  EXPECT_EQ(contacts().GetAt(1)->GetNoteCount(), 0);

  // Baker is current now, and again no Tab follows: the save itself has to fetch the text from the
  // field.
  TypeOver(Field(ContactText::Key), "Golf");
  const std::string path = folder_.Path("plan.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path)) << "a save while the key has the focus";
  // A second document reads the file back, so the check sees what was written and not what the
  // first one has in memory.
  CVELMDoc saved{ui_, profile_};
  ASSERT_TRUE(saved.OnOpenDocument(path));
  EXPECT_EQ(saved.GetContactList().GetAt(1)->Text(ContactText::Key), "Golf");
}

TEST_F(Communication, TheListTheBarAndTheBannerBoxChooseTheContactShown) {
  CContact& ann = AddContact("Adams", "Ann");
  // Each contact gets a log entry of its own, so the log rows later tell whose log is shown.
  ann.NewLogEntry()->item = "Lunch";
  AddContact("Baker", "Bob").NewLogEntry()->item = "Golf";
  PlanCommitments planner(&doc_.plan(), byWhen_);
  // The commitment has no date and its action no text; being there is enough for the star in the
  // list.
  ann.AddCommitment(false, planner);
  contacts().SetCurrent(0);
  RunCommand(command::kGoAToZ);
  EXPECT_THAT(Rows(), ElementsAre("* | Adams | Ann", " | Baker | Bob"));
  EXPECT_FALSE(banner().contactBox()->isVisible());

  List().Click(0, ContactRows::kFirst, 1);
  EXPECT_EQ(Field(ContactText::LastName).text(), "Baker");
  SaveScreenshot(frame_, "a-to-z");
  List().DoubleClick(0, ContactRows::kFirst, 1);
  // Lets the change of page that follows the double click take place before the test looks at what
  // is shown.
  QApplication::processEvents();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kCommunication, screen::kCommunicationLog, march14_}));
  EXPECT_THAT(Lines(Log(), CommunicationLogRows::kItem), ElementsAre("Golf", "(none)"));

  QComboBox& box = *banner().contactBox();
  EXPECT_TRUE(box.isVisible());
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(0), "Adams, Ann");
  // The box already stands on Baker, the contact whose row was clicked twice.
  EXPECT_EQ(box.currentIndex(), 1);
  box.setCurrentIndex(0);
  // Setting the index from code does not send activated, which Qt keeps for a choice made by the
  // user, so the test sends it itself.
  emit box.activated(0);
  QApplication::processEvents();
  EXPECT_EQ(contacts().GetCurrentIndex(), 0);
  EXPECT_THAT(Lines(Log(), CommunicationLogRows::kItem), ElementsAre("Lunch", "(none)"));
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_TRUE(bar().StepButton(command::kCommunicationLogPage)->highlight());

  bar().StepButton(command::kAToZPage)->click();
  QApplication::processEvents();
  EXPECT_EQ(view_.Shown(), (ScreenAddress{group::kCommunication, screen::kAToZ, march14_}));
  // The form follows the contact chosen in the box on the other page, because both use the list's
  // current index.
  EXPECT_EQ(Field(ContactText::LastName).text(), "Adams");
  EXPECT_FALSE(banner().contactBox()->isVisible());
}

TEST_F(Communication, TheBannerBoxIsEmptyAndDisabledWithoutContacts) {
  RunCommand(command::kGoCommunicationLog);
  EXPECT_FALSE(banner().contactBox()->isEnabled());
  EXPECT_EQ(banner().contactBox()->count(), 0);
  EXPECT_EQ(Log().Items(0, CommunicationLogRows::kItem), 0) << "no contact: no rows, not even the adding one";
  // A click where a row would be must not create a contact; on the A to Z page, typing a note
  // without one does.
  Log().Click(0, CommunicationLogRows::kItem, 0);
  EXPECT_EQ(contacts().GetCount(), 0);
}

TEST_F(Communication, LogEntriesAreStampedRestampedAndRemoved) {
  AddContact("Adams", "Ann");
  contacts().SetCurrent(0);
  RunCommand(command::kGoCommunicationLog);
  EXPECT_EQ(Log().Items(0, CommunicationLogRows::kItem), 1);

  // Row 0 is the adding row, so typing there creates the entry and stamps it with the time set by
  // the fixture.
  Log().Type(0, CommunicationLogRows::kItem, 0, "Called about the report");
  ASSERT_EQ(contacts().GetAt(0)->GetLogCount(), 1);
  EXPECT_EQ(Log().Text(0, CommunicationLogRows::kTime, 0), "09:05 AM\n03/14/99");
  EXPECT_EQ(Log().Color(0, CommunicationLogRows::kOutcome, 0), kPalettePaleYellow);
  Log().Type(0, CommunicationLogRows::kOutcome, 0, "Figures first");
  EXPECT_EQ(contacts().GetAt(0)->GetLogEntry(0)->outcome, "Figures first");

  now_ = MakeLocalTime(1999, 3, 16, 14, 30);
  // A click on the time cell stamps the entry anew with the current time, 14:30, shown as 02:30
  // PM.
  Log().Click(0, CommunicationLogRows::kTime, 0);
  EXPECT_EQ(Log().Text(0, CommunicationLogRows::kTime, 0), "02:30 PM\n03/16/99");

  // An entry goes only when its texts are all empty; its time stamp does not keep it.
  Log().Type(0, CommunicationLogRows::kItem, 0, "");
  EXPECT_EQ(contacts().GetAt(0)->GetLogCount(), 1) << "the outcome is still there";
  Log().Type(0, CommunicationLogRows::kOutcome, 0, "");
  EXPECT_EQ(contacts().GetAt(0)->GetLogCount(), 0);
  EXPECT_EQ(Log().Items(0, CommunicationLogRows::kItem), 1);
  EXPECT_EQ(contacts().GetCount(), 1) << "log edits never remove the contact";
}

TEST_F(Communication, CommitmentsAreAddedDatedThroughTheDialogClearedAndShownDone) {
  AddContact("Adams", "Ann");
  contacts().SetCurrent(0);
  RunCommand(command::kGoCommunicationLog);
  Commitments().Type(0, ContactCommitments::kMine, 0, "Send the draft");
  // Each new commitment is typed in the adding row, which moves down by one every time.
  Commitments().Type(0, ContactCommitments::kMine, 1, "Book the room");
  Commitments().Type(0, ContactCommitments::kTheirs, 0, "Read the draft");
  EXPECT_THAT(Lines(Commitments(), ContactCommitments::kMine),
              ElementsAre("Send the draft", "Book the room", "(none)"));
  EXPECT_THAT(Lines(Commitments(), ContactCommitments::kTheirs), ElementsAre("Read the draft", "(none)"));
  const CContact& ann = *contacts().GetAt(0);
  // The id is kept here because the commitment is removed further down, while its action must
  // still be found afterwards.
  const std::int32_t draft = *ann.GetCommitment(0, true);

  // The scripted dialog gives one date for each time it is asked: the first click gets March 20,
  // the second March 22.
  byWhen_.dates = {march20_, march22_};
  Commitments().Click(0, ContactCommitments::kMineByWhen, 0);
  EXPECT_EQ(Commitments().Text(0, ContactCommitments::kMineByWhen, 0), "03/20/99");
  EXPECT_TRUE(IsFollowUp(march20_, draft)) << "the day plan gains the follow-up";
  // Dating it again has to take the follow-up off the old day as well as put it on the new one.
  Commitments().Click(0, ContactCommitments::kMineByWhen, 0);
  EXPECT_FALSE(IsFollowUp(march20_, draft));
  EXPECT_TRUE(IsFollowUp(march22_, draft));

  // Row 1 of their side is the adding row. No commitment stands there to be dated, so a message
  // appears.
  Commitments().Click(0, ContactCommitments::kTheirsByWhen, 1);
  EXPECT_THAT(ui_.messageTexts(), ElementsAre("You must enter a commitment first."));

  // Emptying the text removes the commitment from the contact, and "Book the room" moves up to row
  // 0.
  Commitments().Type(0, ContactCommitments::kMine, 0, "");
  EXPECT_THAT(Lines(Commitments(), ContactCommitments::kMine), ElementsAre("Book the room", "(none)"));
  EXPECT_FALSE(IsFollowUp(march22_, draft)) << "the follow-up went with the commitment";
  EXPECT_NE(doc_.GetActionStore().FindById(draft), nullptr) << "the action stays";

  // Marks their commitment as done straight in the store, as another page of the planner might.
  doc_.GetActionStore().FindById(*ann.GetCommitment(0, false))->done = true;
  // The open page was not told of the change, so it is shown again before its colours are checked.
  RunCommand(command::kGoCommunicationLog);
  EXPECT_EQ(Commitments().Color(0, ContactCommitments::kTheirs, 0), kButtonFace);
  EXPECT_FALSE(Commitments().Enabled(0, ContactCommitments::kTheirsByWhen, 0));
  Commitments().Click(0, ContactCommitments::kTheirs, 0);
  EXPECT_EQ(Commitments().cells().openEditor(), nullptr) << "a done commitment is read-only";
  // Being done counts for one commitment alone; mine stays white and open to edits.
  EXPECT_EQ(Commitments().Color(0, ContactCommitments::kMine, 0), kPaletteWhite);
}

TEST_F(Communication, AddressPhonePrintsFourContactsAPage) {
  // Nine contacts at four a page give 4 + 4 + 1: Adams to Dunn, Evans to Hill, and Irwin alone on
  // the third.
  const char* lasts[] = {"Adams", "Baker", "Clark", "Dunn", "Evans", "Fox", "Gray", "Hill", "Irwin"};
  for (const char* last : lasts) AddContact(last, "Pat").Text(ContactText::OfficePhone) = "555-01";
  contacts().GetAt(0)->Text(ContactText::Address) = "1 Main Street";
  contacts().GetAt(0)->Text(ContactText::Email) = "pat@adams.example";
  RunCommand(command::kGoAToZ);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[0], HasSubstr("NAME: Pat Adams"));
  EXPECT_THAT(pages[0], HasSubstr("1 Main Street"));
  EXPECT_THAT(pages[0], HasSubstr("E-MAIL: pat@adams.example"));
  EXPECT_THAT(pages[0], HasSubstr("NAME: Pat Dunn"));
  EXPECT_THAT(pages[0], Not(HasSubstr("Evans")));
  // The labels are expected even for fields that hold nothing here, such as the fax and the
  // children.
  for (const char* band : {"ADDRESS:", "INFO:", "KEY:", "SEC./ASST:", "BD:", "SPOUSE:", "CHILDREN:", "OFF. PHONE:",
                           "HM. PHONE:", "FAX:", "CELL:"}) {
    EXPECT_THAT(pages[0], HasSubstr(band));
  }
  EXPECT_THAT(pages[1], HasSubstr("NAME: Pat Evans"));
  EXPECT_THAT(pages[2], HasSubstr("NAME: Pat Irwin"));
  EXPECT_THAT(pages[2], Not(HasSubstr("Hill")));
  EXPECT_THAT(pages[0], HasSubstr("DDRESS/PHONE")) << "the page header";
}

TEST_F(Communication, TheLogPrintsTheContactsLogAndCommitmentsUnderItsName) {
  CContact& ann = AddContact("Adams", "Ann");
  ann.NewLogEntry()->item = "Quarterly report";
  PlanCommitments planner(&doc_.plan(), byWhen_);
  // AddCommitment returns the id of a new action, whose text is then set in the store. The contact
  // itself never holds the text.
  doc_.GetActionStore().FindById(*ann.AddCommitment(true, planner))->text = "Send the draft";
  doc_.GetActionStore().FindById(*ann.AddCommitment(false, planner))->text = "Read it";
  contacts().SetCurrent(0);
  RunCommand(command::kGoCommunicationLog);
  SaveScreenshot(frame_, "communication-log");
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0], HasSubstr("COMMUNICATION LOG"));
  // The heading shows the last name first and in capitals, unlike the "Pat Adams" order of the
  // address pages.
  EXPECT_THAT(pages[0], HasSubstr("ADAMS, ANN"));
  EXPECT_THAT(pages[0], HasSubstr("Quarterly report"));
  // Time and date are looked for separately, because they wrap onto different lines in the printed
  // column.
  EXPECT_THAT(pages[0], HasSubstr("09:05"));
  EXPECT_THAT(pages[0], HasSubstr("03/14/99")) << "the narrow printed time column wraps: the row makes room";
  EXPECT_THAT(pages[0], HasSubstr("Send the draft"));
  EXPECT_THAT(pages[0], HasSubstr("Read it"));
}

TEST_F(Communication, WithoutAContactTheLogPrintsAPageHoldingOnlyTheFooter) {
  RunCommand(command::kGoCommunicationLog);
  // Makes sure that the page really is printed without a current contact; otherwise the checks
  // below would test something else.
  ASSERT_EQ(contacts().GetCurrent(false), nullptr);
  const std::vector<std::string> pages = PrintToPdf(command::kPrintScreen);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0], HasSubstr("planning forms")) << "the footer";
  // Neither the heading nor the column titles of the two grids may appear when there is no contact
  // to print them for.
  for (const char* absent : {"COMMUNICATION LOG", "TIME", "MY COMMITMENTS"}) {
    EXPECT_THAT(pages[0], Not(HasSubstr(absent)));
  }
}

TEST_F(Communication, AReplacedPlanLeavesNothingOfTheOldOneOnTheScreens) {
  AddContact("Smith", "Ann");
  const std::string path = folder_.Path("other.kvx");
  ASSERT_TRUE(doc_.OnSaveDocument(path));
  // The saved file keeps Ann Smith while the open plan is emptied, so the two plans share no
  // contact.
  contacts().RemoveAll();
  RunCommand(command::kGoAToZ);
  // Doe is stored with Tab, but the first name typed next stays in its field, waiting, when the
  // other plan is opened.
  TypeField(ContactText::LastName, "Doe");
  TypeOver(Field(ContactText::FirstName), "Jane");

  ASSERT_TRUE(doc_.OnOpenDocument(path));
  EXPECT_EQ(Field(ContactText::FirstName).text(), "") << "the form shows nothing of the old plan";
  // Clicking a row makes the form give up its text. Had "Jane" been left over from the old plan,
  // it would now overwrite the first name of Ann Smith.
  List().Click(0, ContactRows::kLast, 0);
  ASSERT_EQ(contacts().GetCount(), 1);
  EXPECT_EQ(contacts().GetAt(0)->Text(ContactText::FirstName), "Ann") << "the old plan's typing went nowhere";
  // Going to the page again shows the form filled from the new plan.
  GoTo(group::kCommunication, screen::kAToZ, march14_);
  EXPECT_EQ(Field(ContactText::LastName).text(), "Smith");
}

}  // namespace
}  // namespace velm::test
