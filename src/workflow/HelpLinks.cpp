#include "workflow/HelpLinks.h"
#include "core/AppPaths.h"
#include <QUrlQuery>

// Both come from the build (QUENDRA_SUPPORT_ADDRESS, QUENDRA_HOME_PAGE).
const QString HelpLinks::kSupportAddress = QUENDRA_SUPPORT_ADDRESS;
const QString HelpLinks::kHomePage = QUENDRA_HOME_PAGE;

QUrl HelpLinks::Help() {
    return QUrl::fromLocalFile(AppPaths::DataFolder() + "/Help/index.html");
}

QUrl HelpLinks::Contact() {
    QUrl url("mailto:" + kSupportAddress);
    QUrlQuery query;
    query.addQueryItem("subject", "Quendra DVD Slideshow");
    url.setQuery(query);
    return url;
}

QUrl HelpLinks::HomePage() {
    return QUrl(kHomePage);
}
