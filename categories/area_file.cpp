/*
 * Exports the current area of a screen to a file of its own and imports such a file as a new area
 * of the plan. The format is a plain sequence of signature, version, name and categories, with
 * three more strings for a CImprovementArea. Fields are known by their position alone, so writer
 * and reader must change together. An import reads into a detached area, moves it into a newly
 * made one and then renumbers its records.
 */
#include "categories/area_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/exchange_file_io.h"
#include "core/file_header.h"

namespace velm {

namespace {

struct AreaFileKind {
  const char* extension;
  const char* exportFilter;
  const char* importFilter;
};

// Other screens fall to the company kind, just as in ExportArea and ImportArea. The three switches
// must agree, or a file would get the extension of another kind.
AreaFileKind KindOfScreen(int screen) {
  switch (screen) {
    case kProfessionalArea:
      return {".wzm", "Velm Professional Area of Management Files|*.wzm||",
              "Velm Professional Area of Management Files|*.wzm||"};
    case kPersonalArea:
      return {".wzs", "Velm Personel Area of Management Files|*.wzs||",
              "Velm Personal Area of Management Files|*.wzs||"};
    default:
      return {".wzy", "Velm Company Area of Management Files|*.wzy||", "Velm Company Area of Management Files|*.wzy||"};
  }
}

// The category readers have layouts from 1.3 on; the writer writes 1.6.2.
bool IsKnownVersion(std::int32_t version) {
  constexpr std::array<std::int32_t, 14> kVersions = {130, 131, 132, 133, 140, 141, 142,
                                                      143, 144, 145, 146, 147, 160, 161};
  // The current version is tested apart from the list, so that a file WriteCategories has just
  // stamped is accepted. A number between the known ones, such as 150, is refused.
  return version == kCurrentVersion || std::ranges::find(kVersions, version) != kVersions.end();
}

template <class Area>
void WriteCategories(ArchiveWriter& archive, const Area& area) {
  archive.WriteString(kSignature);
  archive.WriteInt(kCurrentVersion);
  archive.WriteString(area.name);
  archive.WriteCount(area.categories.size());
  for (const auto& category : area.categories) category->Save(archive);
}

template <class Area>
void ReadCategories(ArchiveReader& archive, Area& area) {
  // Signature and version come first because the layout of what follows depends on them: each
  // category's Load is given the version.
  if (archive.ReadString() != kSignature) throw ArchiveError(ArchiveError::Kind::BadSchema, "not an area file");
  const std::int32_t version = archive.ReadInt();
  if (!IsKnownVersion(version)) throw ArchiveError(ArchiveError::Kind::BadSchema, "unknown area file version");
  area.name = archive.ReadString();
  using Category = typename decltype(area.categories)::value_type::element_type;
  const std::size_t count = archive.ReadCount(Category::kMinStoredBytes);
  for (std::size_t i = 0; i < count; ++i) {
    auto category = std::make_unique<Category>();
    category->Load(archive, version);
    // A category joins the area after its Load has succeeded. If Load throws, the area keeps the
    // categories read so far, and ImportOne discards it as a whole.
    area.categories.push_back(std::move(category));
  }
}

// The file carries no actions: the ids it lists named actions of the
// exporting plan, so here they would name nothing or something unrelated.
void DropForeignLinks(CMustOutcome& mustOutcome, PlanLinks& links) {
  mustOutcome.id = links.TakeMustOutcomeId();
  mustOutcome.actionIds.clear();
  // A project id belongs to the exporting plan just as the action ids do, so it is reset to -1.
  mustOutcome.projectId = -1;
}

// Gives the categories ids above every category of the plan, and every must
// outcome a fresh id of the plan, so nothing imported clashes with a record
// made later or points at an unrelated one.
template <class Area>
void TakeFreshIds(Area& area, std::int32_t firstCategoryId, PlanLinks& links) {
  // Counting through nextCategoryId leaves it at the next free number. With `firstCategoryId` 40
  // and three categories, these become 40, 41 and 42, and nextCategoryId ends at 43.
  area.nextCategoryId = firstCategoryId;
  for (const auto& category : area.categories) {
    category->id = area.nextCategoryId++;
    category->capturedIds.clear();
    for (IdList& goals : category->goalLists) goals.clear();
    // Must outcomes sit at two levels, directly under a category and under its kras, and both need
    // fresh ids. One left out would keep an id of the exporting plan.
    for (const auto& mustOutcome : category->mustOutcomes) DropForeignLinks(*mustOutcome, links);
    for (const auto& kra : category->kras) {
      for (const auto& mustOutcome : kra->mustOutcomes) DropForeignLinks(*mustOutcome, links);
    }
  }
}

template <class Area>
void ExportOne(const Area* area, const AreaFileKind& kind, Ui& ui) {
  // Without a current area of this kind the export ends before a dialog opens.
  if (!area) return;
  FileDialogRequest request;
  request.filter = kind.exportFilter;
  request.defaultExtension = kind.extension;
  request.fileName = ProposedFileName(area->name, kind.extension);
  request.overwritePrompt = true;
  const auto path = ui.SaveFile(request);
  // A missing path and an empty one both end the export with nothing written.
  if (!path || path->empty()) return;
  WriteChosenFile(*path, WriteAreaFile(*area), ui);
}

// Reads into a detached area and only then makes the plan's new area.
template <class Area, class MakeArea>
bool ImportOne(std::span<const std::uint8_t> bytes, CAreaOfManagementList& areas, PlanLinks& links,
               const MakeArea& makeArea, Ui& ui) {
  Area read;
  try {
    ReadAreaFile(bytes, read);
  } catch (const ArchiveError& error) {
    // The new area has not been made yet, so an unreadable file leaves the plan's areas as they
    // were.
    ReportUnreadableFile(error, ui);
    return false;
  }
  // Asked for before the imported categories join the plan, since their old ids would otherwise
  // count among those of the plan.
  const std::int32_t firstCategoryId = areas.NextFreeCategoryId();
  Area& area = *makeArea();
  // The move replaces the whole record, including the id the list gave the new area. That id is
  // saved first and put back, because the file does not store one.
  const std::int32_t id = area.id;
  area = std::move(read);
  area.id = id;
  TakeFreshIds(area, firstCategoryId, links);
  const std::string select = "select '" + area.name + "' from the Area of Management Menu Button.";
  ui.Message("The Area of Management has been successfully imported. To view the imported Area of Management " +
             select);
  return true;
}

}  // namespace

std::vector<std::uint8_t> WriteAreaFile(const CImprovementArea& area) {
  ArchiveWriter archive;
  WriteCategories(archive, area);
  // Professional areas are of this type too, so their files also end with these three strings,
  // while the file of a personal area ends after its categories.
  archive.WriteString(area.company);
  archive.WriteString(area.department);
  archive.WriteString(area.team);
  return archive.TakeBytes();
}

std::vector<std::uint8_t> WriteAreaFile(const CFulfillmentArea& area) {
  ArchiveWriter archive;
  WriteCategories(archive, area);
  return archive.TakeBytes();
}

void ReadAreaFile(std::span<const std::uint8_t> bytes, CImprovementArea& area) {
  ArchiveReader archive(bytes);
  ReadCategories(archive, area);
  area.company = archive.ReadString();
  area.department = archive.ReadString();
  area.team = archive.ReadString();
}

void ReadAreaFile(std::span<const std::uint8_t> bytes, CFulfillmentArea& area) {
  ArchiveReader archive(bytes);
  ReadCategories(archive, area);
}

void ExportArea(const CAreaOfManagementList& areas, int screen, Ui& ui) {
  const AreaFileKind kind = KindOfScreen(screen);
  switch (screen) {
    case kProfessionalArea:
      return ExportOne(areas.FindProfessional(areas.GetCurrentProfessionalId()), kind, ui);
    case kPersonalArea:
      return ExportOne(areas.FindPersonal(areas.GetCurrentPersonalId()), kind, ui);
    default:
      return ExportOne(areas.FindCompany(areas.GetCurrentCompanyId()), kind, ui);
  }
}

bool ImportArea(CAreaOfManagementList& areas, PlanLinks links, int screen, Ui& ui) {
  const AreaFileKind kind = KindOfScreen(screen);
  const auto bytes = AskAndReadFile(kind.importFilter, kind.extension, ui);
  // No bytes means no file was read, and the result is false, as it is for a file that cannot be
  // understood.
  if (!bytes) return false;
  switch (screen) {
    case kProfessionalArea:
      // The lambda puts off making the area until ImportOne has read the file without an error.
      return ImportOne<CImprovementArea>(
          *bytes, areas, links, [&] { return areas.NewProfessional(); }, ui);
    case kPersonalArea:
      return ImportOne<CFulfillmentArea>(
          *bytes, areas, links, [&] { return areas.NewPersonal(); }, ui);
    default:
      return ImportOne<CImprovementArea>(
          *bytes, areas, links, [&] { return areas.NewCompany(); }, ui);
  }
}

}  // namespace velm
