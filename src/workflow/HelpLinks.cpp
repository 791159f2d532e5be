#include "workflow/HelpLinks.h"
#include "core/AppPaths.h"
#include <QUrlQuery>

const QString HelpLinks::kSupportAddress = "support@quendra-dvd-slideshow.example";
const QString HelpLinks::kHomePage = "https://quendra-dvd-slideshow.example/";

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
