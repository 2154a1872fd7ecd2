/*
 * Maps each HandlerId to a function with the single Handler signature: routines without inputs go
 * through no_args, the two that take event values go through capture-free lambdas, each returned
 * handler yields no result (std::nullopt), and unlisted ids give nullptr.
 */
#include "installer/handlers.h"

namespace {

// A value the event did not supply reads as 0, so empty args call on_unzip_progress(0).
std::int32_t arg(const EventArgs& args, std::size_t i) { return i < args.size() ? args[i] : 0; }

// Each instantiation is a separate plain function, so its address converts to Handler.
template <void (*F)()>
EventResult no_args(const EventArgs&) {
  F();
  return std::nullopt;
}

}  // namespace

Handler installer_handler(HandlerId id) {
  switch (id) {
    case HandlerId::on_main_window_created: return no_args<on_main_window_created>;
    case HandlerId::on_main_window_destroyed: return no_args<on_main_window_destroyed>;
    case HandlerId::on_unzip_progress:
      return [](const EventArgs& a) -> EventResult { on_unzip_progress(arg(a, 0)); return std::nullopt; };
    case HandlerId::on_quick_install_clicked: return no_args<on_quick_install_clicked>;
    case HandlerId::on_install_now_clicked: return no_args<on_install_now_clicked>;
    case HandlerId::on_agreement_clicked: return no_args<on_agreement_clicked>;
    case HandlerId::on_custom_label_clicked:
      return [](const EventArgs& a) -> EventResult {
        on_custom_label_clicked(arg(a, 0), arg(a, 1));
        return std::nullopt;
      };
    case HandlerId::on_custom_box_clicked: return no_args<on_custom_box_clicked>;
    case HandlerId::on_back_clicked: return no_args<on_back_clicked>;
    case HandlerId::on_browse_clicked: return no_args<on_browse_clicked>;
    case HandlerId::on_launch_clicked: return no_args<on_launch_clicked>;
    default: return nullptr;
  }
}
