/*
 * Checks the comma-separated contact file from both sides: FormatAtoZ and ParseAtoZ directly on
 * strings, and CContactList's ExportCsv and ImportCsv through real files in a temporary folder. A
 * ScriptedUi plays the user: a test queues a path with AnswerNextFileDialog before an export or
 * import, then reads back the recorded dialogs and messages. Texts are UTF-8 in memory, while the
 * file on disk is Windows-1252 or, when a text does not fit that, UTF-8 with a byte-order mark.
 * The helpers give each field of a contact its own text, so a shifted or swapped field shows in
 * the comparison.
 */
#include "journal/a_to_z_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "journal/contact_list.h"
#include "platform/cp1252.h"
#include "platform/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace velm {
namespace {

constexpr std::string_view kHeaderLine =
    "Last Name,First Name,Key,Office Phone,Address,Secretary,Home Phone,Spouse,Fax,Info,Children,Mobile Phone,"
    "Birthday,E-mail\n";

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Numbers count from 1 while indices count from 0: Numbered("t") puts "t5" at texts[4].
ContactTexts Numbered(const std::string& prefix) {
  ContactTexts texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = prefix + std::to_string(k + 1);
  return texts;
}

// Joins without quoting, so the texts must hold no comma, quote or line break. The first text must
// not be empty either, because the separator is left out for as long as the row is still empty.
std::string Row(const ContactTexts& texts) {
  std::string row;
  for (const auto& text : texts) row += (row.empty() ? "" : ",") + text;
  return row;
}

// Fills the fields by index, which relies on ContactText running from 0 in the order of
// ContactTexts. Nothing here sorts the list, so contacts stay in the order they were added.
CContact& Add(CContactList& list, const ContactTexts& texts) {
  CContact& contact = *list.NewContact();
  for (std::size_t k = 0; k < texts.size(); ++k) contact.Text(static_cast<ContactText>(k)) = texts[k];
  return contact;
}

// Reads back what Add wrote. Notes, log entries and commitments are not part of the comparison.
ContactTexts TextsOf(const CContact& contact) {
  ContactTexts texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = contact.Text(static_cast<ContactText>(k));
  return texts;
}

// Texts that break a naive comma-separated file.
ContactTexts Awkward() {
  // The fields not replaced below stay plain (t3, t4, t6 and so on), which shows that quoting one
  // field leaves its neighbours alone. One text breaks its line with CR LF and another with a lone
  // line feed; both must survive as they are.
  ContactTexts texts = Numbered("t");
  texts[0] = "O'Neil, Jr.";
  texts[1] = "Ann \"Annie\"";
  texts[4] = "1 Main St\r\nSpringfield";
  texts[9] = "line one\nline two, \"quoted\"";
  // An empty field between two filled ones has to leave two commas in a row, as in "t12,,caf".
  texts[12] = "";
  // C3 A9 is the UTF-8 form of an e with an acute accent; in Windows-1252 the same letter is the
  // single byte E9.
  texts[13] = "caf\xC3\xA9@example.com";
  return texts;
}

TEST(AtoZFile, AnEmptyListIsTheHeaderLineAlone) { EXPECT_EQ(FormatAtoZ({}), kHeaderLine); }

TEST(AtoZFile, ExportQuotesOnlyTheFieldsThatNeedIt) {
  CContactList list;
  Add(list, Awkward());
  const std::string text = FormatAtoZ({list.GetAt(0)});
  // Cutting off the header by its length leaves the one record. Inner quotes are doubled, so Ann
  // "Annie" becomes "Ann ""Annie""", and line breaks stay unchanged inside the quotes. The
  // accented address needs no quotes.
  EXPECT_EQ(text.substr(kHeaderLine.size()),
            "\"O'Neil, Jr.\",\"Ann \"\"Annie\"\"\",t3,t4,\"1 Main St\r\nSpringfield\",t6,t7,t8,t9,"
            "\"line one\nline two, \"\"quoted\"\"\",t11,t12,,caf\xC3\xA9@example.com\n");
}

// The exported file read back by our import and by Python's csv module.
TEST(AtoZFile, ExportReadsBackFieldForFieldHereAndInPython) {
  test::TempFolder folder;
  const std::string path = folder.Path("AtoZList.csv");
  CContactList list;
  Add(list, Awkward());
  Add(list, Numbered("plain"));
  ScriptedUi ui;
  ui.AnswerNextFileDialog(path);
  list.ExportCsv(ui);
  ASSERT_TRUE(ui.messages().empty());
  const auto& dialog = ui.fileDialogs().at(0);
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.request.fileName, "AtoZList.csv");
  EXPECT_EQ(dialog.request.defaultExtension, ".csv");
  EXPECT_EQ(dialog.request.filter, "CSV(Comma Delimited) Files|*.csv||");
  EXPECT_NE(Text(folder.Read("AtoZList.csv")).find("caf\xE9@"), std::string::npos) << "Windows-1252 on disk";

  CContactList imported;
  ui.AnswerNextFileDialog(path);
  EXPECT_TRUE(imported.ImportCsv(ui));
  ASSERT_EQ(imported.GetCount(), 2);
  // An import sorts by last name. 'O' (0x4F) comes before 'p' (0x70), so these two contacts keep
  // the order in which they were exported.
  EXPECT_EQ(TextsOf(*imported.GetAt(0)), Awkward());
  EXPECT_EQ(TextsOf(*imported.GetAt(1)), Numbered("plain"));

  // Python prints each field's repr, one field a line, for the test to compare.
  const std::string script = folder.Path("read.py");
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before Python starts. newline='' leaves the line breaks inside fields to the csv module, and
  // ascii() keeps the output independent of the console's encoding.
  std::ofstream(script) << "import csv, sys\n"
                           "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
                           "    for row in csv.reader(f):\n"
                           "        print(len(row))\n"
                           "        for field in row: print(ascii(field))\n";
  const std::string out = folder.Path("out.txt");
  // The single quotes let the paths hold blanks, though not a single quote. The test needs python3
  // on the search path; without it the status is not 0 and the test stops here.
  ASSERT_EQ(std::system(("python3 '" + script + "' '" + path + "' > '" + out + "'").c_str()), 0);
  std::stringstream python;
  python << std::ifstream(out).rdbuf();
  // Each record starts with its field count, so a record split or joined at a line break shows up
  // as a number other than 14.
  std::string expected = "14\n";
  for (const char* name : {"Last Name", "First Name", "Key", "Office Phone", "Address", "Secretary", "Home Phone",
                           "Spouse", "Fax", "Info", "Children", "Mobile Phone", "Birthday", "E-mail"}) {
    expected += std::string("'") + name + "'\n";
  }
  // Python's repr uses double quotes for a text that holds an apostrophe but no double quote,
  // which is why only O'Neil appears in them.
  expected += "14\n\"O'Neil, Jr.\"\n'Ann \"Annie\"'\n't3'\n't4'\n'1 Main St\\r\\nSpringfield'\n't6'\n't7'\n't8'\n"
              "'t9'\n'line one\\nline two, \"quoted\"'\n't11'\n't12'\n''\n'caf\\xe9@example.com'\n14\n";
  for (int k = 1; k <= 14; ++k) expected += "'plain" + std::to_string(k) + "'\n";
  EXPECT_EQ(python.str(), expected);
}

TEST(AtoZFile, ImportReadsCrLfLinesAndALastLineWithoutALineFeed) {
  // The first line is skipped as the header whatever it says: "header" is one field, yet it is not
  // reported as bad. The blank line between the rows gives neither a row nor a bad line.
  const std::string text = std::string("header\r\n") + Row(Numbered("a")) + "\r\n\r\n" + Row(Numbered("b"));
  const AtoZRows parsed = ParseAtoZ(text);
  ASSERT_EQ(parsed.rows.size(), 2u);
  EXPECT_EQ(parsed.rows[0], Numbered("a")) << "no carriage return left on the last field";
  EXPECT_EQ(parsed.rows[1], Numbered("b"));
  EXPECT_TRUE(parsed.badLines.empty());
  // Without a line feed the whole text is the header line, so nothing is left to read as a row.
  EXPECT_TRUE(ParseAtoZ("no line feed at all").rows.empty());
}

TEST(AtoZFile, ABadLineIsReportedWhileTheGoodOnesImportSorted) {
  test::TempFolder folder;
  ContactTexts zed = Numbered("z");
  zed[0] = "Zed";
  ContactTexts abe = Numbered("a");
  abe[0] = "Abe";
  const std::string file = std::string(kHeaderLine) + Row(zed) + "\n" + "too,few,fields\n" + Row(abe) + "\n" +
                           Row(Numbered("x")) + ",one too many\n";
  folder.Write("in.csv", Bytes(file));

  CContactList list;
  ContactTexts existing = Numbered("m");
  existing[0] = "Mid";
  Add(list, existing);
  // With one contact, index 1 equals the count and means the new-contact state, so no contact is
  // current when the import starts.
  list.SetCurrent(1);
  ScriptedUi ui;
  ui.AnswerNextFileDialog(folder.Path("in.csv"));
  // The result is true although two lines were refused, because others came in.
  EXPECT_TRUE(list.ImportCsv(ui));

  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetAt(0)->Text(ContactText::LastName), "Abe");
  EXPECT_EQ(list.GetAt(1)->Text(ContactText::LastName), "Mid");
  EXPECT_EQ(TextsOf(*list.GetAt(2)), zed) << "fields after the bad line are not shifted";
  // The import has left the new-contact state and stands on the first contact of the sorted list.
  EXPECT_EQ(list.GetCurrentIndex(), 0);
  EXPECT_EQ(ui.messageTexts(),
            (std::vector<std::string>{"Lines 3, 5 of the A to Z file do not hold 14 fields and were not imported."}));
  const auto& dialog = ui.fileDialogs().at(0);
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.request.fileName, "");
}

TEST(AtoZFile, AFileThatCannotBeOpenedIsReportedAndACancelDoesNothing) {
  test::TempFolder folder;
  CContactList list;
  ScriptedUi ui;
  ui.AnswerNextFileDialog(folder.Path("missing.csv"));
  EXPECT_FALSE(list.ImportCsv(ui));
  EXPECT_EQ(ui.messages().size(), 1u);

  // Forget drops the recorded messages, so the next case counts from zero again.
  ui.Forget();
  // The folder in this path does not exist, so the file cannot be created.
  ui.AnswerNextFileDialog(folder.Path("no such folder/out.csv"));
  list.ExportCsv(ui);
  EXPECT_EQ(ui.messages().size(), 1u);

  ui.Forget();
  // No answer is queued for this dialog or the next, which counts as the user cancelling it.
  EXPECT_FALSE(list.ImportCsv(ui));
  list.ExportCsv(ui);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(list.GetCount(), 0);
}

// A spreadsheet's "CSV UTF-8" has a byte-order mark, its plain "CSV" often
// none; an older export of ours is Windows-1252.
TEST(AtoZFile, ImportReadsUtf8WithOrWithoutAByteOrderMarkAndWindows1252Otherwise) {
  ContactTexts accented = Numbered("x");
  accented[0] = "Mu\xC3\xB1oz";
  // The literal is split because a hex escape takes in every hex digit that follows it; "\xA9e"
  // would read the e as part of the number.
  accented[1] = "Ren\xC3\xA9" "e";
  accented[4] = "Stra\xC3\x9F" "e 1";
  const std::string utf8 = std::string(kHeaderLine) + Row(accented) + "\n";
  const std::string cp1252 = *EncodeCp1252(utf8);
  struct Case {
    const char* name;
    std::string file;
  };
  // In the Windows-1252 case the n with a tilde is the byte F1 followed by 'o', which is not valid
  // UTF-8, so the bytes themselves tell the encodings apart when there is no mark.
  for (const Case& c : {Case{"utf-8 without mark", utf8}, Case{"utf-8 with mark", "\xEF\xBB\xBF" + utf8},
                        Case{"windows-1252", cp1252}}) {
    test::TempFolder folder;
    folder.Write("in.csv", Bytes(c.file));
    CContactList list;
    ScriptedUi ui;
    ui.AnswerNextFileDialog(folder.Path("in.csv"));
    EXPECT_TRUE(list.ImportCsv(ui)) << c.name;
    ASSERT_EQ(list.GetCount(), 1) << c.name;
    EXPECT_EQ(TextsOf(*list.GetAt(0)), accented) << c.name;
  }
}

TEST(AtoZFile, TextsBeyondWindows1252GoOutAsUtf8AndComeBack) {
  test::TempFolder folder;
  CContactList list;
  ContactTexts texts = Numbered("u");
  // Windows-1252 has no such character, so this one text makes the whole file go out as UTF-8.
  texts[0] = "\xE6\x9D\x8E";  // a Chinese family name
  Add(list, texts);
  ScriptedUi ui;
  ui.AnswerNextFileDialog(folder.Path("u.csv"));
  list.ExportCsv(ui);
  EXPECT_EQ(Text(folder.Read("u.csv")).substr(0, 3), "\xEF\xBB\xBF");

  CContactList imported;
  ui.AnswerNextFileDialog(folder.Path("u.csv"));
  imported.ImportCsv(ui);
  ASSERT_EQ(imported.GetCount(), 1);
  EXPECT_EQ(TextsOf(*imported.GetAt(0)), texts);
}

}  // namespace
}  // namespace velm
