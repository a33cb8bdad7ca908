// The search dialog's history and placement file "Linkvane": the two history lists and where
// the dialog last stood, read when the dialog is shown and written when it closes. Plain data
// in and out, so the dialog only copies numbers and lists to and from its controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace linkvane {

// The numbers of a window placement as the dialog hands them over on closing.
struct FormPlacement {
  int flags = 0;
  int showCmd = 1;  // 1 normal, 2/6/7 minimised, 3 maximised
  int minX = -1, minY = -1, maxX = -1, maxY = -1;
  int left = 0, top = 0, right = 0, bottom = 0;  // the normal rectangle, screen pixels
};

// The screen the dialog is on.
struct ScreenMetrics {
  int width = 0;
  int height = 0;
  int pixelsPerInch = 96;
};

enum class FormShowState { Normal, Minimised, Maximised };

// What reading the file tells the dialog.
struct StoredFormState {
  // A usable stored position: move the dialog's top-left corner to left, top (its own size
  // kept). Without one the dialog opens centred.
  bool placed = false;
  int left = 0;
  int top = 0;
  FormShowState show = FormShowState::Normal;
  // A list to put in the box in place of its design contents; nothing leaves the box as is.
  std::optional<std::vector<std::string>> keywordItems;
  std::optional<std::vector<std::string>> linkItems;
};

class SearchHistoryStore {
 public:
  static constexpr const char* FileName = "Linkvane";
  static constexpr const char* FormSection = "Linkvane";
  static constexpr const char* KeywordSection = "Linkvane.comboKeyword_Items";
  static constexpr const char* LinkSection = "Linkvane.comboLink_Items";

  // The file "Linkvane" in this folder (the settings folder).
  explicit SearchHistoryStore(std::string folder);
  const std::string& Path() const { return path_; }

  // The dialog's current position and size fill numbers missing from the stored rectangle.
  StoredFormState Read(const ScreenMetrics& screen, const FormPlacement& current) const;

  // Writes the placement and both lists, keeping whatever else the file holds. Empty text on
  // success, else "Unable to write to Linkvane.".
  std::string Write(const FormPlacement& placement, const ScreenMetrics& screen,
                    const std::vector<std::string>& keywordItems,
                    const std::vector<std::string>& linkItems) const;

 private:
  std::string folder_;
  std::string path_;
};

}  // namespace linkvane
