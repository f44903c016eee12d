/*
 * Hands web addresses to the desktop's handler and supplies the fixed addresses that the help menu
 * offers.
 */
#include "ui/dialogs/information/external_link.h"

#include "core/update/update_check.h"

#include <QDesktopServices>

namespace nrv::ui {

bool openExternalLink(const QUrl& address) { return QDesktopServices::openUrl(address); }

QUrl documentationAddress() {
  return QUrl(QStringLiteral("https://docs.kestrova.com/norvanta-pro"));
}

QUrl communityAddress() {
  return QUrl(QStringLiteral("https://community.kestrova.com/c/norvanta-pro"));
}

QUrl homepageAddress() { return core::productPageUrl(); }

QUrl ndiSiteAddress() {
  QUrl address;
  address.setScheme(QStringLiteral("https"));
  address.setHost(QString::fromLatin1(ndiSiteHost));
  // An empty path leaves no slash after the host when the address is turned into text.
  address.setPath(QString());
  return address;
}

}  // namespace nrv::ui
