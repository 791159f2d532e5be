#include "workflow/HelpLinks.h"
#include "core/AppPaths.h"
#include <QFileInfo>
#include <QLocale>
#include <QUrlQuery>

// Both come from the build (QUENDRA_SUPPORT_ADDRESS, QUENDRA_HOME_PAGE).
const QString HelpLinks::kSupportAddress = QUENDRA_SUPPORT_ADDRESS;
const QString HelpLinks::kHomePage = QUENDRA_HOME_PAGE;

// The help in the user's language where it is translated ("Help/de/index.html"),
// else the English one.
QUrl HelpLinks::Help() {
    const QString help = AppPaths::DataFolder() + "/Help";
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QString translated = help + "/" + QLocale(language).name().section('_', 0, 0) + "/index.html";
        if (QFileInfo::exists(translated)) return QUrl::fromLocalFile(translated);
    }
    return QUrl::fromLocalFile(help + "/index.html");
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
