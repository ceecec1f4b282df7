#pragma once

#include <cstdint>
#include <string>
#include <vector>

class COutcomeListStore;
class CPurposeList;

namespace velm {

// A list of prepared texts as its list dialog edits it in place.
class TextList {
 public:
  virtual ~TextList() = default;
  virtual int Count() const = 0;
  // "" for i out of range.
  virtual std::string Text(int i) const = 0;
  virtual void Append(const std::string& text) = 0;
  virtual void Remove(int i) = 0;
  virtual void Replace(int i, const std::string& text) = 0;
};

// The outcome-list entries a key pair sees (a negative key: every entry);
// an appended entry is filed under the pair.
class OutcomeListTexts final : public TextList {
 public:
  OutcomeListTexts(COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB)
      : store_(store), keyA_(keyA), keyB_(keyB) {}
  int Count() const override;
  std::string Text(int i) const override;
  void Append(const std::string& text) override;
  void Remove(int i) override;
  void Replace(int i, const std::string& text) override;

 private:
  COutcomeListStore& store_;
  std::int32_t keyA_;
  std::int32_t keyB_;
};

class PurposeListTexts final : public TextList {
 public:
  explicit PurposeListTexts(CPurposeList& purposes) : purposes_(purposes) {}
  int Count() const override;
  std::string Text(int i) const override;
  void Append(const std::string& text) override;
  void Remove(int i) override;
  void Replace(int i, const std::string& text) override;

 private:
  CPurposeList& purposes_;
};

// The lines of the pickers: each entry's plain text, its first 50
// characters and "..." when it is longer.
std::vector<std::string> PickerLines(const COutcomeListStore& store, std::int32_t keyA, std::int32_t keyB);
std::vector<std::string> PickerLines(const CPurposeList& purposes);

}  // namespace velm
