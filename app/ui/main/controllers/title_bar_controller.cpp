/*
 * Subscribes to four sources and splits them over two methods: the UI state refreshes the running
 * mark, while the statistics, the frame timing and the source name each rebuild the whole status.
 * The constructor calls both once, so the bar is filled before anything changes.
 */
#include "ui/main/controllers/title_bar_controller.h"

#include "ui/main/title/status_text_format.h"
#include "ui/main/title/title_bar.h"

namespace nrv::ui {

TitleBarController::TitleBarController(const MainScreenContext& context, TitleBar& titleBar)
    : context_(context), titleBar_(titleBar) {
  core::StateHolders& state = context_.state;
  subscriptions_.push_back(state.uiState.subscribe([this](const core::UIState&) { showPhase(); }));
  subscriptions_.push_back(
      state.sourceStats.subscribe([this](const core::SourceStats&) { showStatus(); }));
  subscriptions_.push_back(
      state.frameTiming.subscribe([this](const core::FrameTiming&) { showStatus(); }));
  subscriptions_.push_back(context_.sourceName.subscribe([this](const auto&) { showStatus(); }));
  showPhase();
  showStatus();
}

void TitleBarController::showPhase() {
  // Only the main phase counts as running; loading and shutdown both give false.
  titleBar_.setRunning(context_.state.uiState.value().appState == core::AppState::main);
}

void TitleBarController::showStatus() {
  const core::SourceStats& stats = context_.state.sourceStats.value();
  const core::FrameTiming& timing = context_.state.frameTiming.value();
  const std::optional<std::string>& name = context_.sourceName.value();
  // An absent name stays absent instead of becoming an empty string, so sourceLabel can tell no
  // open source from a source whose name is empty.
  const std::optional<QString> shownName =
      name ? std::optional(QString::fromStdString(*name)) : std::optional<QString>();
  const ProcessingFigures figures{timing.frameRate,
                                  static_cast<std::int64_t>(timing.lastRenderDuration.count()),
                                  timing.averageRenderUs};
  titleBar_.setStatus(
      sourceLabel(shownName, stats.frameSize.width, stats.frameSize.height, stats.stopped),
      statisticsText(stats.frameRate, figures),
      processingRatio(stats.frameRate, figures.lastProcessing_us));
}

}  // namespace nrv::ui
