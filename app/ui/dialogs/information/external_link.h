#pragma once
// Web pages open in the desktop's default browser, through Qt's URL launcher
// (QDesktopServices, which hands the address to the desktop's handler as one argument), never
// through a shell and never in a view of our own.
#include <QUrl>

#include <functional>

namespace nrv::ui {

// True when the launch succeeded; the outcome is not shown to the user.
using LinkOpener = std::function<bool(const QUrl& address)>;

bool openExternalLink(const QUrl& address);

// The fixed addresses of the help menu.
QUrl documentationAddress();
QUrl communityAddress();
QUrl homepageAddress();
inline constexpr const char* ndiSiteHost = "ndi.video";
// The NDI site: a secure web address of its host with an empty path.
QUrl ndiSiteAddress();

}  // namespace nrv::ui
