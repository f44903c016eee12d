// Exporting a still as an ordinary image file: the user names the file, its extension picks
// the format, and the stills worker converts the still to full-size RGBA and writes it. Every
// ending is logged (module GFX) and traced; failures also reach the crash reporter. UI thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "imaging/stills/reference_frame.h"

namespace nrv::imaging {

class StillsLibrary;

enum class ExportEnd { written, cancelled, failed };

struct ExportOutcome {
  ExportEnd end = ExportEnd::failed;
  std::filesystem::path file;  // the file written; empty otherwise

  friend bool operator==(const ExportOutcome&, const ExportOutcome&) = default;
};

// Asks the user where to write the picture and answers the path, or none when the user
// cancelled. It may answer later (a dialog that is open while the event loop runs).
using SavePathPrompt =
    std::function<void(std::function<void(std::optional<std::filesystem::path>)>)>;

class StillExporter {
 public:
  using Done = std::function<void(ExportOutcome)>;

  StillExporter(StillsLibrary& stills, SavePathPrompt askPath);
  StillExporter(const StillExporter&) = delete;
  StillExporter& operator=(const StillExporter&) = delete;

  // done hears the outcome; nothing once the exporter is gone.
  void exportReferenceFrame(ReferenceFrame frame, Done done);

 private:
  StillsLibrary& stills_;
  SavePathPrompt askPath_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace nrv::imaging
